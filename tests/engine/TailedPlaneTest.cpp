// The plane's own behaviour: ships crossing tile edges every way, far out;
// tiles released as cells die; a methuselah's known end; cells, boxes, tail
// changes, copies, and the rules it refuses.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/rules/NeighbourhoodTable.h"
#include "engine/rules/Rule.h"
#include "engine/plane/TailedPlane.h"
#include "PlaneShips.h"

namespace life {
namespace {

using Cells = std::set<std::pair<std::int64_t, std::int64_t>>;

constexpr std::int64_t kFar40 = std::int64_t{1} << 40;
constexpr std::int64_t kFar62 = std::int64_t{1} << 62;

using test::kGlider;
using test::kShips;
using test::Ship;
using test::Turn;

Cells CellsOf(const std::vector<std::string>& rows, const Turn& turn, std::int64_t x0, std::int64_t y0) {
  Cells cells;
  test::PlaceTurned(rows, turn, x0, y0, [&](std::int64_t x, std::int64_t y) { cells.insert({x, y}); });
  return cells;
}

Cells LiveCells(const TailedPlane& plane) {
  Cells cells;
  plane.ForEachCellIn(plane.LiveBox(), [&](std::int64_t x, std::int64_t y, std::int32_t value) {
    if (value == plane.AliveValue()) cells.insert({x, y});
  });
  return cells;
}

Cells Shifted(const Cells& cells, std::int64_t dx, std::int64_t dy) {
  Cells shifted;
  for (const auto& [x, y] : cells) shifted.insert({x + dx, y + dy});
  return shifted;
}

TailedPlane PlaneOf(const Cells& cells, const Rule& rule = kConwayRule, int tail = 0) {
  TailedPlane plane(NeighbourhoodTable::Of(rule), tail);
  for (const auto& [x, y] : cells) plane.SetCell(x, y, plane.AliveValue());
  return plane;
}

TEST(TailedPlaneTest, ShipsCrossTileEdgesEveryWayNearAndFar) {
  const std::pair<std::int64_t, std::int64_t> origins[] = {
      {-20, -20}, {kFar40 - 20, -kFar40 - 20}, {kFar62 - 20, -kFar62 - 20}, {-kFar62 - 20, kFar62 - 20}};
  for (const auto& [ox, oy] : origins) {
    for (const Ship& ship : kShips) {
      SCOPED_TRACE(std::string(ship.name) + " from " + std::to_string(ox) + ", " + std::to_string(oy));
      const Cells start = CellsOf(*ship.rows, ship.turn, ox, oy);
      TailedPlane plane = PlaneOf(start, kConwayRule, 3);
      for (int period = 1; period <= 20; ++period) {
        for (int i = 0; i < 4; ++i) plane.Step();
        ASSERT_EQ(LiveCells(plane), Shifted(start, period * ship.dx, period * ship.dy));
        ASSERT_EQ(plane.Population(), static_cast<std::int64_t>(start.size()));
        ASSERT_LE(plane.TileCount(), 4u);
      }
    }
  }
}

TEST(TailedPlaneTest, TilesAreReleasedOnceTheirCellsHaveFaded) {
  TailedPlane lone(NeighbourhoodTable::Of(kConwayRule), 5);
  lone.SetCell(-1, 64, lone.AliveValue());
  for (int generation = 1; generation <= 5; ++generation) lone.Step();
  EXPECT_EQ(lone.Cell(-1, 64), 1);
  EXPECT_EQ(lone.TileCount(), 1u);
  lone.Step();
  EXPECT_EQ(lone.TileCount(), 0u);
  EXPECT_TRUE(lone.OccupiedBox().Empty());

  // A glider leaving a block behind: the tiles it passed are let go.
  Cells cells = CellsOf(kGlider, {}, 10, 10);
  cells.insert({0, 0});
  cells.insert({1, 0});
  cells.insert({0, 1});
  cells.insert({1, 1});
  TailedPlane plane = PlaneOf(cells, kConwayRule, 10);
  for (int generation = 0; generation < 4000; ++generation) plane.Step();
  EXPECT_EQ(plane.Population(), 9);
  EXPECT_LE(plane.TileCount(), 5u);
  EXPECT_EQ(plane.LiveBox(), (PlaneBox{0, 0, 1012, 1012}));
}

TEST(TailedPlaneTest, RPentominoSettlesAtGeneration1103With116Cells) {
  TailedPlane plane = PlaneOf(CellsOf({".OO", "OO.", ".O."}, {}, 0, 0));
  std::int64_t before = 0;
  for (int generation = 1; generation <= 1103; ++generation) {
    before = plane.Population();
    plane.Step();
  }
  EXPECT_NE(before, 116);
  EXPECT_EQ(plane.Population(), 116);
  for (int generation = 0; generation < 500; ++generation) plane.Step();
  EXPECT_EQ(plane.Population(), 116);
}

TEST(TailedPlaneTest, CellsKeepTheirValuesWithinAByte) {
  TailedPlane plane(NeighbourhoodTable::Of(kConwayRule), 50);
  const struct {
    std::int64_t x, y;
    std::int32_t value, kept;
  } cases[] = {{0, 0, 51, 51}, {-1, -1, 20, 20}, {kFar62, -kFar62, 51, 51}, {5, 5, 300, 255}, {6, 5, -4, 0}, {7, 5, 200, 200}};
  for (const auto& c : cases) plane.SetCell(c.x, c.y, c.value);
  for (const auto& c : cases) EXPECT_EQ(plane.Cell(c.x, c.y), c.kept) << c.x << ", " << c.y;
  EXPECT_EQ(plane.Population(), 2);
  plane.SetCell(0, 0, 0);
  EXPECT_EQ(plane.Population(), 1);
  EXPECT_EQ(plane.Cell(0, 1), 0);
  plane.Clear();
  EXPECT_EQ(plane.TileCount(), 0u);
  EXPECT_EQ(plane.Population(), 0);
}

TEST(TailedPlaneTest, BoxesAndVisitsSeparateLiveFromFadingCells) {
  TailedPlane plane(NeighbourhoodTable::Of(kConwayRule), 10);
  plane.SetCell(5, 5, 11);
  plane.SetCell(-70, 100, 3);
  EXPECT_EQ(plane.LiveBox(), (PlaneBox{5, 5, 5, 5}));
  EXPECT_EQ(plane.OccupiedBox(), (PlaneBox{-70, 5, 5, 100}));
  std::vector<std::int32_t> seen;
  plane.ForEachCellIn({-100, 0, 0, 200}, [&](std::int64_t, std::int64_t, std::int32_t value) { seen.push_back(value); });
  EXPECT_EQ(seen, std::vector<std::int32_t>{3});
}

TEST(TailedPlaneTest, TailChangeKeepsTheLiveCellsAndDropsTheFades) {
  TailedPlane plane = PlaneOf(CellsOf({"OOO"}, {}, 63, 0), kConwayRule, 50);
  plane.Step();
  ASSERT_EQ(plane.Cell(63, 0), 50);
  plane.ChangeTailLength(10);
  EXPECT_EQ(plane.AliveValue(), 11);
  EXPECT_EQ(plane.Cell(64, -1), 11);
  EXPECT_EQ(plane.Cell(63, 0), 0);
  EXPECT_EQ(plane.Population(), 3);
  EXPECT_EQ(plane.OccupiedBox(), (PlaneBox{64, -1, 64, 1}));
}

TEST(TailedPlaneTest, ACopyRunsOnItsOwn) {
  const TailedPlane original = PlaneOf(CellsOf(kGlider, {}, 0, 0), kConwayRule, 5);
  TailedPlane copy = original;
  for (int i = 0; i < 8; ++i) copy.Step();
  EXPECT_EQ(LiveCells(original), CellsOf(kGlider, {}, 0, 0));
  EXPECT_EQ(LiveCells(copy), CellsOf(kGlider, {}, 2, 2));
}

TEST(TailedPlaneTest, RefusesRulesThatBirthOnEmptyNeighbourhoods) {
  EXPECT_NE(TailedPlane::RuleProblem(NeighbourhoodTable::Of(ReadRule("B0/S8").rule)).find("B0"), std::string::npos);
  EXPECT_EQ(TailedPlane::RuleProblem(NeighbourhoodTable::Of(kHighLifeRule)), "");
}

TEST(TailedPlaneTest, TablesThatCountNeighboursAreReadAsTheirRule) {
  EXPECT_EQ(CountsRuleOf(NeighbourhoodTable::Of(kHighLifeRule)), kHighLifeRule);
  NeighbourhoodTable table = NeighbourhoodTable::Of(kConwayRule);
  table.Set(0b000000111, false);  // born of three, unless they stand in the row above
  EXPECT_FALSE(CountsRuleOf(table).has_value());
}

}  // namespace
}  // namespace life
