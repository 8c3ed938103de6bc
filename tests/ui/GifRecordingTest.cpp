// Animated GIFs read back with Qt's own GIF reader, frame by frame: every
// pixel is the colour of its cell in the world of that frame.

#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "control/GenerationStep.h"
#include "display/CellColours.h"
#include "engine/Creatures.h"
#include "engine/RandomSource.h"
#include "engine/Resets.h"
#include "ui/files/GifRecording.h"

namespace life {
namespace {

// How many pixels of `frame` differ from the colours of `world`'s cells.
int WrongPixels(const QImage& frame, const World& world, int side) {
  const ColourTable colours(world.TailLength);
  int wrong = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      wrong += (frame.pixel(x, y) | 0xFF000000u) != colours.Pixel(world.CurrentWorld[x / side][y / side]);
    }
  }
  return wrong;
}

TEST(GifRecordingTest, EveryFrameReadBackShowsItsWorld) {
  ASSERT_TRUE(QImageReader::supportedImageFormats().contains("gif")) << "Qt's GIF reader is missing";
  struct Case {
    int tail, side, step;
    Rule rule;
  };
  QTemporaryDir folder;
  for (const Case& c : {Case{50, 3, 1, kConwayRule}, Case{7, 1, 3, kHighLifeRule}, Case{100, 2, 2, kConwayRule}}) {
    auto world = std::make_unique<World>();
    world->SetGridSize(41, 29);
    world->TailLength = world->PreviousTailLength = c.tail;
    world->ConwayRules.rule = c.rule;
    RandomSource random;
    random.Seed(static_cast<std::uint32_t>(c.tail));
    ResetWorld(*world, ResetKind::Random, random);
    std::vector<std::unique_ptr<World>> frames;
    frames.push_back(std::make_unique<World>(*world));
    const QString path = folder.filePath(QString("case%1.gif").arg(c.tail));
    GifSettings settings;
    settings.pixelsPerCell = c.side;
    settings.generationsPerFrame = c.step;
    GifRecording recording(*world, path, settings);
    for (int generation = 1; generation <= 60; ++generation) {
      RunGeneration(*world);
      recording.AfterGeneration(*world);
      if (generation % c.step == 0) frames.push_back(std::make_unique<World>(*world));
    }
    ASSERT_EQ(recording.Finish(), QString());

    QImageReader reader(path);
    ASSERT_TRUE(reader.supportsAnimation());
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const QImage frame = reader.read();
      ASSERT_FALSE(frame.isNull()) << "tail " << c.tail << " frame " << i << ": " << reader.errorString().toStdString();
      ASSERT_EQ(frame.size(), QSize(41 * c.side, 29 * c.side));
      ASSERT_EQ(WrongPixels(frame, *frames[i], c.side), 0) << "tail " << c.tail << " frame " << i;
    }
    EXPECT_FALSE(reader.canRead()) << "more frames than worlds";
  }
}

TEST(GifRecordingTest, ANameThatCannotBeWrittenIsReported) {
  auto world = std::make_unique<World>();
  GifRecording recording(*world, "/nonexistent-folder/out.gif", GifSettings{});
  EXPECT_TRUE(recording.Finish().startsWith("Could not write the GIF \"/nonexistent-folder/out.gif\""));
}

TEST(GifRecordingTest, CommandLineWritesTheAnimationWithoutADisplay) {
  QTemporaryDir folder;
  const QString pattern = folder.filePath("glider.rle");
  {
    QFile file(pattern);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x = 3, y = 3\nbo$2bo$3o!\n");
  }
  const QString out = folder.filePath("glider.gif");
  QProcess program;
  program.setProcessEnvironment(QProcessEnvironment());
  program.start(LIFEVIEWER_BINARY, {"--gif", out, "--generations", "12", "--frame-step", "4", "--cell-pixels", "2",
                                    "--size", "20x10", pattern});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

  // The glider in the middle of a 20 x 10 world, as the window would open it.
  auto world = std::make_unique<World>();
  world->SetGridSize(20, 10);
  const std::vector<std::string_view> glider = {".O.", "..O", "OOO"};
  CentrePattern(*world, glider);
  QImageReader reader(out);
  for (int frame = 0; frame <= 3; ++frame) {
    const QImage image = reader.read();
    ASSERT_EQ(image.size(), QSize(40, 20)) << "frame " << frame;
    EXPECT_EQ(WrongPixels(image, *world, 2), 0) << "frame " << frame;
    for (int i = 0; i < 4; ++i) RunGeneration(*world);
  }
  EXPECT_FALSE(reader.canRead());
}

}  // namespace
}  // namespace life
