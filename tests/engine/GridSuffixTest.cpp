#include "engine/rules/GridSuffix.h"

#include <gtest/gtest.h>

namespace life {
namespace {

TEST(GridSuffixTest, SplitsTheRuleFromTheGridItNames) {
  const struct {
    const char* text;
    const char* rule;
    bool grid;
    GridSuffix::Kind kind;
    std::int64_t width, height;
  } cases[] = {
      {"B3/S23", "B3/S23", false, GridSuffix::Kind::Torus, 0, 0},
      {"B3/S23:T200,150", "B3/S23", true, GridSuffix::Kind::Torus, 200, 150},
      {"b36/s23:t64", "b36/s23", true, GridSuffix::Kind::Torus, 64, 64},
      {"B3/S23:T0,68", "B3/S23", true, GridSuffix::Kind::Torus, 0, 68},
      {"23/3:P30,20", "23/3", true, GridSuffix::Kind::Plane, 30, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const RuleAndGrid split = SplitGridSuffix(c.text);
    ASSERT_TRUE(split.ok()) << split.error;
    EXPECT_EQ(split.rule, c.rule);
    ASSERT_EQ(split.grid.has_value(), c.grid);
    if (!c.grid) continue;
    EXPECT_EQ(split.grid->kind, c.kind);
    EXPECT_EQ(split.grid->width, c.width);
    EXPECT_EQ(split.grid->height, c.height);
    EXPECT_EQ(split.grid->Bounded(), c.width > 0 && c.height > 0);
  }
}

TEST(GridSuffixTest, NamesTheSuffixItCannotTake) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      // Named with the one grid every route builds, not with :P, which each refuses.
      {"B3/S23:K10,10", "\":K10,10\" (a Klein bottle) is not supported; \":T<width>,<height>\" (a wrap-around world) is"},
      {"B3/S23:T10,", "expected \":T<width>,<height>\""},
      {"B3/S23:T10x10", "found \":T10x10\""},
      {"B3/S23:Q5", "expected a bounded grid such as \":T200,150\""},
      {"B3/S23:T99999999999", "whole numbers up to"},
  };
  for (const auto& c : cases) {
    const RuleAndGrid split = SplitGridSuffix(c.text);
    EXPECT_NE(split.error.find(c.says), std::string::npos) << c.text << ": " << split.error;
    EXPECT_EQ(split.error.find("not a rule"), std::string::npos);
  }
}

// Every family's rule takes the suffix, in any of the forms the rule may
// be written in; a fault in either part is named, the rule's first.
TEST(GridSuffixTest, AnyFamilysRuleTakesAGrid) {
  const struct {
    const char* text;
    const char* rule;  // as RuleString writes it
    std::int64_t width, height;
  } cases[] = {
      {"B3/S23:T200,150", "B3/S23", 200, 150},
      {"b3_s23:t64", "B3/S23", 64, 64},
      {"23/3:T10,20", "B3/S23", 10, 20},
      {"B2n3/S23-q:T100,80", "B2n3/S23-q", 100, 80},
      {"B2/S34H:T30,30", "B2/S34H", 30, 30},
      {"B13/S012V:T7,9", "B13/S012V", 7, 9},
      {"345/2/4:T64,48", "345/2/4", 64, 48},
      {"B2/S/3:T50,40", "/2/3", 50, 40},
      {"B2/S/C3:T50", "/2/3", 50, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const RuleWithGrid reading = ReadRuleWithGrid(c.text);
    ASSERT_TRUE(reading.ok()) << reading.error;
    EXPECT_EQ(RuleString(reading.rule), c.rule);
    ASSERT_TRUE(reading.grid.has_value());
    EXPECT_EQ(reading.grid->width, c.width);
    EXPECT_EQ(reading.grid->height, c.height);
    EXPECT_EQ(TorusGridProblem(*reading.grid, 16384, 16384), std::nullopt);
  }
  EXPECT_FALSE(ReadRuleWithGrid("/2/3").grid.has_value());

  const struct {
    const char* text;
    const char* error;
  } mistakes[] = {
      {"B3/S29:T10,10", "'9' at position 6: expected a neighbour count from 0 to 8"},
      {"B2q/S23:Q5", "'q' at position 3: expected a letter of 2 (aceikn)"},
      {"/2/3:Q5", "expected a bounded grid such as \":T200,150\" after ':', found \":Q5\""},
  };
  for (const auto& m : mistakes) {
    const RuleWithGrid reading = ReadRuleWithGrid(m.text);
    EXPECT_FALSE(reading.ok()) << m.text;
    EXPECT_EQ(reading.error, m.error) << m.text;
  }
  // What a wrap-around world cannot be.
  const struct {
    const char* text;
    const char* says;
  } grids[] = {
      {"B3/S23:P30,20", "\":P30,20\" is not supported"},
      {"B3/S23:T0,68", "\":T0,68\" is not supported"},
      {"B3/S23:T20000,10", "\":T20000,10\" is larger than 16384 x 16384"},
  };
  for (const auto& g : grids) {
    const RuleWithGrid reading = ReadRuleWithGrid(g.text);
    ASSERT_TRUE(reading.ok() && reading.grid) << g.text;
    const auto problem = TorusGridProblem(*reading.grid, 16384, 16384);
    ASSERT_TRUE(problem.has_value()) << g.text;
    EXPECT_NE(problem->find(g.says), std::string::npos) << *problem;
  }
}

}  // namespace
}  // namespace life
