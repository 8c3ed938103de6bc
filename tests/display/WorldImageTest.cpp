// The world image: exact squares per cell, black outside the grid, incremental
// repaints that touch only changed cells, clipping and release.

#include "display/WorldImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>

namespace life {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

std::unique_ptr<World> MakeWorld(int columns, int rows, int tail = 50) {
  auto world = std::make_unique<World>();
  world->Columns = columns;
  world->Rows = rows;
  world->TailLength = tail;
  return world;
}

std::uint32_t PixelOf(std::int32_t value, int tail) {
  return ToImagePixel(CellColour(value, tail));
}

// Every pixel of the grid area shows its cell's expected pixel; every pixel
// beyond it is black. Reports the first few mismatches only.
void ExpectImageShows(const QImage& image, int cellSize, int columns, int rows,
                      const std::function<std::uint32_t(int, int)>& cellPixel) {
  std::ostringstream wrong;
  int mismatches = 0;
  for (int py = 0; py < image.height(); ++py) {
    for (int px = 0; px < image.width(); ++px) {
      const int x = px / cellSize;
      const int y = py / cellSize;
      const bool inGrid = x < columns && y < rows;
      const std::uint32_t expected = inGrid ? cellPixel(x, y) : kBlack;
      const std::uint32_t actual = image.pixel(px, py);
      if (actual != expected && ++mismatches <= 5) {
        wrong << std::hex << " (" << std::dec << px << "," << py << ") is " << std::hex << actual
              << " not " << expected << ";";
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << wrong.str();
}

// Distinct colours for the cells of a 4 x 3 grid, one of them alive.
std::int32_t PatternValue(int x, int y) { return x == 3 && y == 2 ? 51 : (x + 4 * y) * 4 + 1; }

class SmallWorldImage : public ::testing::Test {
 protected:
  void SetUp() override {
    image.Resize(20, 15, 3);  // the 4 x 3 grid covers 12 x 9 pixels
    for (int x = 0; x < 4; ++x) {
      for (int y = 0; y < 3; ++y) {
        world->CurrentWorld[x][y] = world->NextWorld[x][y] = PatternValue(x, y);
      }
    }
  }
  std::uint32_t PatternPixel(int x, int y) const { return PixelOf(PatternValue(x, y), 50); }

  std::unique_ptr<World> world = MakeWorld(4, 3);
  WorldImage image;
};

TEST_F(SmallWorldImage, StartsBlackAtTheRequestedSize) {
  const QImage& pixels = image.Image();
  ASSERT_EQ(pixels.size(), QSize(20, 15));
  EXPECT_EQ(pixels.format(), QImage::Format_RGB32);
  ExpectImageShows(pixels, 3, 0, 0, {});
}

TEST_F(SmallWorldImage, DrawWorldFillsEachCellsSquareExactly) {
  image.DrawWorld(*world);
  const QImage& pixels = image.Image();
  ExpectImageShows(pixels, 3, 4, 3, [&](int x, int y) { return PatternPixel(x, y); });
  // The grid's last pixel and its neighbours just outside it.
  EXPECT_EQ(pixels.pixel(11, 8), kWhite);
  EXPECT_EQ(pixels.pixel(12, 8), kBlack);
  EXPECT_EQ(pixels.pixel(11, 9), kBlack);
  // Cell (1, 0) spans pixels 3 .. 5 across.
  EXPECT_EQ(pixels.pixel(2, 0), PatternPixel(0, 0));
  EXPECT_EQ(pixels.pixel(3, 0), PatternPixel(1, 0));
  EXPECT_EQ(pixels.pixel(5, 2), PatternPixel(1, 0));
  EXPECT_EQ(pixels.pixel(6, 0), PatternPixel(2, 0));
  EXPECT_EQ(pixels.pixel(3, 3), PatternPixel(1, 1));
}

TEST_F(SmallWorldImage, DrawChangesRepaintsOnlyCellsThatDiffer) {
  image.DrawWorld(*world);
  image.Image();
  world->NextWorld[0][0] = 51;  // born
  world->NextWorld[3][2] = 50;  // died: fades from white at once
  world->NextWorld[2][1] = 0;
  // Unchanged between the layers, yet different from what is painted:
  // a repaint here would show.
  world->CurrentWorld[1][1] = world->NextWorld[1][1] = 30;
  image.DrawChanges(*world);
  ExpectImageShows(image.Image(), 3, 4, 3, [&](int x, int y) {
    if ((x == 0 && y == 0) || (x == 3 && y == 2) || (x == 2 && y == 1)) {
      return PixelOf(world->NextWorld[x][y], 50);
    }
    return PatternPixel(x, y);
  });
}

TEST_F(SmallWorldImage, DrawChangesWithNothingChangedLeavesTheImageAlone) {
  image.DrawWorld(*world);
  const QImage before = image.Image().copy();
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 3; ++y) world->CurrentWorld[x][y] = world->NextWorld[x][y] = 10;
  }
  image.DrawChanges(*world);
  EXPECT_EQ(image.Image(), before);
}

TEST_F(SmallWorldImage, NewTailLengthRecoloursTheNextDraw) {
  world->CurrentWorld[0][0] = 7;
  image.DrawWorld(*world);
  EXPECT_EQ(image.Image().pixel(0, 0), PixelOf(7, 50));
  world->TailLength = 6;  // 7 is now the live value
  image.DrawWorld(*world);
  EXPECT_EQ(image.Image().pixel(0, 0), kWhite);
  EXPECT_EQ(image.Image().pixel(3, 0), PixelOf(PatternValue(1, 0), 6));
}

TEST_F(SmallWorldImage, CellsBeyondAShrunkGridKeepTheirLastPaint) {
  image.DrawWorld(*world);
  world->Columns = 2;
  for (int y = 0; y < 3; ++y) world->CurrentWorld[0][y] = world->CurrentWorld[3][y] = 0;
  image.DrawWorld(*world);
  ExpectImageShows(image.Image(), 3, 4, 3,
                   [&](int x, int y) { return x == 0 ? kBlack : PatternPixel(x, y); });
}

// A run of generations with the image read only now and then must show
// every change made since the last read, however many there were.
TEST(WorldImage, ImageCatchesUpWithEveryGenerationSinceTheLastRead) {
  constexpr int kColumns = 9, kRows = 7, kCellSize = 4, kTail = 5;
  auto world = MakeWorld(kColumns, kRows, kTail);
  WorldImage image;
  image.Resize(kColumns * kCellSize + 3, kRows * kCellSize + 2, kCellSize);
  std::uint32_t seed = 12345;
  auto nextValue = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::int32_t>((seed >> 16) % 10) - 1;  // -1 .. 8, some out of range
  };
  std::int32_t painted[kColumns][kRows] = {};
  for (int generation = 1; generation <= 40; ++generation) {
    for (int x = 0; x < kColumns; ++x) {
      for (int y = 0; y < kRows; ++y) {
        // Only some cells change in each generation.
        if ((x + y + generation) % 3 == 0) world->NextWorld[x][y] = nextValue();
        const std::int32_t next = world->NextWorld[x][y];
        if (next != world->CurrentWorld[x][y]) painted[x][y] = next;
      }
    }
    image.DrawChanges(*world);
    CopyActiveRegion(*world, world->NextWorld, world->CurrentWorld);
    if (generation % 4 == 0) {
      SCOPED_TRACE(generation);
      ExpectImageShows(image.Image(), kCellSize, kColumns, kRows,
                       [&](int x, int y) { return PixelOf(painted[x][y], kTail); });
    }
  }
}

TEST(WorldImage, GridLargerThanTheImageIsClipped) {
  auto world = MakeWorld(10, 8);
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 8; ++y) world->CurrentWorld[x][y] = world->NextWorld[x][y] = 51;
  }
  struct Size {
    int width, height, cellSize;
  };
  for (const Size size : {Size{20, 15, 3}, Size{7, 5, 50}, Size{30, 24, 3}}) {
    SCOPED_TRACE(size.cellSize);
    WorldImage image;
    image.Resize(size.width, size.height, size.cellSize);
    image.DrawWorld(*world);
    world->NextWorld[6][4] = 1;  // the cut-off cell at the corner of 20 x 15
    world->NextWorld[9][7] = 1;  // wholly outside the smaller images
    image.DrawChanges(*world);
    ExpectImageShows(image.Image(), size.cellSize, 10, 8, [&](int x, int y) {
      return PixelOf(world->NextWorld[x][y], 50);
    });
    world->NextWorld[6][4] = world->NextWorld[9][7] = 51;
  }
}

