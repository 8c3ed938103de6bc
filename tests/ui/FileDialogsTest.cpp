// The file dialogs as a user meets them: built only when first asked for,
// proposing a name that typing replaces, in the folder last used, and
// carrying out the chosen command the moment they are accepted, even when an
// auto-run tick has started a run loop while they were open.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <functional>
#include <memory>
#include <vector>

#include "tests/ui/LayerCells.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/WorldFileIo.h"

namespace life {
namespace {

class FileDialogsTest : public ShownWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ShownWindow::SetUp();
  }

  QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  QFileDialog* OpenDialog() { return form.findChild<QFileDialog*>("OpenDialog1"); }
  QFileDialog* SaveDialog() { return form.findChild<QFileDialog*>("SaveDialog1"); }
  static QLineEdit* NameBox(QFileDialog* dialog) { return dialog->findChild<QLineEdit*>("fileNameEdit"); }

  // Types into the dialog's name box as a user would, replacing what is
  // selected, and presses Enter.
  static void Choose(QFileDialog* dialog, const QString& name) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QLineEdit* box = NameBox(dialog);
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, name);
    QTest::keyClick(box, Qt::Key_Return);
  }

  // The cells a world file holds, read on the current grid.
  std::vector<std::int32_t> FileCells(const QString& path) {
    auto layer = std::make_unique<Layer>();
    EXPECT_EQ(OpenWorldFile(*layer, world().Columns, world().Rows, path), QString());
    return Cells(world(), *layer);
  }

  QTemporaryDir folder;
};

TEST_F(FileDialogsTest, DialogsAreBuiltOnlyWhenFirstAskedForAndStartInTheHomeFolder) {
  EXPECT_TRUE(form.findChildren<QFileDialog*>().isEmpty());

  Click(panel().ButtonOpenCurrentWorld);
  ASSERT_NE(OpenDialog(), nullptr);
  EXPECT_TRUE(OpenDialog()->isVisible());
  EXPECT_EQ(SaveDialog(), nullptr);
  EXPECT_EQ(QDir(OpenDialog()->directory()).absolutePath(), QDir::homePath());
  QTest::keyClick(OpenDialog(), Qt::Key_Escape);
  EXPECT_FALSE(OpenDialog()->isVisible());

  // The other open command shows the same dialog.
  Click(panel().ButtonOpenBeginning);
  EXPECT_EQ(form.findChildren<QFileDialog*>().size(), 1);
  EXPECT_TRUE(OpenDialog()->isVisible());
  QTest::keyClick(OpenDialog(), Qt::Key_Escape);
}

TEST_F(FileDialogsTest, TheNameLastChosenIsProposedSelectedInTheFolderLastUsed) {
  Click(panel().ButtonSaveCurrentWorld);
  ASSERT_NE(SaveDialog(), nullptr);
  Choose(SaveDialog(), Path("first.txt"));
  ASSERT_TRUE(QFile::exists(Path("first.txt")));
  EXPECT_FALSE(SaveDialog()->isVisible());

  // The other save command: the same dialog, proposing the name just chosen, selected.
  Click(panel().ButtonSaveBeginning);
  EXPECT_EQ(form.findChildren<QFileDialog*>().size(), 1);
  ASSERT_TRUE(SaveDialog()->isVisible());
  EXPECT_EQ(QDir(SaveDialog()->directory()).absolutePath(), QDir(folder.path()).absolutePath());
  EXPECT_EQ(NameBox(SaveDialog())->text(), "first.txt");
  EXPECT_EQ(NameBox(SaveDialog())->selectedText(), "first.txt");
  // Typing replaces it, and a bare name lands in the folder shown.
  Choose(SaveDialog(), "second.txt");
  EXPECT_TRUE(QFile::exists(Path("second.txt")));
  EXPECT_EQ(FileCells(Path("second.txt")), Cells(world(), world().BeginningWorld));

  // The open dialog starts in the folder the saves used.
  Click(panel().ButtonOpenCurrentWorld);
  ASSERT_NE(OpenDialog(), nullptr);
  EXPECT_EQ(QDir(OpenDialog()->directory()).absolutePath(), QDir(folder.path()).absolutePath());
  QTest::keyClick(OpenDialog(), Qt::Key_Escape);
}

