// The four file commands of the window, called with a path instead of the dialog.

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "tests/ui/LayerCells.h"
#include "ui/MainWindow.h"

namespace life {
namespace {

class MainWindowFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
  World& world() { return form.GetWorld(); }
  QMessageBox* Problem() { return form.findChild<QMessageBox*>("FileProblem"); }

  QTemporaryDir folder;
  TForm1 form;
};

TEST_F(MainWindowFilesTest, SavedCurrentWorldComesBackAfterADeadReset) {
  const auto saved = Cells(world(), world().CurrentWorld);
  const QImage shown = form.Image().Image().copy();
  form.SaveCurrentWorld(Path("welt-世界.txt"));
  form.Panel().ButtonDead->click();
  ASSERT_EQ(world().CountLiveCells(), 0);

  form.OpenCurrentWorld(Path("welt-世界.txt"));
  EXPECT_EQ(Cells(world(), world().CurrentWorld), saved);
  // Opening touches CurrentWorld alone: NextWorld keeps the dead world.
  EXPECT_EQ(Cells(world(), world().NextWorld), std::vector<std::int32_t>(saved.size(), 0));
  EXPECT_EQ(form.Panel().EditPop->text(), QString::number(world().CountLiveCells()));
  EXPECT_EQ(form.Panel().EditIterations->text(), "0");
  EXPECT_EQ(form.Image().Image(), shown);
  EXPECT_EQ(Problem(), nullptr);
}

TEST_F(MainWindowFilesTest, OpenedInitialWorldShowsOnlyAfterTheInitialReset) {
  form.SaveCurrentWorld(Path("first.txt"));
  const auto first = Cells(world(), world().CurrentWorld);
  form.Panel().ButtonRandom->click();
  const auto second = Cells(world(), world().CurrentWorld);

  form.OpenBeginningWorld(Path("first.txt"));
  EXPECT_EQ(Cells(world(), world().BeginningWorld), first);
  EXPECT_EQ(Cells(world(), world().CurrentWorld), second);

  form.Panel().ButtonRecallBeginningWorld->click();
  EXPECT_EQ(Cells(world(), world().CurrentWorld), first);
}

TEST_F(MainWindowFilesTest, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
  const auto before = Cells(world(), world().CurrentWorld);
  form.OpenCurrentWorld(Path("missing.txt"));
  EXPECT_EQ(Cells(world(), world().CurrentWorld), before);
  ASSERT_NE(Problem(), nullptr);
  EXPECT_TRUE(Problem()->text().contains("missing.txt"));
  // The message does not block: the world still runs underneath it.
  form.Panel().ButtonStep->click();
  EXPECT_EQ(world().Iterations, 1);
}

}  // namespace
}  // namespace life
