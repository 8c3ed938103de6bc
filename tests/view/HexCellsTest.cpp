// Hexagons under the pointer without a screen: at every zoom that shows
// them, the hexagons around a cell are the six the hexagonal rule counts,
// each hexagon covers a cell's area in the shape of a hexagon, a line's
// runs are the cells under its pixels, and the image's frame holds every
// cell the screen shows.

#include "view/HexCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace life {
namespace {

struct HexSetup {
  int screenWidth;
  int screenHeight;
  int columns;
  int rows;
  int cellPixels;
  std::int64_t offsetAcross;
  std::int64_t offsetDown;
};

Viewport MakeView(const HexSetup& setup) {
  Viewport view;
  view.SetScreen(setup.screenWidth, setup.screenHeight);
  view.SetWorld(setup.columns, setup.rows);
  view.SetStartCellPixels(10);
  view.ShowStart();
  view.ZoomTo({setup.cellPixels, 1}, 0, 0);
  view.SetOffsets(setup.offsetAcross, setup.offsetDown);
  return view;
}

std::string Describe(const HexSetup& s) {
  return std::to_string(s.screenWidth) + "x" + std::to_string(s.screenHeight) + " screen, world " +
         std::to_string(s.columns) + "x" + std::to_string(s.rows) + ", " + std::to_string(s.cellPixels) +
         " px, offsets " + std::to_string(s.offsetAcross) + "," + std::to_string(s.offsetDown);
}

// Worlds larger than the screen at each zoom that shows hexagons, odd sizes
// among them, panned either way across the wrap; and worlds that fit,
// rolled inside their place.
const std::vector<HexSetup> kRepeating = {
    {640, 480, 500, 400, 4, 0, 0},      {640, 480, 501, 399, 5, 13, -7},  {640, 480, 300, 200, 6, -9, 11},
    {800, 600, 200, 150, 10, 0, 0},     {800, 600, 203, 151, 10, 57, -1234}, {800, 600, 97, 61, 16, -5, 3},
    {900, 700, 45, 33, 33, 100, 200},   {1000, 900, 70, 50, 64, -64, -640}, {300, 200, 7, 5, 64, 31, 17},
};
const std::vector<HexSetup> kFitting = {
    {800, 600, 30, 20, 10, 0, 0},
    {800, 600, 31, 21, 10, 30, 50},  // rolled three columns and five rows
    {640, 480, 11, 9, 33, 0, -33},
    {640, 480, 150, 110, 4, -8, 12},
};

std::vector<HexSetup> AllSetups() {
  std::vector<HexSetup> all = kRepeating;
  all.insert(all.end(), kFitting.begin(), kFitting.end());
  return all;
}

int Wrap(int value, int size) { return ((value % size) + size) % size; }

TEST(HexCells, ShownFromFourPixelsACell) {
  for (const auto& [pixels, hexagons] : std::vector<std::pair<int, bool>>{{1, false}, {3, false}, {4, true}, {64, true}}) {
    EXPECT_EQ(ShowsHexagons(MakeView({800, 600, 1000, 1000, pixels, 0, 0})), hexagons) << pixels;
  }
}

// From a hexagon's centre, a cell's width to either side and a row up or
// down and half a cell to either side are the centres of the six
// neighbours the rule counts: left, right, above-left, above, below and
// below-right (never above-right or below-left).
TEST(HexCells, TheSixHexagonsAroundAreTheRulesNeighbours) {
  for (const HexSetup& setup : kRepeating) {
    const Viewport view = MakeView(setup);
    const int side = setup.cellPixels;
    for (int y = 2 * side + side / 2; y < setup.screenHeight - 2 * side; y += 3 * side + 1) {
      for (int x = 2 * side; x < setup.screenWidth - 2 * side; x += 5 * side + 3) {
        // The hexagon's centre: the middle of its run along the band's middle line.
        const int line = y - HexRowAt(view, y).line + side / 2;
        const CellPoint cell = HexCellAt(view, x, line);
        int left = x;
        while (HexCellAt(view, left - 1, line) == cell) --left;
        const int centreX2 = 2 * left + side;  // twice the centre, which may fall between pixels
        const auto at = [&](int dx2, int dy) {
          return HexCellAt(view, (centreX2 + dx2) / 2, line + dy);
        };
        const auto wrapped = [&](int dx, int dy) {
          return CellPoint{Wrap(cell.x + dx, setup.columns), Wrap(cell.y + dy, setup.rows)};
        };
        SCOPED_TRACE(Describe(setup) + " at " + std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(at(0, 0), cell);
        EXPECT_EQ(at(-2 * side, 0), wrapped(-1, 0));
        EXPECT_EQ(at(2 * side, 0), wrapped(1, 0));
        if (cell.y == 0 || cell.y == setup.rows - 1) continue;  // the rows do not interlock across the wrap
        EXPECT_EQ(at(-side, -side), wrapped(-1, -1));
        EXPECT_EQ(at(side, -side), wrapped(0, -1));
        EXPECT_EQ(at(-side, side), wrapped(0, 1));
        EXPECT_EQ(at(side, side), wrapped(1, 1));
      }
    }
  }
}

// A hexagon's pixels: as many as a cell's square, as wide as the square in
// its middle, pointed top and bottom reaching a sixth of a row beyond the
// square's band in the middle column and starting a sixth inside it at
// its sides.
TEST(HexCells, EachHexagonCoversACellsAreaInAHexagonsShape) {
  for (const int side : {12, 24, 33, 64}) {
    const HexSetup setup{1000, 800, 400, 300, side, 3, 5};
    const Viewport view = MakeView(setup);
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> pixels;
    for (int y = 0; y < setup.screenHeight; ++y) {
      for (int x = 0; x < setup.screenWidth; ++x) {
        const CellPoint cell = HexCellAt(view, x, y);
        pixels[{cell.x, cell.y}].emplace_back(x, y);
      }
    }
    int whole = 0;
    for (const auto& [cell, points] : pixels) {
      int top = INT32_MAX, bottom = -1, left = INT32_MAX, right = -1;
      for (const auto& [x, y] : points) {
        top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
      }
      // Hexagons cut by the screen's edges are left out.
      if (top == 0 || left == 0 || bottom == setup.screenHeight - 1 || right == setup.screenWidth - 1) continue;
      ++whole;
      SCOPED_TRACE(std::to_string(side) + " px, cell " + std::to_string(cell.first) + "," + std::to_string(cell.second));
      EXPECT_NEAR(static_cast<double>(points.size()), side * side, side);
      EXPECT_EQ(right - left + 1, side);
      EXPECT_NEAR(bottom - top + 1, side + side / 3.0, 2);
      // Its band: the rows of pixels where it is a full square's width.
      std::map<int, int> widths;
      for (const auto& [x, y] : points) ++widths[y];
      int fullFirst = INT32_MAX, fullLast = -1;
      for (const auto& [y, width] : widths) {
        if (width == side) fullFirst = std::min(fullFirst, y), fullLast = std::max(fullLast, y);
      }
      EXPECT_NEAR(fullLast - fullFirst + 1, 2.0 * side / 3.0, 2);
      EXPECT_NEAR(fullFirst - top, side / 3.0, 2);
      EXPECT_NEAR(bottom - fullLast, side / 3.0, 2);
    }
    EXPECT_GT(whole, 50) << side;
  }
}

// The runs along each line are the cells under its pixels, one run per
// hexagon crossed; on a world that fits, every cell shows somewhere.
TEST(HexCells, RunsAlongALineAreTheCellsUnderItsPixels) {
  for (const HexSetup& setup : AllSetups()) {
    SCOPED_TRACE(Describe(setup));
    const Viewport view = MakeView(setup);
    std::vector<HexRun> runs;
    std::set<std::pair<int, int>> shown;
    for (int y = 0; y < setup.screenHeight; ++y) {
      HexRunsOfLine(view, y, 0, setup.screenWidth, runs);
      std::vector<HexRun> expected;
      for (int x = 0; x < setup.screenWidth; ++x) {
        if (!view.ShowsWorld(x, y)) continue;
        const CellPoint cell = HexCellAt(view, x, y);
        if (!expected.empty() && expected.back().cell == cell && expected.back().x + expected.back().length == x) {
          ++expected.back().length;
        } else {
          expected.push_back({x, 1, cell});
        }
        if (cell.y >= 0 && cell.y < setup.rows) shown.insert({cell.x, cell.y});
      }
      ASSERT_EQ(runs, expected) << "line " << y;
      // A part of the line: the same runs, cut at its ends.
      HexRunsOfLine(view, y, 7, setup.screenWidth - 5, runs);
      for (const HexRun& run : runs) {
        ASSERT_GE(run.x, 7);
        ASSERT_LE(run.x + run.length, setup.screenWidth - 5);
        ASSERT_EQ(HexCellAt(view, run.x, y), run.cell);
        ASSERT_EQ(HexCellAt(view, run.x + run.length - 1, y), run.cell);
      }
    }
    if (view.Across().Fits() && view.Down().Fits()) {
      EXPECT_EQ(shown.size(), static_cast<std::size_t>(setup.columns) * static_cast<std::size_t>(setup.rows));
    }
  }
}

// Beyond a world that fits, and in the pointed parts of its first and last
// rows that reach past its place, no cell of the world.
TEST(HexCells, NoCellBeyondAWorldThatFits) {
  for (const HexSetup& setup : kFitting) {
    SCOPED_TRACE(Describe(setup));
    const Viewport view = MakeView(setup);
    const int top = view.Down().Lead();
    const int bottom = top + view.Down().Extent() - 1;
    for (int x = 0; x < setup.screenWidth; ++x) {
      const CellPoint above = HexCellAt(view, x, top - 1);
      const CellPoint below = HexCellAt(view, x, bottom + 1);
      EXPECT_TRUE(above.y < 0 || above.y >= setup.rows) << x;
      EXPECT_TRUE(below.y < 0 || below.y >= setup.rows) << x;
      // The first line of the place: its own row in the middles, outside at the corners.
      const CellPoint first = HexCellAt(view, x, top);
      if (!view.ShowsWorld(x, top)) continue;
      EXPECT_TRUE(first.y == view.Down().FirstShown() || first.y == -1) << x;
    }
    const int left = view.Across().Lead();
    const CellPoint beside = HexCellAt(view, left - 1, top + setup.cellPixels / 2);
    EXPECT_TRUE(beside.x < 0 || beside.x >= setup.columns);
  }
}

// A rectangle of cells' hexagons lie inside the rectangles given for them,
// wherever they show (rolled, repeated, across the wrap), and those are
// not much larger than the hexagons.
TEST(HexCells, TheHexagonsOfCellsLieInsideTheirRectangles) {
  struct Cells {
    int x, y, width, height;
  };
  for (const HexSetup& setup : AllSetups()) {
    SCOPED_TRACE(Describe(setup));
    const Viewport view = MakeView(setup);
    for (const Cells cells : {Cells{0, 0, 1, 1}, Cells{3, 2, 4, 3}, Cells{setup.columns - 2, setup.rows - 1, 4, 3}}) {
      const auto rects = HexagonsOnScreen(view, cells.x, cells.y, cells.width, cells.height);
      const auto inside = [&](int x, int y) {
        for (const DeviceRect& r : rects) {
          if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
        }
        return false;
      };
      std::int64_t covered = 0;
      for (int y = 0; y < setup.screenHeight; ++y) {
        for (int x = 0; x < setup.screenWidth; ++x) {
          const CellPoint cell = HexCellAt(view, x, y);
          if (cell.y < 0 || cell.y >= setup.rows || !view.ShowsWorld(x, y)) continue;
          const bool in = Wrap(cell.x - cells.x, setup.columns) < cells.width &&
                          Wrap(cell.y - cells.y, setup.rows) < cells.height;
          if (!in) continue;
          ++covered;
          ASSERT_TRUE(inside(x, y)) << "cell " << cell.x << "," << cell.y << " at " << x << "," << y;
        }
      }
      std::int64_t area = 0;
      for (const DeviceRect& r : rects) area += static_cast<std::int64_t>(r.width) * r.height;
      EXPECT_LE(area, 2 * covered + 4 * static_cast<std::int64_t>(rects.size()) * (setup.cellPixels + 2));
    }
  }
}

// The image's frame holds each cell any line of the screen shows.
TEST(HexCells, TheFrameHoldsEveryCellShown) {
  std::vector<HexSetup> setups = AllSetups();
  // Rows near the wrap, and a world just wider than the screen's shifted rows.
  setups.push_back({800, 600, 1000, 120, 10, 0, 100 * 10});
  setups.push_back({800, 600, 110, 1000, 10, 0, 0});
  setups.push_back({640, 480, 2000, 1000, 5, 333, 2000});
  for (const HexSetup& setup : setups) {
    SCOPED_TRACE(Describe(setup));
    const Viewport view = MakeView(setup);
    const HexFrame frame = HexFrameOf(view);
    ASSERT_GE(frame.firstX, 0);
    ASSERT_LT(frame.firstX, setup.columns);
    ASSERT_LE(frame.width, setup.columns);
    ASSERT_LE(frame.height, setup.rows);
    std::vector<HexRun> runs;
    for (int y = 0; y < setup.screenHeight; ++y) {
      HexRunsOfLine(view, y, 0, setup.screenWidth, runs);
      for (const HexRun& run : runs) {
        if (run.cell.y < 0 || run.cell.y >= setup.rows) continue;
        ASSERT_LT(Wrap(run.cell.x - frame.firstX, setup.columns), frame.width) << run.cell.x << " line " << y;
        ASSERT_LT(Wrap(run.cell.y - frame.firstY, setup.rows), frame.height) << run.cell.y << " line " << y;
      }
    }
    // No larger than it needs to be on a world much wider than the screen,
    // away from the wrap between the last row and the first.
    if (setup.columns >= 500 && setup.rows >= 400 && frame.firstY + frame.height <= setup.rows) {
      EXPECT_LT(frame.width, setup.columns / 2);
    }
  }
}

}  // namespace
}  // namespace life
