#include "files/WorldText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace life {
namespace {

constexpr std::int32_t kUntouched = -777;

// The size of the layers these tests read into and write from.
constexpr int kLayerColumns = 200;
constexpr int kLayerRows = 150;

std::unique_ptr<Layer> FilledLayer(std::int32_t value) {
  auto layer = std::make_unique<Layer>(kLayerColumns, kLayerRows);
  layer->Fill(value);
  return layer;
}

// The active region in column-major order, the order of the file.
std::vector<std::int32_t> ColumnMajor(const Layer& layer, int columns, int rows) {
  std::vector<std::int32_t> cells;
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) cells.push_back(layer[x][y]);
  }
  return cells;
}

// True when no cell outside columns x rows differs from `value`.
bool OutsideIs(const Layer& layer, int columns, int rows, std::int32_t value) {
  for (int x = 0; x < kLayerColumns; ++x) {
    for (int y = 0; y < kLayerRows; ++y) {
      if ((x >= columns || y >= rows) && layer[x][y] != value) return false;
    }
  }
  return true;
}

TEST(FormatWorldText, WritesColumnLinesWithOneSpaceAfterEachValue) {
  struct Case {
    const char* name;
    int columns;
    int rows;
    std::vector<std::int32_t> cells;  // column-major
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"live cell at column 1 row 0", 3, 2, {0, 0, 51, 0, 0, 0}, "0 0 \r\n51 0 \r\n0 0 \r\n"},
      {"extremes and negatives", 1, 4, {INT_MIN, INT_MAX, -7, 1000},
       "-2147483648 2147483647 -7 1000 \r\n"},
      {"one cell", 1, 1, {5}, "5 \r\n"},
      {"column of zeros then tens", 2, 3, {0, 0, 0, 10, -10, 100}, "0 0 0 \r\n10 -10 100 \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cells outside the active region must not leak into the text.
    auto layer = FilledLayer(9);
    for (int x = 0; x < c.columns; ++x) {
      for (int y = 0; y < c.rows; ++y) (*layer)[x][y] = c.cells[x * c.rows + y];
    }
    EXPECT_EQ(FormatWorldText(*layer, c.columns, c.rows), c.expected);
  }
}

TEST(WorldText, FullSizeWorldSurvivesWriteThenRead) {
  constexpr int kColumns = 192;
  constexpr int kRows = 108;
  auto saved = FilledLayer(0);
  std::uint32_t state = 12345;
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      state = state * 1664525u + 1013904223u;
      (*saved)[x][y] = static_cast<std::int32_t>(state);
    }
  }
  (*saved)[0][0] = INT_MIN;
  (*saved)[0][1] = INT_MAX;
  (*saved)[5][7] = 1000;
  (*saved)[kColumns - 1][kRows - 1] = -1;
  (*saved)[100][50] = 0;

  const std::string text = FormatWorldText(*saved, kColumns, kRows);
  auto loaded = FilledLayer(kUntouched);
  const ReadOutcome outcome = ReadWorldText(text, *loaded, kColumns, kRows);

  EXPECT_EQ(outcome.valuesRead, kColumns * kRows);
  EXPECT_FALSE(outcome.badValue);
  EXPECT_EQ(ColumnMajor(*loaded, kColumns, kRows), ColumnMajor(*saved, kColumns, kRows));
  EXPECT_TRUE(OutsideIs(*loaded, kColumns, kRows, kUntouched));
}

