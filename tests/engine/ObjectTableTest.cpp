// The table of named objects: each entry does what it says, and is known
// again in every orientation and phase, wherever it sits.

#include "engine/analysis/ObjectTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/analysis/LivePlane.h"

namespace life {
namespace {

std::vector<CellList> PhasesOf(const KnownObject& object) {
  std::vector<CellList> phases{CellsFromRows(object.rows)};
  for (int k = 0; k < object.period; ++k) phases.push_back(NextGeneration(phases.back(), kConwayRule));
  return phases;
}

TEST(ObjectTableTest, EachEntryRepeatsWithItsStatedPeriodAndMotion) {
  for (const KnownObject& object : KnownObjects()) {
    SCOPED_TRACE(object.name);
    const std::vector<CellList> phases = PhasesOf(object);
    const std::optional<Repeat> repeat = RepeatOf(phases);
    ASSERT_TRUE(repeat);
    EXPECT_EQ(repeat->period, object.period);
    EXPECT_EQ(repeat->dx, object.dx);
    EXPECT_EQ(repeat->dy, object.dy);
    const bool moves = object.dx != 0 || object.dy != 0;
    EXPECT_EQ(object.kind == ObjectKind::Spaceship, moves);
    EXPECT_EQ(object.kind == ObjectKind::StillLife, object.period == 1);
  }
}

TEST(ObjectTableTest, EntriesAreDifferentObjects) {
  std::set<std::string> keys;
  std::set<std::string> names;
  for (const KnownObject& object : KnownObjects()) {
    EXPECT_TRUE(keys.insert(ObjectKey(PhasesOf(object), object.period)).second) << object.name;
    EXPECT_TRUE(names.insert(object.name).second) << object.name;
  }
}

TEST(ObjectTableTest, EachEntryIsKnownInEveryOrientationAndPhaseAnywhere) {
  for (const KnownObject& object : KnownObjects()) {
    const std::vector<CellList> phases = PhasesOf(object);
    for (int phase = 0; phase < object.period; ++phase) {
      for (int orientation = 0; orientation < kOrientations; ++orientation) {
        SCOPED_TRACE(std::string(object.name) + " phase " + std::to_string(phase) + " orientation " +
                     std::to_string(orientation));
        const CellList cells = Shifted(Oriented(phases[phase], orientation), -1000 + 7 * orientation, 50 - phase);
        const std::optional<ObjectIdentity> found = RecogniseObject(cells, kConwayRule, 60);
        ASSERT_TRUE(found);
        EXPECT_TRUE(found->known);
        EXPECT_EQ(found->name, object.name);
        EXPECT_EQ(found->kind, object.kind);
        EXPECT_EQ(found->period, object.period);
        EXPECT_EQ(std::abs(found->dx) + std::abs(found->dy), std::abs(object.dx) + std::abs(object.dy));
      }
    }
  }
}

TEST(ObjectTableTest, UnknownObjectsAreDescribedBySizeAndPeriod) {
  struct Case {
    const char* rows;
    Rule rule;
    const char* name;
    const char* plural;
  };
  const Case cases[] = {
      // A boat longer than the table's longest.
      {"OO....$O.O...$.O.O..$..O.O.$...O.O$....O.", kConwayRule, "still life of 11 cells", "still lifes of 11 cells"},
      // A row of three that stays still is no blinker, though it is one of a blinker's phases.
      {"OOO", ReadRule("B/S12").rule, "still life of 3 cells", "still lifes of 3 cells"},
      // HighLife's births on six neighbours make the dead spark coil blink.
      {"OO...OO$O.O.O.O$..O.O..$O.O.O.O$OO...OO", kHighLifeRule, "oscillator of 18 cells and period 2",
       "oscillators of 18 cells and period 2"},
  };
  for (const Case& c : cases) {
    const std::optional<ObjectIdentity> found = RecogniseObject(CellsFromRows(c.rows), c.rule, 60);
    ASSERT_TRUE(found) << c.rows;
    EXPECT_FALSE(found->known);
    EXPECT_EQ(found->name, c.name);
    EXPECT_EQ(found->Counted(2), std::string("2 ") + c.plural);
    EXPECT_EQ(found->Counted(1), std::string("1 ") + c.name);
  }
  // Nor is a pattern that does not repeat soon an object.
  EXPECT_FALSE(RecogniseObject(CellsFromRows(".OO$OO.$.O."), kConwayRule, 60));
}

// Under another Life-like rule an object keeps its name where it runs as
// it does in Life, in every orientation.
TEST(ObjectTableTest, NamesHoldUnderRulesWhereTheObjectRunsAsInLife) {
  const struct {
    const char* rows;
    Rule rule;
    const char* name;
  } cases[] = {
      {".O.$..O$OOO", kHighLifeRule, "glider"},
      {"OOO", kHighLifeRule, "blinker"},
      {"OO$OO", kHighLifeRule, "block"},
      {".O..O$O....$O...O$OOOO.", kHighLifeRule, "lightweight spaceship"},
      {".OO.$O..O$.OO.", ReadRule("B3/S238").rule, "beehive"},
  };
  for (const auto& c : cases) {
    for (int orientation = 0; orientation < kOrientations; ++orientation) {
      const std::optional<ObjectIdentity> found = RecogniseObject(Oriented(CellsFromRows(c.rows), orientation), c.rule, 60);
      ASSERT_TRUE(found) << c.name;
      EXPECT_TRUE(found->known) << c.name;
      EXPECT_EQ(found->name, c.name);
    }
  }
}

TEST(ObjectTableTest, IrregularPluralsAreWritten) {
  const std::optional<ObjectIdentity> block = RecogniseObject(CellsFromRows("OO$OO"), kConwayRule, 1);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->Counted(8), "8 blocks");
  const std::pair<std::string, std::string> irregular[] = {{"test tube baby", "3 test tube babies"},
                                                           {"loaf", "3 loaves"}};
  for (const auto& [name, three] : irregular) {
    const std::string wanted = name;
    const auto entry = std::find_if(KnownObjects().begin(), KnownObjects().end(),
                                    [&wanted](const KnownObject& object) { return object.name == wanted; });
    ASSERT_NE(entry, KnownObjects().end()) << name;
    const std::optional<ObjectIdentity> found = RecogniseObject(CellsFromRows(entry->rows), kConwayRule, 2);
    ASSERT_TRUE(found) << name;
    EXPECT_EQ(found->Counted(3), three);
  }
}

// The list's own generation against the tiled plane, on random cells under
// rules with and without survival on no neighbours.
TEST(CellListTest, NextGenerationAgreesWithThePlane) {
  std::mt19937 random(34);
  const Rule rules[] = {kConwayRule, kHighLifeRule, ReadRule("B36/S0123").rule, ReadRule("B2/S").rule};
  for (const Rule& rule : rules) {
    for (int trial = 0; trial < 20; ++trial) {
      LivePlane plane(rule);
      CellList cells;
      for (int y = -10; y < 10; ++y) {
        for (int x = -70; x < -50; ++x) {
          if (random() % 3 != 0) continue;
          plane.SetAlive(x, y);
          cells.push_back({x, y});
        }
      }
      for (int generation = 0; generation < 10; ++generation) {
        plane.Advance();
        cells = NextGeneration(cells, rule);
        CellList fromPlane;
        plane.ForEachLive([&fromPlane](int x, int y) { fromPlane.push_back({x, y}); });
        std::sort(fromPlane.begin(), fromPlane.end());
        ASSERT_EQ(cells, fromPlane) << RuleString(rule) << " trial " << trial << " generation " << generation;
      }
    }
  }
}

}  // namespace
}  // namespace life
