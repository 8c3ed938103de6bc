// Pictures from the window: the PNG of the world as shown is the screen,
// pixel for pixel; the one-pixel-per-cell PNG holds every cell's colour.

#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "display/CellColours.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"

namespace life {
namespace {

class PictureSavingTest : public ShownWindow {
 protected:
  QTemporaryDir folder;
};

TEST_F(PictureSavingTest, PictureAsShownIsTheScreen) {
  MenuItem("HideControls1")->trigger();  // the screen then shows only the world
  Click(panel().ButtonRandom);
  for (int i = 0; i < 5; ++i) form.GetSimulation().Step();
  const QString path = folder.filePath("shown.png");
  form.SavePictureAsShown(path);
  const QImage saved(path);
  const QImage screen = ScreenOfWindow(form);
  ASSERT_FALSE(saved.isNull());
  ASSERT_EQ(saved.size(), screen.size());
  EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == screen);
}

TEST_F(PictureSavingTest, OnePixelPerCellInTheCellsColours) {
  Click(panel().ButtonRandom);
  for (int i = 0; i < 7; ++i) form.GetSimulation().Step();  // fading cells too
  // Through the menu and its file dialog, as a user would.
  MenuItem("SaveCellPicture1")->trigger();
  auto* dialog = form.findChild<QFileDialog*>("PictureDialog");
  ASSERT_NE(dialog, nullptr);
  const QString path = folder.filePath("cells.png");
  dialog->selectFile(path);
  QMetaObject::invokeMethod(dialog, "accept");
  const QImage saved(path);
  ASSERT_EQ(saved.size(), QSize(world().Columns, world().Rows));
  const ColourTable colours(world().TailLength);
  int wrong = 0;
  for (int x = 0; x < world().Columns; ++x) {
    for (int y = 0; y < world().Rows; ++y) wrong += saved.pixel(x, y) != colours.Pixel(world().CurrentWorld[x][y]);
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace life
