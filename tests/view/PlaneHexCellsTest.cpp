// Hexagons on the unbounded plane without a screen: at every zoom that
// shows them, near the origin and far out, with the base row near the view
// or far from it, the hexagons around a cell are the six the hexagonal
// rule counts, each hexagon covers a cell's area, a line's runs are the
// cells under its pixels, the picture moves with a pan as the pixels do,
// and the image's frame holds every cell the screen shows.

#include "view/PlaneHexCells.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "view/HexCells.h"

namespace life {
namespace {

struct PlaneHexSetup {
  int screenWidth;
  int screenHeight;
  int cellPixels;
  PlaneCell middle;  // the cell the view is centred on
  std::int64_t baseRow;
};

constexpr std::int64_t kFar = std::int64_t{1} << 40;

const std::vector<PlaneHexSetup> kSetups = {
    {320, 240, 4, {0, 0}, 0},
    {320, 240, 5, {3, -7}, 1},
    {400, 300, 8, {-20, 11}, 11},
    {400, 300, 16, {kFar, -kFar + 3}, -kFar},  // the base row far above: every row shifted far along
    {500, 400, 33, {-kFar, kFar}, kFar + 7},
    {640, 480, 64, {17, -123457}, 2},
    {333, 211, 6, {-5, 7}, -123457},
};

PlaneViewport MakeView(const PlaneHexSetup& setup) {
  PlaneViewport view;
  view.SetScreen(setup.screenWidth, setup.screenHeight);
  view.CentreAt(setup.middle.x, setup.middle.y, {setup.cellPixels, 0});
  return view;
}

std::string Describe(const PlaneHexSetup& s) {
  return std::to_string(s.screenWidth) + "x" + std::to_string(s.screenHeight) + " screen, " +
         std::to_string(s.cellPixels) + " px, about " + std::to_string(s.middle.x) + "," + std::to_string(s.middle.y) +
         ", base row " + std::to_string(s.baseRow);
}

using Cell = std::pair<std::int64_t, std::int64_t>;

TEST(PlaneHexCells, ShownFromFourPixelsACellAndNotZoomedOut) {
  for (const auto& [zoom, hexagons] : std::vector<std::pair<PlaneZoom, bool>>{
           {{1, 0}, false}, {{3, 0}, false}, {{4, 0}, true}, {{64, 0}, true}, {{1, 3}, false}}) {
    PlaneViewport view;
    view.SetScreen(400, 300);
    view.CentreAt(0, 0, zoom);
    EXPECT_EQ(PlaneShowsHexagons(view), hexagons) << zoom.cellPixels << " px, blocks of 2^" << zoom.blockShift;
  }
}

// Each cell's pixels gathered from the whole screen: a cell's hexagon has
// its square's area, and from its centre a cell's width to either side and
// a row up or down half a cell to either side are the six cells the rule
// counts (left, right, above-left, above, below, below-right).
TEST(PlaneHexCells, TheHexagonsAroundACellAreTheSixTheRuleCounts) {
  for (const PlaneHexSetup& setup : kSetups) {
    const PlaneViewport view = MakeView(setup);
    const int side = setup.cellPixels;
    struct Area {
      long long pixels = 0;
      long long sumX = 0;
      long long sumY = 0;
    };
    std::map<Cell, Area> areas;
    for (int y = 0; y < setup.screenHeight; ++y) {
      for (int x = 0; x < setup.screenWidth; ++x) {
        const PlaneCell cell = PlaneHexCellAt(view, setup.baseRow, x, y);
        Area& area = areas[{cell.x, cell.y}];
        ++area.pixels, area.sumX += x, area.sumY += y;
      }
    }
    const PlaneCell middle = PlaneHexCellAt(view, setup.baseRow, setup.screenWidth / 2, setup.screenHeight / 2);
    for (std::int64_t dy = -2; dy <= 2; ++dy) {
      for (std::int64_t dx = -2; dx <= 2; ++dx) {
        const Cell cell{middle.x + dx, middle.y + dy};
        ASSERT_TRUE(areas.count(cell)) << Describe(setup);
        const Area& area = areas[cell];
        EXPECT_NEAR(area.pixels, side * side, side / 2) << Describe(setup) << " cell " << cell.first << "," << cell.second;
        const int cx = static_cast<int>(area.sumX / area.pixels), cy = static_cast<int>(area.sumY / area.pixels);
        ASSERT_EQ(PlaneHexCellAt(view, setup.baseRow, cx, cy), (PlaneCell{cell.first, cell.second})) << Describe(setup);
        std::set<Cell> around;
        for (const auto& [ox, oy] : std::vector<std::pair<int, int>>{
                 {-side, 0}, {side, 0}, {-side / 2, -side}, {side / 2, -side}, {-side / 2, side}, {side / 2, side}}) {
          const PlaneCell next = PlaneHexCellAt(view, setup.baseRow, cx + ox, cy + oy);
          around.insert({next.x - cell.first, next.y - cell.second});
        }
        EXPECT_EQ(around, (std::set<Cell>{{-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {0, 1}, {1, 1}}))
            << Describe(setup) << " cell " << cell.first << "," << cell.second;
      }
    }
  }
}

TEST(PlaneHexCells, ALinesRunsAreTheCellsUnderItsPixels) {
  for (const PlaneHexSetup& setup : kSetups) {
    const PlaneViewport view = MakeView(setup);
    std::vector<PlaneHexRun> runs;
    for (int y = 0; y < setup.screenHeight; ++y) {
      const int first = y % 7, last = setup.screenWidth - y % 5;
      PlaneHexRunsOfLine(view, setup.baseRow, y, first, last, runs);
      int x = first;
      for (const PlaneHexRun& run : runs) {
        ASSERT_EQ(run.x, x) << Describe(setup) << " line " << y;
        ASSERT_GT(run.length, 0);
        for (int k = 0; k < run.length; ++k, ++x) {
          ASSERT_EQ(run.cell, PlaneHexCellAt(view, setup.baseRow, x, y)) << Describe(setup) << " at " << x << "," << y;
        }
      }
      ASSERT_EQ(x, last) << Describe(setup) << " line " << y;
    }
  }
}

// The rows shift from the base row, not from the view: a pan by whole
// pixels moves every hexagon by those pixels.
TEST(PlaneHexCells, APanMovesTheHexagonsAsItMovesThePixels) {
  for (const PlaneHexSetup& setup : kSetups) {
    for (const auto& [across, down] : std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {-37, 0}, {0, -53}, {29, 71}}) {
      const PlaneViewport before = MakeView(setup);
      PlaneViewport after = before;
      after.Pan(across, down);
      for (int y = 0; y < setup.screenHeight; y += 3) {
        for (int x = 0; x < setup.screenWidth; x += 2) {
          ASSERT_EQ(PlaneHexCellAt(after, setup.baseRow, x, y), PlaneHexCellAt(before, setup.baseRow, x + across, y + down))
              << Describe(setup) << " panned " << across << "," << down << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(PlaneHexCells, TheFrameHoldsEveryCellOnScreen) {
  for (const PlaneHexSetup& setup : kSetups) {
    const PlaneViewport view = MakeView(setup);
    const PlaneBox frame = PlaneHexFrame(view, setup.baseRow);
    // No wider than the screen's cells and the rows' shift across it.
    EXPECT_LE(frame.right - frame.left, setup.screenWidth / setup.cellPixels + setup.screenHeight / setup.cellPixels / 2 + 4)
        << Describe(setup);
    for (int y = 0; y < setup.screenHeight; ++y) {
      for (int x = 0; x < setup.screenWidth; ++x) {
        const PlaneCell cell = PlaneHexCellAt(view, setup.baseRow, x, y);
        ASSERT_TRUE(frame.Contains(cell.x, cell.y)) << Describe(setup) << " at " << x << "," << y;
      }
    }
  }
}

// Where a hexagon begins: its square's left edge on the base row, half a
// cell further left for each row below it and right for each row above.
TEST(PlaneHexCells, AHexagonBeginsAtItsSquareMovedByTheRowsShift) {
  for (const PlaneHexSetup& setup : kSetups) {
    const PlaneViewport view = MakeView(setup);
    const int side = setup.cellPixels;
    const PlaneCell middle = PlaneHexCellAt(view, setup.baseRow, setup.screenWidth / 2, setup.screenHeight / 2);
    for (std::int64_t dy = -3; dy <= 3; ++dy) {
      const std::int64_t y = middle.y + dy;
      const std::int64_t left = PlaneHexLeft(view, setup.baseRow, middle.x, y);
      const int line = static_cast<int>(view.Down().PixelOf(y)) + side / 2;
      // The middle line of the row's band: the hexagon's full width.
      if (left >= 0 && left + side < setup.screenWidth) {
        EXPECT_EQ(PlaneHexCellAt(view, setup.baseRow, static_cast<int>(left), line), (PlaneCell{middle.x, y})) << Describe(setup);
        EXPECT_EQ(PlaneHexCellAt(view, setup.baseRow, static_cast<int>(left) + side - 1, line), (PlaneCell{middle.x, y})) << Describe(setup);
        EXPECT_EQ(PlaneHexCellAt(view, setup.baseRow, static_cast<int>(left) - 1, line), (PlaneCell{middle.x - 1, y})) << Describe(setup);
      }
    }
    if (setup.baseRow == setup.middle.y) {
      EXPECT_EQ(PlaneHexLeft(view, setup.baseRow, setup.middle.x, setup.middle.y), view.Across().PixelOf(setup.middle.x));
    }
  }
}

}  // namespace
}  // namespace life
