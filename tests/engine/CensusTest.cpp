// What a pattern settles into: objects told apart (pseudo-objects split,
// interacting parts kept whole) and counted by name, whichever way the
// pattern is turned and at whatever phase it is looked at.

#include "engine/analysis/Census.h"
#include "engine/analysis/PatternAnalysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace life {
namespace {

struct Placed {
  const char* rows;
  int x, y;
};

CellList Compose(std::initializer_list<Placed> pieces) {
  CellList cells;
  for (const Placed& piece : pieces) {
    const CellList shifted = Shifted(CellsFromRows(piece.rows), piece.x, piece.y);
    cells.insert(cells.end(), shifted.begin(), shifted.end());
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

LivePlane PlaneOf(const CellList& cells, const Rule& rule = kConwayRule) {
  LivePlane plane(rule);
  for (const Cell& cell : cells) plane.SetAlive(cell.x, cell.y);
  return plane;
}

std::vector<CellList> Phases(CellList cells, int period) {
  std::vector<CellList> phases{cells};
  for (int k = 0; k < period; ++k) phases.push_back(NextGeneration(phases.back(), kConwayRule));
  return phases;
}

constexpr const char* kBlock = "OO$OO";
constexpr const char* kGlider = ".O.$..O$OOO";  // heads down and right
constexpr const char* kLwss = ".O..O$O....$O...O$OOOO.";  // heads left

// The methuselahs' ash as Life users know it; the R-pentomino's 116 cells
// are 32 + 30 + 12 + 24 + 5 + 6 + 7. Dying out is settling into nothing.
TEST(CensusTest, MethuselahsSettleIntoTheirKnownAsh) {
  struct Case {
    const char* name;
    const char* rows;
    int generation;
    int population;
    const char* objects;
  };
  const Case cases[] = {
      {"R-pentomino", ".OO$OO.$.O.", 1103, 116, "8 blocks, 6 gliders, 4 blinkers, 4 beehives, 1 boat, 1 ship and 1 loaf"},
      {"acorn", ".O.....$...O...$OO..OOO", 5206, 633,
       "41 blinkers, 34 blocks, 30 beehives, 13 gliders, 8 boats, 5 loaves, 3 ships, 2 barges, 2 ponds and 1 mango"},
      {"diehard", "......O.$OO......$.O...OOO", 130, 0, "nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Analysis run = AnalysePattern(PlaneOf(CellsFromRows(c.rows)), {6000});
    ASSERT_TRUE(run.census);
    EXPECT_EQ(run.census->generation, c.generation);
    EXPECT_EQ(run.census->population, c.population);
    EXPECT_EQ(run.census->ObjectsText(), c.objects);
  }
}

// Blocks side by side and a traffic light are separate objects; a table on
// a table is one (neither table lives alone), and so is a half-bakery (its
// loaves touch).
TEST(CensusTest, FixtureIsCountedTheSameInEveryOrientationAndPhase) {
  const CellList fixture = Compose({
      {kBlock, 0, 0},
      {".OO.$O..O$.OO.", 7, 0},  // beehive
      {kBlock, 15, 0},
      {kBlock, 18, 0},
      {"..OOO..$.......$O.....O$O.....O$O.....O$.......$..OOO..", 0, 8},  // traffic light
      {"O..O$OOOO$....$OOOO$O..O", 12, 9},                                // table on table
      {"..OOO...OOO..$.............$O....O.O....O$O....O.O....O$O....O.O....O$..OOO...OOO..$.............$"
       "..OOO...OOO..$O....O.O....O$O....O.O....O$O....O.O....O$.............$..OOO...OOO..",
       21, 8},
      {kGlider, 38, 26},
      {kLwss, -12, 30},
      {"....OO.$...O..O$...O.O.$.OO.O..$O..O...$O.O....$.O.....", 28, -10},  // half-bakery: two loaves touching
  });
  const std::string expected =
      "4 blinkers, 3 blocks, 1 glider, 1 beehive, 1 lightweight spaceship, 1 table on table, 1 half-bakery and 1 "
      "pulsar";
  for (int orientation = 0; orientation < kOrientations; ++orientation) {
    const std::vector<CellList> phases = Phases(Oriented(fixture, orientation), 12);
    for (int phase = 0; phase < 12; ++phase) {
      SCOPED_TRACE("orientation " + std::to_string(orientation) + " phase " + std::to_string(phase));
      const Analysis run = AnalysePattern(PlaneOf(phases[phase]), {100});
      ASSERT_TRUE(run.census);
      EXPECT_EQ(run.census->generation, 0);
      EXPECT_EQ(run.census->period, 12);
      EXPECT_EQ(run.census->ObjectsText(), expected);
    }
  }
}

TEST(CensusTest, ASpaceshipHeadingForAnObjectIsNotSettledYet) {
  for (int orientation = 0; orientation < kOrientations; ++orientation) {
    const CellList towards = Oriented(Compose({{kGlider, 0, 0}, {kBlock, 30, 30}}), orientation);
    const CellList away = Oriented(Compose({{kGlider, 30, 30}, {kBlock, 0, 0}}), orientation);
    EXPECT_FALSE(ObjectsOfSettled(Phases(towards, 4), kConwayRule)) << orientation;
    EXPECT_TRUE(ObjectsOfSettled(Phases(away, 4), kConwayRule)) << orientation;
  }
  // Two ships side by side at the same speed never meet; a still life just
  // off a glider's path stays as it is.
  EXPECT_TRUE(ObjectsOfSettled(Phases(Compose({{kLwss, 0, 0}, {kLwss, 0, 8}}), 4), kConwayRule));
  EXPECT_TRUE(ObjectsOfSettled(Phases(Compose({{kGlider, 0, 0}, {kBlock, 30, 40}}), 4), kConwayRule));
}

TEST(CensusTest, UnsettledAndUnknownObjects) {
  // Still changing within the generations allowed.
  EXPECT_FALSE(AnalysePattern(PlaneOf(CellsFromRows(".OO$OO.$.O.")), {500}).census);
  // Dying out is settling into nothing, not staying unsettled (a soup that
  // dies was once counted as one that never settled).
  const Analysis dies = AnalysePattern(PlaneOf(CellsFromRows("O.O")), {100});
  ASSERT_TRUE(dies.census);
  EXPECT_EQ(dies.census->generation, 1);
  EXPECT_TRUE(dies.census->objects.empty());
  // A boat longer than the table knows.
  const Analysis run = AnalysePattern(
      PlaneOf(Compose({{"OO....$O.O...$.O.O..$..O.O.$...O.O$....O.", 0, 0}, {kBlock, 10, 0}})), {100});
  ASSERT_TRUE(run.census);
  EXPECT_EQ(run.census->ObjectsText(), "1 block and 1 still life of 11 cells");
  // A block is a block in HighLife too; a row of three that never changes
  // is no blinker.
  const Analysis highLife = AnalysePattern(PlaneOf(Compose({{kBlock, 0, 0}, {kGlider, 10, 10}}), kHighLifeRule), {100});
  ASSERT_TRUE(highLife.census);
  EXPECT_EQ(highLife.census->ObjectsText(), "1 block and 1 glider");
  const Analysis still = AnalysePattern(PlaneOf(CellsFromRows("OOO"), ReadRule("B/S12").rule), {100});
  ASSERT_TRUE(still.census);
  EXPECT_EQ(still.census->ObjectsText(), "1 still life of 3 cells");
}

TEST(CensusTest, CancelledWhenProgressSaysSo) {
  const Analysis run = AnalysePattern(PlaneOf(CellsFromRows(".OO$OO.$.O.")), {5000}, [](int done) { return done < 100; });
  EXPECT_TRUE(run.cancelled);
  EXPECT_FALSE(run.census);
}

}  // namespace
}  // namespace life