TEST(WorldImage, ResizeStartsOverBlackAndCellSizeIsAtLeastOne) {
  auto world = MakeWorld(3, 2);
  world->CurrentWorld[1][1] = 51;
  WorldImage image;
  image.Resize(8, 6, 2);
  image.DrawWorld(*world);
  image.Image();

  image.Resize(5, 4, 0);
  EXPECT_EQ(image.CellSize(), 1);
  ASSERT_EQ(image.Image().size(), QSize(5, 4));
  ExpectImageShows(image.Image(), 1, 0, 0, {});
  image.DrawWorld(*world);
  ExpectImageShows(image.Image(), 1, 3, 2,
                   [](int x, int y) { return x == 1 && y == 1 ? kWhite : kBlack; });
}

TEST(WorldImage, DrawingWithoutPixelsIsHarmless) {
  auto world = MakeWorld(4, 3);
  world->CurrentWorld[0][0] = 51;
  world->NextWorld[1][1] = 51;

  WorldImage never;  // no size given yet
  EXPECT_TRUE(never.IsNull());
  never.DrawWorld(*world);
  never.DrawChanges(*world);
  EXPECT_TRUE(never.Image().isNull());

  WorldImage released;
  released.Resize(12, 9, 3);
  released.DrawWorld(*world);
  released.Release();
  EXPECT_TRUE(released.IsNull());
  released.DrawWorld(*world);
  released.DrawChanges(*world);
  EXPECT_TRUE(released.Image().isNull());

  released.Resize(12, 9, 3);  // usable again, and black
  ExpectImageShows(released.Image(), 3, 0, 0, {});
}

}  // namespace
}  // namespace life
