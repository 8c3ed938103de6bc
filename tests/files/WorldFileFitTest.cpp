// How a world file fits the grid and the tail length: where reading stopped,
// the shape of the file's lines, and values above the live value. Every case
// is also read, so the check and the reader agree on the cells filled.

#include "files/WorldFileFit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "files/WorldText.h"

namespace life {
namespace {

using Kind = WorldTextStop::Kind;

struct Stop {
  Kind kind;
  int line;
  int column;
  std::string text;
};

struct FitCase {
  const char* name;
  std::string text;
  std::int32_t alive;
  long long filled;
  std::optional<Stop> stop;
  long long valueLines, fewest, most;
  long long live, aboveLive;
  std::int32_t largest;
  long long atLargest;
  bool matches;
};

// A grid of 3 columns and 2 rows, as the file's 3 lines of 2 values.
constexpr int kColumns = 3;
constexpr int kRows = 2;

TEST(CheckWorldText, TellsWhereReadingStoppedHowTheLinesFitAndWhatLiesAboveTheLiveValue) {
  const std::vector<FitCase> cases = {
      {"as saved", "0 0 \r\n51 0 \r\n0 0 \r\n", 51, 6, std::nullopt, 3, 2, 2, 1, 0, 51, 1, true},
      {"all dead", "0 0 \r\n0 0 \r\n0 0 \r\n", 51, 6, std::nullopt, 3, 2, 2, 0, 0, 0, 6, true},
      {"bare line feeds", "0 0\n51 0\n0 0\n", 51, 6, std::nullopt, 3, 2, 2, 1, 0, 51, 1, true},
      {"one line short", "0 0 \r\n51 0 \r\n", 51, 4, Stop{Kind::EndOfData, 2, 0, ""}, 2, 2, 2, 1, 0, 51, 1, false},
      {"cut in a line", "0 0 \r\n51 0 \r\n0", 51, 5, Stop{Kind::EndOfData, 3, 0, ""}, 2, 2, 2, 1, 0, 51, 1, false},
      {"empty", "", 51, 0, Stop{Kind::EndOfData, 1, 0, ""}, 0, 0, 0, 0, 0, 0, 0, false},
      {"a word", "0 0 \r\n51 x1 \r\n0 0 \r\n", 51, 3, Stop{Kind::NotAValue, 2, 4, "x1"}, 1, 2, 2, 1, 0, 51, 1,
       false},
      {"a number too large", "0 0\n0 99999999999 0\n", 51, 3, Stop{Kind::NotAValue, 2, 3, "99999999999"}, 1, 2,
       2, 0, 0, 0, 3, false},
      {"a long word", "0 0\nabcdefghijklmnopqrstuvwxyz0123\n", 51, 2,
       Stop{Kind::NotAValue, 2, 1, "abcdefghijklmnopqrstuvwx..."}, 1, 2, 2, 0, 0, 0, 2, false},
      {"an end mark", "0 0\n51\x1A 0\n0 0\n", 51, 3, Stop{Kind::EndMark, 2, 3, ""}, 1, 2, 2, 1, 0, 51, 1, false},
      // Values of another grid still fill every cell, in the wrong places.
      {"three rows", "0 0 0 \r\n51 0 0 \r\n", 51, 6, std::nullopt, 2, 3, 3, 1, 0, 51, 1, false},
      {"four columns", "0 0\n51 0\n0 0\n0 0\n", 51, 6, std::nullopt, 4, 2, 2, 1, 0, 51, 1, false},
      {"lines of differing length", "0 0\n51\n0 0 0\n", 51, 6, std::nullopt, 3, 1, 3, 1, 0, 51, 1, false},
      // Values past the grid count for the lines, not for the cells.
      {"values past the grid", "0 0\n51 0\n0 0\n99 99\n", 51, 6, std::nullopt, 4, 2, 2, 1, 0, 51, 1, false},
      // Saved under tail 50, read under tail 45.
      {"above the live value", "51 50 \r\n47 46 \r\n10 0 \r\n", 46, 6, std::nullopt, 3, 2, 2, 1, 3, 51, 1, false},
      {"one value above", "51 51 \r\n51 0 \r\n0 10 \r\n", 46, 6, std::nullopt, 3, 2, 2, 0, 3, 51, 3, false},
      // Saved under tail 50, read under tail 55: nothing is live.
      {"no live value", "51 50 \r\n0 0 \r\n0 0 \r\n", 56, 6, std::nullopt, 3, 2, 2, 0, 0, 51, 1, false},
      {"a carriage return inside a number", "1\r2 0\n0 0\n0 0\n", 12, 6, std::nullopt, 3, 2, 2, 1, 0, 12, 1, true},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const WorldTextFit fit = CheckWorldText(c.text, kColumns, kRows, c.alive);
    EXPECT_EQ(fit.cells, 6);
    EXPECT_EQ(fit.filled, c.filled);
    ASSERT_EQ(fit.stop.has_value(), c.stop.has_value());
    if (c.stop) {
      EXPECT_EQ(fit.stop->kind, c.stop->kind);
      EXPECT_EQ(fit.stop->line, c.stop->line);
      EXPECT_EQ(fit.stop->column, c.stop->column);
      EXPECT_EQ(fit.stop->text, c.stop->text);
    }
    EXPECT_EQ(fit.valueLines, c.valueLines);
    EXPECT_EQ(fit.fewestPerLine, c.fewest);
    EXPECT_EQ(fit.mostPerLine, c.most);
    EXPECT_EQ(fit.live, c.live);
    EXPECT_EQ(fit.aboveLive, c.aboveLive);
    EXPECT_EQ(fit.largest, c.largest);
    EXPECT_EQ(fit.atLargest, c.atLargest);
    EXPECT_EQ(fit.Matches(kColumns, kRows), c.matches);

    Layer layer(kColumns, kRows);
    EXPECT_EQ(ReadWorldText(c.text, layer, kColumns, kRows).valuesRead, fit.filled);
  }
}

}  // namespace
}  // namespace life