// Every case reads into a 2-column, 3-row grid whose cells start as kUntouched.
TEST(ReadWorldText, ReadsIntegersUntilTheFirstThatCannotBeRead) {
  constexpr std::int32_t U = kUntouched;
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::int32_t> cells;  // column-major, 6 cells
    bool badValue;
  };
  const std::vector<Case> cases = {
      {"CR LF lines", "1 2 3 \r\n4 5 6 \r\n", {1, 2, 3, 4, 5, 6}, false},
      {"bare LF lines read the same", "1 2 3 \n4 5 6 \n", {1, 2, 3, 4, 5, 6}, false},
      {"line structure does not matter", "1\n2\n3 4\t5\v\f6", {1, 2, 3, 4, 5, 6}, false},
      {"letter stops reading", "1 2 x 3", {1, 2, U, U, U, U}, true},
      {"empty data", "", {U, U, U, U, U, U}, false},
      {"whitespace only", " \t\r\n\v\f ", {U, U, U, U, U, U}, false},
      {"short data fills its first cells", "8 9", {8, 9, U, U, U, U}, false},
      {"extra values are ignored", "1 2 3 4 5 6 7 x", {1, 2, 3, 4, 5, 6}, false},
      {"0x1A ends the data", "1 2\x1A 3 4 5 6", {1, 2, U, U, U, U}, false},
      {"0x1A inside a number ends it there", "1 23\x1A" "4", {1, 23, U, U, U, U}, false},
      {"CR inside a number joins the digits", "1\r2 3\r\r4", {12, 34, U, U, U, U}, false},
      {"CR alone separates nothing", "\r5\r", {5, U, U, U, U, U}, false},
      {"number at the end of the data is stored", "1 2 3 4 5 -6", {1, 2, 3, 4, 5, -6}, false},
      {"32-bit extremes fit", "2147483647 -2147483648", {INT_MAX, INT_MIN, U, U, U, U}, false},
      {"one above the maximum fails", "7 2147483648 1", {7, U, U, U, U, U}, true},
      {"one below the minimum fails", "-2147483649 1", {U, U, U, U, U, U}, true},
      {"very long digit run fails", "3 " + std::string(5000, '9'), {3, U, U, U, U, U}, true},
      {"long run of leading zeros is a small value", std::string(5000, '0') + "42 -0000",
       {42, 0, U, U, U, U}, false},
      {"plus sign and leading zeros", "+5 007 -0 -012", {5, 7, 0, -12, U, U}, false},
      {"minus alone fails", "1 - 2", {1, U, U, U, U, U}, true},
      {"minus at the end of the data fails", "1 -", {1, U, U, U, U, U}, true},
      {"sign must touch the digits", "+ 5", {U, U, U, U, U, U}, true},
      {"two signs fail", "+-5", {U, U, U, U, U, U}, true},
      {"digits end at the next sign", "1-2+3", {1, -2, 3, U, U, U}, false},
      {"decimal point stops after the integer part", "12.5", {12, U, U, U, U, U}, true},
      {"hex prefix reads as 0 then stops", "0x10", {0, U, U, U, U, U}, true},
      {"NUL byte is not whitespace", std::string("4\0 5", 4), {4, U, U, U, U, U}, true},
      {"non-ASCII space is not whitespace", "4\xC2\xA0" "5", {4, U, U, U, U, U}, true},
      {"binary data", "\x7F" "ELF\x02\x01", {U, U, U, U, U, U}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto layer = FilledLayer(kUntouched);
    const ReadOutcome outcome = ReadWorldText(c.bytes, *layer, 2, 3);

    EXPECT_EQ(ColumnMajor(*layer, 2, 3), c.cells);
    int filled = 0;
    while (filled < 6 && c.cells[filled] != U) ++filled;
    EXPECT_EQ(outcome.valuesRead, filled);
    EXPECT_EQ(outcome.badValue, c.badValue);
    EXPECT_TRUE(OutsideIs(*layer, 2, 3, kUntouched));
  }
}

TEST(ReadWorldText, FileFromAnotherRowCountShearsColumnMajor) {
  // Saved from 3 columns of 4 rows, read back as 4 columns of 3 rows.
  auto saved = FilledLayer(0);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 4; ++y) (*saved)[x][y] = 10 * x + y;
  }
  const std::string text = FormatWorldText(*saved, 3, 4);
  ASSERT_EQ(text, "0 1 2 3 \r\n10 11 12 13 \r\n20 21 22 23 \r\n");

  auto loaded = FilledLayer(kUntouched);
  const ReadOutcome outcome = ReadWorldText(text, *loaded, 4, 3);
  EXPECT_EQ(outcome.valuesRead, 12);
  const std::vector<std::vector<std::int32_t>> expectedColumns = {
      {0, 1, 2}, {3, 10, 11}, {12, 13, 20}, {21, 22, 23}};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ((std::vector<std::int32_t>{(*loaded)[x][0], (*loaded)[x][1], (*loaded)[x][2]}), expectedColumns[x])
        << "column " << x;
  }
  EXPECT_TRUE(OutsideIs(*loaded, 4, 3, kUntouched));
}

TEST(WorldText, SizesOutsideTheCapacityStayInsideTheLayer) {
  std::string manyValues;
  for (int i = 0; i < kLayerColumns * kLayerRows + 10; ++i) manyValues += "1 ";

  struct Case {
    int columns;
    int rows;
    int cells;  // the cells the size stands for
  };
  const std::vector<Case> cases = {
      {0, 5, 0}, {-3, 5, 0}, {5, INT_MIN, 0}, {kLayerColumns + 1, kLayerRows + 1, kLayerColumns * kLayerRows},
      {INT_MAX, 2, kLayerColumns * 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
    auto layer = FilledLayer(0);
    EXPECT_EQ(ReadWorldText(manyValues, *layer, c.columns, c.rows).valuesRead, c.cells);
    const std::string text = FormatWorldText(*layer, c.columns, c.rows);
    auto reread = FilledLayer(0);
    EXPECT_EQ(ReadWorldText(text, *reread, c.columns, c.rows).valuesRead, c.cells);
  }
}

}  // namespace
}  // namespace life
