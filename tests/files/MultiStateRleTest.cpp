// RLE of patterns with more than two states: the letters read as the
// states they name (Generations' dying states, LifeHistory's history), the
// letters written for a world's states, and worlds written and read back to
// the same states, two-letter states included.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/patterns/CellSpelling.h"
#include "engine/patterns/Creatures.h"
#include "engine/patterns/SelectionEdits.h"
#include "engine/plane/TailedPlane.h"
#include "engine/rules/NeighbourhoodTable.h"
#include "engine/rules/Rule.h"
#include "engine/wraparound/Resets.h"
#include "engine/wraparound/World.h"
#include "files/Pattern.h"
#include "files/PatternWriter.h"
#include "files/PlaneRle.h"
#include "files/SparsePattern.h"
#include "tests/files/StatePicture.h"

namespace life {
namespace {

using state_picture::Picture;

TEST(MultiStateRle, LettersReadAsTheirStates) {
  const struct {
    const char* label;
    std::string text;
    std::string picture;  // StatePicture.h's spelling
    std::string rule;
    bool lifeHistory = false;
  } cases[] = {
      {"dying states after live", "x = 5, y = 2, rule = /2/4\n.A2B$AC!", ".O22.\nO3...", "/2/4"},
      {"two-letter states", "x = 4, y = 1, rule = 345/2/40\npA.qC!", "p.#.", "345/2/40"},
      {"the last single letter and the first two-letter state", "x = 2, y = 1\nXpA!", "op", ""},
      {"b and o beside states", "x = 4, y = 1, rule = /2/3\nobB.!", "O.2.", "/2/3"},
      {"a state past what any rule has is dead", "x = 3, y = 1\nyOAyO!", ".O.", ""},
      {"other letters are live, as some collections colour cells", "x = 3, y = 1\nxzY!", "OOO", ""},
      {"LifeHistory: odd states live, 2 and 4 history, 6 dead", "x = 7, y = 1, rule = LifeHistory\nABCDEF!",
       "O~O~O..", "B3/S23", true},
      {"LifeHistory in any case, its bounded grid kept", "x = 2, y = 1, rule = lifehistory:T20,10\n2B!", "~~",
       "B3/S23:T20,10", true},
      {"a rule that only begins with LifeHistory", "x = 1, y = 1, rule = LifeHistoryX\nB!", "2", "LifeHistoryX"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const PatternRead read = ReadPattern(c.text, 50, 50);
    ASSERT_TRUE(read.pattern) << read.problem;
    EXPECT_EQ(Picture(read.pattern->Rows), c.picture);
    EXPECT_EQ(read.pattern->Rule, c.rule);
    EXPECT_EQ(read.pattern->LifeHistory, c.lifeHistory);

    // The plane's reading holds the same cells.
    const SparsePatternRead sparse = ReadSparsePattern(c.text);
    ASSERT_TRUE(sparse.pattern) << sparse.problem;
    std::vector<std::string> rows(read.pattern->Rows.size(), std::string(read.pattern->Width, '.'));
    for (const CellRun& run : sparse.pattern->Runs) {
      for (std::int64_t i = 0; i < run.length; ++i) rows[run.y][run.x + i] = run.cell;
    }
    EXPECT_EQ(Picture(rows), c.picture);
    EXPECT_EQ(sparse.pattern->Rule, c.rule);
    EXPECT_EQ(sparse.pattern->LifeHistory, c.lifeHistory);
  }
}

// A layer of the given values, column x row y at values[y][x].
std::unique_ptr<Layer> LayerOf(const std::vector<std::vector<std::int32_t>>& values) {
  auto layer = std::make_unique<Layer>(40, 30);
  for (std::size_t y = 0; y < values.size(); ++y) {
    for (std::size_t x = 0; x < values[y].size(); ++x) (*layer)[3 + static_cast<int>(x)][5 + static_cast<int>(y)] = values[y][x];
  }
  return layer;
}

TEST(MultiStateRle, WritesEachValueAsItsStatesLetters) {
  const struct {
    const char* label;
    std::vector<std::vector<std::int32_t>> values;
    CellMeaning cells;
    std::string body;
  } cases[] = {
      {"Brian's Brain: live 2, dying 1", {{2, 1, 0, 2}, {0, 0, 0, 0}, {1, 1}}, {2, true, false},
       "x = 4, y = 3, rule = R\nAB.A2$2B!\n"},
      {"states past X in two letters, counted", {{15, 15, 15, 1, 40}}, {40, true, false},
       "x = 5, y = 1, rule = R\n3pBpPA!\n"},
      {"values past live are no state", {{3, 9, 3}}, {3, true, false}, "x = 3, y = 1, rule = R\nA.A!\n"},
      {"history: every fading value is state 2", {{6, 3, 1, 0, 6}}, {6, false, true},
       "x = 5, y = 1, rule = R\nA2B.A!\n"},
      {"two states: fading cells are no part of it", {{6, 3, 1, 0, 6}}, {6, false, false},
       "x = 5, y = 1, rule = R\no3bo!\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(FormatPatternRle(*LayerOf(c.values), 40, 30, c.cells, "", 3, "R"), "#C Generation 3\n" + c.body);
  }
}

// Lines of at most 70 characters, a two-letter state never split between two.
void ExpectShortLinesOfWholeTokens(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    EXPECT_LE(line.size(), 70u) << line;
    if (!line.starts_with('#') && !line.starts_with('x')) {
      EXPECT_FALSE(line.back() >= 'p' && line.back() <= 'y') << line;
    }
    start = end + 1;
  }
}

// Random worlds under Generations rules of few and many states, copied as
// their whole grid (a selection of all of it) and as the cropped world, then
// read and stamped back: every cell comes back in its state.
TEST(MultiStateRle, GenerationsWorldsReadBackInTheirStates) {
  std::mt19937 random(33);
  for (const int states : {3, 8, 25, 26, 60, kMaxStates}) {
    SCOPED_TRACE(std::to_string(states) + " states");
    World world;
    world.SetGridSize(83, 41);
    SetWorldRule(world, ReadRule("345/2/" + std::to_string(states)).rule);
    std::uniform_int_distribution<std::int32_t> value(0, world.AliveValue());
    for (int x = 0; x < world.Columns; ++x) {
      for (int y = 0; y < world.Rows; ++y) world.CurrentWorld[x][y] = random() % 3 == 0 ? 0 : value(random);
    }
    const std::vector<std::string> rows = SelectedRows(world, {0, 0, world.Columns, world.Rows});
    const std::string text = FormatRowsRle(rows, "soup", 0, RuleString(world.ConwayRules.rule), RleLetters::ManyStates);
    ExpectShortLinesOfWholeTokens(text);
    const PatternRead read = ReadPattern(text, world.Columns, world.Rows);
    ASSERT_TRUE(read.pattern) << read.problem;
    EXPECT_EQ(read.pattern->Rows, rows);

    World copy;
    copy.SetGridSize(world.Columns, world.Rows);
    SetWorldRule(copy, ReadRule(read.pattern->Rule).rule);
    const std::vector<std::string_view> views(read.pattern->Rows.begin(), read.pattern->Rows.end());
    StartFromPattern(copy, views);
    EXPECT_EQ(copy.CurrentWorld, world.CurrentWorld);

    const std::string cropped = FormatPatternRle(world.CurrentWorld, world.Columns, world.Rows, MeaningOf(world), "soup",
                                                 0, RuleString(world.ConwayRules.rule));
    ExpectShortLinesOfWholeTokens(cropped);
    const PatternRead again = ReadPattern(cropped, world.Columns, world.Rows);
    ASSERT_TRUE(again.pattern) << again.problem;
    EXPECT_EQ(again.pattern->Rows, rows) << "a soup this dense reaches every edge";
  }
}

// A world opened from LifeHistory writes its fading cells back as history,
// which opens as the tail's faded end, and writes the same text again.
TEST(MultiStateRle, LifeHistoryWorldsWriteTheirHistoryBack) {
  World world;
  world.SetGridSize(30, 20);
  ChangeTailLength(world, 5);
  world.KeepsHistory = true;
  std::mt19937 random(4);
  for (int x = 0; x < world.Columns; ++x) {
    for (int y = 0; y < world.Rows; ++y) world.CurrentWorld[x][y] = static_cast<std::int32_t>(random() % 7);
  }
  world.CurrentWorld[0][0] = world.AliveValue();
  world.CurrentWorld[29][19] = 1;
  const std::string text = FormatPatternRle(world.CurrentWorld, 30, 20, MeaningOf(world), "", 0, PatternRule(world));
  ASSERT_NE(text.find("rule = LifeHistory\n"), std::string::npos) << text;

  const PatternRead read = ReadPattern(text, 30, 20);
  ASSERT_TRUE(read.pattern) << read.problem;
  EXPECT_TRUE(read.pattern->LifeHistory);
  EXPECT_EQ(read.pattern->Rule, "B3/S23");
  World copy;
  copy.SetGridSize(30, 20);
  ChangeTailLength(copy, 5);
  copy.KeepsHistory = read.pattern->LifeHistory;
  const std::vector<std::string_view> views(read.pattern->Rows.begin(), read.pattern->Rows.end());
  StartFromPattern(copy, views);
  for (int x = 0; x < 30; ++x) {
    for (int y = 0; y < 20; ++y) {
      const std::int32_t was = world.CurrentWorld[x][y];
      const std::int32_t now = copy.CurrentWorld[x][y];
      ASSERT_EQ(now, was == 0 || was == world.AliveValue() ? was : 1) << x << ", " << y;
    }
  }
  EXPECT_EQ(FormatPatternRle(copy.CurrentWorld, 30, 20, MeaningOf(copy), "", 0, PatternRule(copy)), text);

  // Under another rule the history is no part of what is written.
  copy.ConwayRules = false;
  EXPECT_EQ(PatternRule(copy), "B36/S23");
  EXPECT_FALSE(MeaningOf(copy).ManyStates());
}

// The plane's RLE under a Generations rule: dying cells are part of the
// pattern (its box too) and read back in their states at their places.
TEST(MultiStateRle, ThePlanesDyingCellsAreWrittenAndReadBackAtTheirPlaces) {
  const Rule rule = ReadRule("/2/4").rule;  // live 3, dying 2 and 1
  TailedPlane plane(NeighbourhoodTable::Of(rule), rule.states - 2);
  plane.SetGenerations(true);
  const CellMeaning cells{plane.AliveValue(), true, false};
  plane.SetCell(-5, 7, 1);  // the box's left edge is a dying cell
  plane.SetCell(-3, 7, 3);
  plane.SetCell(-2, 7, 3);
  plane.SetCell(-1, 7, 2);
  plane.SetCell(1000, 9, 2);
  const std::string text = FormatPlaneRle(plane, cells, "", 4, "/2/4");
  EXPECT_EQ(text, "#CXRLE Pos=-5,7 Gen=4\nx = 1006, y = 3, rule = /2/4\nC.2AB2$1005.B!\n");
  EXPECT_EQ(FormatPlaneRle(plane, "", 4, "/2/4"), "#CXRLE Pos=-3,7 Gen=4\nx = 2, y = 1, rule = /2/4\n2o!\n")
      << "written with two states, only the live cells";

  const SparsePatternRead read = ReadSparsePattern(text);
  ASSERT_TRUE(read.pattern) << read.problem;
  TailedPlane copy(NeighbourhoodTable::Of(rule), rule.states - 2);
  copy.SetGenerations(true);
  for (const CellRun& run : read.pattern->Runs) {
    for (std::int64_t i = 0; i < run.length; ++i) copy.SetCell(run.x + i, run.y, cells.Value(run.cell));
  }
  EXPECT_EQ(FormatPlaneRle(copy, cells, "", 4, "/2/4"), text);
}

}  // namespace
}  // namespace life
