// Rule strings: the notations people write, read into birth and survival
// sets and written back in the usual form; anything else refused with the
// character at fault and what was expected there.

#include "engine/Rule.h"
#include "engine/WellKnownRules.h"

#include <gtest/gtest.h>

#include <string>

namespace life {
namespace {

std::uint16_t Counts(std::string_view digits) {
  std::uint16_t counts = 0;
  for (const char digit : digits) counts = static_cast<std::uint16_t>(counts | (1u << (digit - '0')));
  return counts;
}

TEST(RuleTest, NotationsReadIntoBirthAndSurvivalSets) {
  struct Case {
    const char* text;
    const char* birth;
    const char* survival;
  };
  const Case cases[] = {
      {"B3/S23", "3", "23"},
      {"b3/s23", "3", "23"},
      {"23/3", "3", "23"},  // survival first, then birth
      {"B3S23", "3", "23"},
      {"S23/B3", "3", "23"},
      {"s23b3", "3", "23"},
      {"  B 3 / s 2 3\t", "3", "23"},
      {"B36/S23", "36", "23"},
      {"B3678/S34678", "3678", "34678"},
      {"B2/S", "2", ""},
      {"B3/S012345678", "3", "012345678"},
      {"B/S", "", ""},
      {"B0/S8", "0", "8"},
      {"B012345678/S012345678", "012345678", "012345678"},
      {"B63/S32", "36", "23"},  // any order
      {"B33/S223", "3", "23"},  // a count named twice counts once
      {"/3", "3", ""},
      {"23/", "", "23"},
      {"/", "", ""},
  };
  for (const Case& c : cases) {
    const RuleReading reading = ReadRule(c.text);
    ASSERT_TRUE(reading.ok()) << c.text << ": " << reading.error;
    EXPECT_EQ(reading.rule.birth, Counts(c.birth)) << c.text;
    EXPECT_EQ(reading.rule.survival, Counts(c.survival)) << c.text;
    EXPECT_EQ(RuleString(reading.rule), std::string("B") + c.birth + "/S" + c.survival) << c.text;
  }
}

TEST(RuleTest, WellKnownRulesHaveTheirUsualStrings) {
  EXPECT_EQ(RuleString(kConwayRule), "B3/S23");
  EXPECT_EQ(RuleString(kHighLifeRule), "B36/S23");
  EXPECT_EQ(ReadRule("B3/S23").rule, kConwayRule);
  EXPECT_EQ(ReadRule("23/36").rule, kHighLifeRule);
}

TEST(RuleTest, MistakesAreNamedWithTheCharacterAndWhatWasExpected) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"", "the rule is empty: expected a rule such as B3/S23"},
      {"   ", "the rule is empty: expected a rule such as B3/S23"},
      {"Life", "'L' at position 1: expected 'B', 'S' or a neighbour count from 0 to 8"},
      {"B3/S29", "'9' at position 6: expected a neighbour count from 0 to 8"},
      {"29/3", "'9' at position 2: expected a neighbour count from 0 to 8"},
      {"B3/X23", "'X' at position 4: expected 'S'"},
      {" B3 /X", "'X' at position 6: expected 'S'"},
      {"B3/B23", "'B' at position 4: expected 'S'"},
      {"S23/S3", "'S' at position 5: expected 'B'"},
      {"B3X23", "'X' at position 3: expected a birth count from 0 to 8, '/' or 'S'"},
      {"S23-B3", "'-' at position 4: expected a survival count from 0 to 8, '/' or 'B'"},
      {"B3", "the rule ends: expected a birth count from 0 to 8, '/' or 'S'"},
      {"B3/", "the rule ends: expected 'S'"},
      {"B3/S23/2", "'/' at position 7: expected a neighbour count from 0 to 8 or the end of the rule"},
      {"B2/S34H", "'H' at position 7: expected a neighbour count from 0 to 8 or the end of the rule"},
      {"23-3", "'-' at position 3: expected a survival count from 0 to 8 or '/'"},
      {"23", "the rule ends: expected a survival count from 0 to 8 or '/'"},
      {"23/3/2", "'/' at position 5: expected a birth count from 0 to 8 or the end of the rule"},
  };
  for (const Case& c : cases) {
    const RuleReading reading = ReadRule(c.text);
    EXPECT_FALSE(reading.ok()) << '"' << c.text << '"';
    EXPECT_EQ(reading.error, c.error) << '"' << c.text << '"';
  }
}

// A name is found by the rule, however it was written; each entry of the
// table must be written as RuleString writes it, or its name is never found.
TEST(WellKnownRulesTest, NamesAreFoundByTheRule) {
  for (const NamedRule& known : WellKnownRules()) {
    const RuleReading reading = ReadRule(known.rule);
    ASSERT_TRUE(reading.ok()) << known.rule;
    EXPECT_EQ(WellKnownRuleName(reading.rule), known.name) << known.rule;
  }
  EXPECT_EQ(WellKnownRuleName(ReadRule("34678/3678").rule), "Day & Night");
  EXPECT_EQ(WellKnownRuleName(ReadRule("B36/S245").rule), std::nullopt);
}

}  // namespace
}  // namespace life
