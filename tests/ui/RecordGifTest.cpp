// Record GIF from the window: the command's dialog, the file dialog, then
// the run; the file read back with Qt's GIF reader frame by frame equals
// the worlds the window ran through, for a number of generations and until
// Stop.

#include <QFileDialog>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "control/GenerationStep.h"
#include "display/CellColours.h"
#include "tests/ui/ShownWindow.h"
#include "ui/dialogs/RecordGifDialog.h"

namespace life {
namespace {

class RecordGifTest : public ShownWindow {
 protected:
  // Opens the command's dialog, fills it in and accepts it; the file dialog follows.
  QFileDialog* Ask(std::optional<int> generations, int frameStep, int cellPixels) {
    MenuItem("RecordGif1")->trigger();
    auto* dialog = form.findChild<RecordGifDialog*>("RecordGifDialog");
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return nullptr;
    EXPECT_TRUE(dialog->isVisible());
    dialog->CheckUntilStop->setChecked(!generations);
    if (generations) dialog->SpinGenerations->setValue(*generations);
    dialog->SpinFrameStep->setValue(frameStep);
    dialog->SpinCellPixels->setValue(cellPixels);
    Click(dialog->Buttons->button(QDialogButtonBox::Ok));
    QFileDialog* files = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([this, &files] {
      files = form.findChild<QFileDialog*>("GifDialog");
      return files != nullptr && files->isVisible();
    }, 20000));
    return files;
  }

  // The file's frames against the worlds from `start` on, a frame every `step` generations.
  void ExpectFramesOfTheRun(const QString& path, const World& start, int generations, int step, int side) {
    auto replay = std::make_unique<World>(start);
    const ColourTable colours(replay->TailLength);
    QImageReader reader(path);
    for (int generation = 0; generation <= generations; generation += step) {
      const QImage frame = reader.read();
      ASSERT_FALSE(frame.isNull()) << "generation " << generation << ": " << reader.errorString().toStdString();
      ASSERT_EQ(frame.size(), QSize(replay->Columns * side, replay->Rows * side));
      int wrong = 0;
      for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
          wrong += (frame.pixel(x, y) | 0xFF000000u) != colours.Pixel(replay->CurrentWorld[x / side][y / side]);
        }
      }
      ASSERT_EQ(wrong, 0) << "generation " << generation;
      for (int i = 0; i < step; ++i) RunGeneration(*replay);
    }
    EXPECT_FALSE(reader.canRead()) << "more frames than generations recorded";
  }

  QTemporaryDir folder;
};

TEST_F(RecordGifTest, RecordsTheGenerationsAskedForWhileTheWorldRuns) {
  Click(panel().ButtonRandom);
  QFileDialog* files = Ask(30, 3, 2);
  ASSERT_NE(files, nullptr);
  const auto start = std::make_unique<World>(world());
  const QString path = folder.filePath("run.gif");
  watchdog.Expect("the recording's end");
  emit files->fileSelected(path);  // runs until the last generation recorded
  EXPECT_FALSE(form.GetSimulation().Running());
  EXPECT_FALSE(form.RecordingGif());
  EXPECT_EQ(world().Iterations, start->Iterations + 30);
  ExpectFramesOfTheRun(path, *start, 30, 3, 2);
}

TEST_F(RecordGifTest, RecordsUntilStop) {
  Click(panel().ButtonRandom);
  QFileDialog* files = Ask(std::nullopt, 1, 1);
  ASSERT_NE(files, nullptr);
  const auto start = std::make_unique<World>(world());
  const QString path = folder.filePath("until-stop.gif");
  watchdog.Expect("Stop");
  When([this, &start] { return world().Iterations >= start->Iterations + 12; },
       [this] { Click(panel().ButtonStop); });
  emit files->fileSelected(path);
  QTRY_VERIFY_WITH_TIMEOUT(!form.RecordingGif(), 20000);
  ExpectFramesOfTheRun(path, *start, world().Iterations - start->Iterations, 1, 1);
}

}  // namespace
}  // namespace life