// Auto Run is ticked and a file dialog opened; the next tick starts its run
// loop while the dialog is still open. Accepted from inside that loop, the
// command has done its work before the pump returns, and a Close straight
// after cannot lose it.
TEST_F(FileDialogsTest, ACommandAcceptedWhileAnAutoRunLoopRunsIsDoneAtOnce) {
  struct Case {
    const char* name;
    QPushButton* button;
    std::function<QFileDialog*()> dialog;
    // Checked in the same pump as the acceptance, before any further generation.
    std::function<void(const QString& path)> doneAtOnce;
  };
  const QString opened = Path("opened.txt");
  Click(panel().ButtonDead);
  ASSERT_EQ(SaveWorldFile(world().CurrentWorld, world().Columns, world().Rows, opened), QString());
  Click(panel().ButtonRandom);

  const std::vector<Case> cases = {
      {"save", panel().ButtonSaveCurrentWorld, [this] { return SaveDialog(); },
       [this](const QString& path) {
         ASSERT_TRUE(QFile::exists(path));
         EXPECT_EQ(FileCells(path), Cells(world(), world().CurrentWorld));
       }},
      {"open", panel().ButtonOpenCurrentWorld, [this] { return OpenDialog(); },
       [this](const QString& path) {
         EXPECT_EQ(world().CountLiveCells(), 0);
         EXPECT_EQ(Cells(world(), world().CurrentWorld), FileCells(path));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = c.name == std::string("save") ? Path("saved.txt") : opened;
    Timer()->setInterval(kAutoRunFirstInterval);  // the first tick soon, not a scene's length
    Click(panel().CheckBoxAutoRun);
    ASSERT_TRUE(Timer()->isActive());
    Click(c.button);
    // The click has returned with the dialog open and nothing running yet.
    ASSERT_NE(c.dialog(), nullptr);
    ASSERT_TRUE(c.dialog()->isVisible());
    ASSERT_FALSE(form.GetSimulation().Running());

    bool accepted = false;
    std::function<void()> poll = [&] {
      if (!form.GetSimulation().Running()) {
        After(1, poll);
        return;
      }
      Choose(c.dialog(), path);
      accepted = true;
      c.doneAtOnce(path);
      Click(panel().CheckBoxAutoRun);
      Click(panel().ButtonStop);
    };
    After(1, poll);
    for (int wait = 0; wait < 500 && !accepted; ++wait) QTest::qWait(10);
    ASSERT_TRUE(accepted) << "no auto-run loop started while the dialog was open";
    EXPECT_FALSE(c.dialog()->isVisible());
    EXPECT_FALSE(Timer()->isActive());
  }
  EXPECT_EQ(form.findChild<QMessageBox*>("FileProblem"), nullptr);
}

// Files no world can come from, typed into the open dialog: each is refused
// with a message naming what it is, at once, and the world stays as shown.
TEST_F(FileDialogsTest, ASpecialFileChosenToOpenIsRefusedByNameAndChangesNothing) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600), 0);
  struct Case {
    QString path;
    const char* named;
  };
  const std::vector<Case> cases = {{Path("pipe"), "named pipe"}, {"/dev/zero", "character device"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    const auto before = Cells(world(), world().CurrentWorld);
    Click(panel().ButtonOpenCurrentWorld);
    ASSERT_NE(OpenDialog(), nullptr);
    Choose(OpenDialog(), c.path);
    EXPECT_FALSE(OpenDialog()->isVisible());

    auto* problem = form.findChild<QMessageBox*>("FileProblem");
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->text().contains(c.named)) << problem->text().toStdString();
    EXPECT_EQ(Cells(world(), world().CurrentWorld), before);
    EXPECT_TRUE(ScreenShowsWorld(form));
    delete problem;
  }
}

TEST_F(FileDialogsTest, CloseRightAfterASaveAcceptedInARunLoopKeepsTheFile) {
  Click(panel().CheckBoxAutoRun);
  Click(panel().ButtonSaveCurrentWorld);
  ASSERT_NE(SaveDialog(), nullptr);
  std::vector<std::int32_t> savedWorld;
  bool closed = false;
  std::function<void()> poll = [&] {
    if (!form.GetSimulation().Running()) {
      After(1, poll);
      return;
    }
    Choose(SaveDialog(), Path("kept.txt"));
    savedWorld = Cells(world(), world().CurrentWorld);
    Click(panel().ButtonClose);
    closed = true;
  };
  After(1, poll);
  for (int wait = 0; wait < 500 && !closed; ++wait) QTest::qWait(10);
  ASSERT_TRUE(closed);
  EXPECT_FALSE(form.isVisible());
  ASSERT_TRUE(QFile::exists(Path("kept.txt")));
  EXPECT_EQ(FileCells(Path("kept.txt")), savedWorld);
}

}  // namespace
}  // namespace life
