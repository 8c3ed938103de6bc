// Cells of patterns with more than two states: the value each spelling takes
// in a world of each kind and how each value spells back, and stamped cells
// stepping on under a Generations rule as the rule steps them.

#include "engine/patterns/CellSpelling.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/patterns/Creatures.h"
#include "engine/plane/TailedPlaneUniverse.h"
#include "engine/wraparound/Generation.h"
#include "engine/wraparound/Resets.h"
#include "engine/wraparound/World.h"

namespace life {
namespace {

TEST(CellSpellingTest, EachSpellingTakesTheValueOfItsPlaceInTheTail) {
  const CellMeaning fourStates{3, true, false};  // Generations: live 3, dying 2 and 1
  const CellMeaning tailOfFive{6, false, false};
  const CellMeaning noTail{1, false, false};
  const struct {
    const char* label;
    CellMeaning cells;
    char cell;
    std::int32_t value;
  } cases[] = {
      {"live", fourStates, kLiveCell, 3},
      {"dead", fourStates, kDeadCell, 0},
      {"the first dying state", fourStates, DyingCell(2), 2},
      {"the last dying state", fourStates, DyingCell(3), 1},
      {"a state the rule does not have", fourStates, DyingCell(4), 0},
      {"history under Generations, whose tail is the rule's", fourStates, kHistoryCell, 0},
      {"a byte no pattern spells", fourStates, 'x', 0},
      {"a dying state fades under a two-state rule", tailOfFive, DyingCell(2), 5},
      {"until the tail ends", tailOfFive, DyingCell(6), 1},
      {"and is dead past it", tailOfFive, DyingCell(7), 0},
      {"history is the tail's faded end", tailOfFive, kHistoryCell, 1},
      {"without a tail, history is dead", noTail, kHistoryCell, 0},
      {"without a tail, a dying state is dead", noTail, DyingCell(2), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.cells.Value(c.cell), c.value);
  }
}

TEST(CellSpellingTest, EachValueSpellsAsTheWorldMeansIt) {
  const struct {
    const char* label;
    CellMeaning cells;
    std::vector<std::int32_t> values;
    std::string spelled;
  } cases[] = {
      {"Generations: each dying value its state", {3, true, false}, {0, 1, 2, 3, 4, -1},
       {kDeadCell, DyingCell(3), DyingCell(2), kLiveCell, kDeadCell, kDeadCell}},
      {"history: every fading value", {6, false, true}, {0, 1, 5, 6, 7}, {kDeadCell, kHistoryCell, kHistoryCell, kLiveCell, kDeadCell}},
      {"two states: only live", {6, false, false}, {0, 1, 5, 6, 7}, {kDeadCell, kDeadCell, kDeadCell, kLiveCell, kDeadCell}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string spelled;
    for (const std::int32_t value : c.values) spelled += c.cells.Spelling(value);
    EXPECT_EQ(spelled, c.spelled);
    // What spells as a state takes its value again.
    for (const std::int32_t value : c.values) {
      const char cell = c.cells.Spelling(value);
      if (cell != kDeadCell && cell != kHistoryCell) {
        EXPECT_EQ(c.cells.Value(cell), value);
      }
    }
  }
}

TEST(CellSpellingTest, AWorldsMeaningFollowsItsRuleAndHistory) {
  auto world = std::make_unique<World>();
  ChangeTailLength(*world, 7);
  world->KeepsHistory = true;
  EXPECT_TRUE(MeaningOf(*world).history);
  EXPECT_EQ(MeaningOf(*world).alive, 8);
  world->ConwayRules = false;  // HighLife: LifeHistory is Life's
  EXPECT_FALSE(MeaningOf(*world).ManyStates());
  SetWorldRule(*world, ReadRule("/2/5").rule);
  EXPECT_TRUE(MeaningOf(*world).generations);
  EXPECT_FALSE(MeaningOf(*world).history);
  EXPECT_EQ(MeaningOf(*world).alive, 4);
}

// Stamped into the current world, a dying cell dies on from its own state,
// and a dead cell stamped over a dying one does not die on from what was
// there: the next generation shows each as the rule has it.
TEST(CellSpellingTest, StampedCellsStepOnFromTheirOwnStates) {
  auto world = std::make_unique<World>();
  world->SetGridSize(20, 20);
  SetWorldRule(*world, ReadRule("/2/5").rule);  // live 4, dying 3, 2, 1
  world->CurrentWorld[10][10] = world->NextWorld[10][10] = 3;
  world->CurrentWorld[9][10] = world->NextWorld[9][10] = 3;
  const std::string row{DyingCell(2), kDeadCell, kDeadCell, kDeadCell, kDeadCell, DyingCell(4)};
  const std::vector<std::string_view> rows{row};
  PlacePattern(*world, 5, 10, rows);
  EXPECT_EQ(world->CurrentWorld[5][10], 3);
  EXPECT_EQ(world->CurrentWorld[10][10], 1);
  EXPECT_EQ(world->CurrentWorld[9][10], 0);
  AdvanceGeneration(*world);
  EXPECT_EQ(world->CurrentWorld[5][10], 2);
  EXPECT_EQ(world->CurrentWorld[9][10], 0);
  EXPECT_EQ(world->CurrentWorld[10][10], 0);

  // The initial world is stamped alone: the current world's fades stay.
  world->NextWorld[2][2] = 2;
  CentrePattern(*world, world->BeginningWorld, rows);
  EXPECT_EQ(world->NextWorld[2][2], 2);
  EXPECT_EQ(world->BeginningWorld[7][9], 3);
}

// Stamped on the plane, a pattern's dying cells take the same places in its
// tail as on the wrap-around world.
TEST(CellSpellingTest, ThePlaneStampsEachStateInItsPlace) {
  TailedPlaneUniverse plane(kConwayRule, 50);
  plane.SetRule(ReadRule("/2/5").rule);  // live 4, dying 3, 2, 1
  ASSERT_EQ(plane.AliveValue(), 4);
  const std::string row{kLiveCell, DyingCell(2), DyingCell(4), kDeadCell, kHistoryCell};
  const std::vector<std::string_view> rows{row};
  plane.SetCell(-7, 3, 4);
  plane.Stamp(-10, 3, rows);
  EXPECT_EQ(plane.Cell(-10, 3), 4);
  EXPECT_EQ(plane.Cell(-9, 3), 3);
  EXPECT_EQ(plane.Cell(-8, 3), 1);
  EXPECT_EQ(plane.Cell(-7, 3), 0);
  EXPECT_EQ(plane.Cell(-6, 3), 0) << "history is no state of a Generations rule";
}

}  // namespace
}  // namespace life
