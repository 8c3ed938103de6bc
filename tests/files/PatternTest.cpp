#include "files/Pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "files/PatternWriter.h"

namespace life {
namespace {

// Rows joined by newlines: the cells a pattern means, as a picture.
std::string Picture(const Pattern& pattern) {
  std::string picture;
  for (const std::string& row : pattern.Rows) picture += (picture.empty() ? "" : "\n") + row;
  return picture;
}

struct PatternCase {
  const char* label;
  std::string text;
  std::string picture;  // rows of '.' and 'O', top first
  std::string name = {};
  std::string rule = {};
};

void ExpectReads(const std::vector<PatternCase>& cases) {
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(c.label);
    const PatternRead read = ReadPattern(c.text, 200, 150);
    ASSERT_TRUE(read.pattern) << read.problem;
    const Pattern& pattern = *read.pattern;
    EXPECT_EQ(Picture(pattern), c.picture);
    EXPECT_EQ(pattern.Height, static_cast<int>(pattern.Rows.size()));
    for (const std::string& row : pattern.Rows) EXPECT_EQ(static_cast<int>(row.size()), pattern.Width);
    EXPECT_EQ(pattern.Name, c.name);
    EXPECT_EQ(pattern.Rule, c.rule);
  }
}

TEST(ReadPattern, RleMeansTheseCells) {
  ExpectReads({
      {"glider with name and rule", "#N Glider\n#C A comment\n#O Someone\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n",
       ".O.\n..O\nOOO", "Glider", "B3/S23"},
      {"odd spacing, even inside a count", "x=3,y=3\n b o $ 2 b o$\n3o !", ".O.\n..O\nOOO"},
      {"count on $ skips empty rows", "x = 1, y = 4\no$2$o!", "O\n.\n.\nO"},
      {"no trailing !", "x = 2, y = 1\n2o", "OO"},
      {"CR LF line ends", "#N Blinker\r\nx = 3, y = 1\r\n3o!\r\n", "OOO", "Blinker"},
      {"text after ! is ignored", "x = 1, y = 1\no!junk 5%%\nmore", "O"},
      {"count split over a line break", "x = 12, y = 1\n1\n2o!", "OOOOOOOOOOOO"},
      {"content wider than the header", "x = 1, y = 1\n3o!", "OOO"},
      {"header larger than the content", "x = 4, y = 2\no!", "O...\n...."},
      {"dead cells as '.'", "x = 3, y = 1\no.o!", "O.O"},
      {"upper-case header keys, other entries ignored", "X = 2, Y = 1, foo = bar\n2o!", "OO"},
      {"rule holding commas", "x = 1, y = 1, rule = B3/S23:T10,10\no!", "O", "", "B3/S23:T10,10"},
      {"# lines between the runs", "x = 2, y = 2\no$\n#C halfway\nbo!", "O.\n.O"},
      {"empty pattern", "x = 0, y = 0\n!", ""},
      {"byte order mark", "\xEF\xBB\xBFx = 1, y = 1\no!", "O"},
  });
}

TEST(ReadPattern, PlaintextMeansTheseCells) {
  ExpectReads({
      {"glider with name", "!Name: Glider\n!A comment\n.O.\n..O\nOOO\n", ".O.\n..O\nOOO", "Glider"},
      {"unequal rows padded with dead cells", "O\n.O.O\nOO", "O...\n.O.O\nOO.."},
      {"asterisks are live", "*.*", "O.O"},
      {"blank lines inside are dead rows, outside ignored", "\n\nO\n\nO\n\n", "O\n.\nO"},
      {"CR LF line ends", "!Name: Pair\r\nOO\r\n", "OO", "Pair"},
      {"indentation and trailing spaces dropped", "  .O  \n  O.\t\n", ".O\nO."},
  });
}

TEST(ReadPattern, Life106MeansTheseCells) {
  ExpectReads({
      {"glider around a negative origin", "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", ".O.\n..O\nOOO"},
      {"CR LF, repeated cells and a comment", "#Life 1.06\r\n#D two cells\r\n5 5\r\n5 5\r\n6 5\r\n", "OO"},
      {"far from the origin", "#Life 1.06\n-1000000 7\n-999998 7\n", "O.O"},
      {"signs and spacing", "#Life 1.06\n  +2\t-3 \n0 -3\n", "O.O"},
      {"no cells", "#Life 1.06\n", ""},
  });
}

TEST(DetectPatternFormat, LooksAtTheFirstLines) {
  const struct {
    std::string text;
    PatternFormat format;
  } cases[] = {
      {"#N Glider\n#C x\nx = 3, y = 3\nbo$2bo$3o!", PatternFormat::Rle},
      {"\n\nx=1,y=1\no!", PatternFormat::Rle},
      {"!Name: Glider\n.O.", PatternFormat::Plaintext},
      {"OO.\n.OO", PatternFormat::Plaintext},
      {"#Life 1.06\n0 0", PatternFormat::Life106},
      {"[M2] (from somewhere)\n.*$\n", PatternFormat::Macrocell},
      {"\xEF\xBB\xBF[M2]\n", PatternFormat::Macrocell},
      {"\n[M2]\n", PatternFormat::Unknown},
      {"#C x\n#Life 1.06\n0 0", PatternFormat::Unknown},
      {"#C comment\n.O.", PatternFormat::Unknown},
      {"0 0 51 0 \r\n", PatternFormat::Unknown},
      {"bo$2bo$3o!", PatternFormat::Unknown},
      {"Hello there!", PatternFormat::Unknown},
      {"", PatternFormat::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DetectPatternFormat(c.text), c.format);
  }
}

TEST(ReadPattern, BadInputSaysWhereAndWhat) {
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {"x = 3, y = 3\nbo$2bo$3q%!",
       "line 2, column 10: expected a run count, a cell letter (b, o, A to X), '$' or '!', found '%'"},
      {"x = 3\nooo!", "line 1: expected the header \"x = <columns>, y = <rows>\""},
      {"x = , y = 2\no!", "line 1, column 5: expected the number of columns after \"x =\""},
      {"x = 1 y = 1\no!", "line 1, column 7: expected ',' between header entries, found 'y'"},
      {"x = 1, y = 1\n99999999999o!", "line 2, column 10: the run count is too large"},
      {"x = 1, y = 99999999999\no!", "line 1, column 12: the number of rows is too large"},
      {"x = 1, y = 1\n0o!", "line 2, column 2: a run count must be at least 1"},
      {"x = 1, y = 1\no2!", "line 2, column 3: expected a cell letter or '$' after the run count, found '!'"},
      {"x = 1, y = 1\no3", "line 2: the text ends after a run count, where a cell letter was expected"},
      {"x = 1, y = 1\no\xC2\xA0!",
       "line 2, column 2: expected a run count, a cell letter (b, o, A to X), '$' or '!', found byte 0xC2"},
      {"!Name: a\n.O.\n.X.", "line 3, column 2: expected '.', 'O' or '*', found 'X'"},
      {"#Life 1.06\n1 2\n3\n", "line 3, column 2: expected two whole numbers \"x y\", found the end of the line"},
      {"#Life 1.06\n1-2\n", "line 2, column 2: expected a space between x and y, found '-'"},
      {"#Life 1.06\n1 2 3\n", "line 2, column 5: expected the end of the line after \"x y\", found '3'"},
      {"#Life 1.06\n12345678901 0", "line 2, column 1: the coordinate is too large"},
      {"", "the text is empty"},
      {" \r\n\n", "the text is empty"},
      {"Hello there!",
       "this is not a pattern: expected an RLE header \"x = <columns>, y = <rows>\" (after any # lines), "
       "plaintext rows of '.' and 'O', \"#Life 1.06\", \"#Life 1.05\", \"#MCell\" or \"[M2]\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PatternRead read = ReadPattern(c.text, 192, 108);
    EXPECT_FALSE(read.pattern);
    EXPECT_EQ(read.problem, c.problem);
  }
}

// Sizes far beyond the grid are measured, not stored: these few bytes would
// otherwise ask for gigabytes.
TEST(ReadPattern, RefusesAPatternLargerThanTheGrid) {
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {"x = 320, y = 200\no!", "the pattern is 320 \u00D7 200 cells; the grid is 192 \u00D7 108"},
      {"x = 1, y = 1\n193o!", "the pattern is 193 \u00D7 1 cells; the grid is 192 \u00D7 108"},
      {"x=1,y=1\n999999999o!", "the pattern is 999999999 \u00D7 1 cells; the grid is 192 \u00D7 108"},
      {"x=1,y=1\n999999999$o!", "the pattern is 1 \u00D7 1000000000 cells; the grid is 192 \u00D7 108"},
      {"x=1,y=1\n999999999b999999999b999999999bo!",
       "the pattern is 2999999998 \u00D7 1 cells; the grid is 192 \u00D7 108"},
      {std::string(200, '.') + "O", "the pattern is 201 \u00D7 1 cells; the grid is 192 \u00D7 108"},
      {"#Life 1.06\n-500 0\n500 0", "the pattern is 1001 \u00D7 1 cells; the grid is 192 \u00D7 108"},
      {"#Life 1.06\n0 999999999\n0 -999999999", "the pattern is 1 \u00D7 1999999999 cells; the grid is 192 \u00D7 108"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const PatternRead read = ReadPattern(c.text, 192, 108);
    EXPECT_FALSE(read.pattern);
    EXPECT_EQ(read.problem, c.problem);
  }
  // Exactly the grid's size fits.
  EXPECT_TRUE(ReadPattern("x = 192, y = 108\n192o107$192o!", 192, 108).pattern);
}

// A layer holding the given picture at (left, top) on a dead ground.
std::unique_ptr<Layer> LayerWith(const std::vector<std::string>& rows, int left, int top, std::int32_t alive) {
  auto layer = std::make_unique<Layer>(40, 30);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] == 'O') (*layer)[left + static_cast<int>(x)][top + static_cast<int>(y)] = alive;
    }
  }
  return layer;
}

TEST(FormatPatternRle, WritesTheLiveCellsCroppedWithNameGenerationAndRule) {
  const struct {
    const char* label;
    std::vector<std::string> rows;
    std::string name;
    std::string rule;
    std::string expected;
  } cases[] = {
      {"glider", {".O.", "..O", "OOO"}, "Glider", "B3/S23",
       "#N Glider\n#C Generation 7\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n"},
      {"empty rows become a counted $, dead row ends are dropped",
       {"OO...", ".....", ".....", "...OO"}, "Two blocks", "B36/S23",
       "#N Two blocks\n#C Generation 7\nx = 5, y = 4, rule = B36/S23\n2o3$3b2o!\n"},
      {"no name, no cells", {}, "", "B3/S23", "#C Generation 7\nx = 0, y = 0, rule = B3/S23\n!\n"},
      {"a name on one line", {"O"}, "two\r\nlines", "B3/S23",
       "#N two  lines\n#C Generation 7\nx = 1, y = 1, rule = B3/S23\no!\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto layer = LayerWith(c.rows, 4, 9, 51);
    (*layer)[0][0] = 50;  // fading cells are not part of a pattern
    (*layer)[30][20] = 1;
    EXPECT_EQ(FormatPatternRle(*layer, 40, 30, 51, c.name, 7, c.rule), c.expected);
  }
}

// A large world's text reaches the sink in pieces of bounded size, never
// whole, and the writing stops at the first piece the sink refuses.
TEST(WritePatternRle, HandsOverBoundedPiecesAndStopsWhenRefused) {
  const int side = 2048;
  auto layer = std::make_unique<Layer>(side, side);
  std::mt19937 random(5);
  for (int x = 0; x < side; ++x) {
    for (int y = 0; y < side; ++y) (*layer)[x][y] = (random() & 1) != 0 ? 51 : 0;
  }
  std::string joined;
  std::size_t pieces = 0;
  std::size_t largest = 0;
  ASSERT_TRUE(WritePatternRle(*layer, side, side, 51, "soup", 0, "B3/S23", [&](std::string_view piece) {
    ++pieces;
    largest = std::max(largest, piece.size());
    joined += piece;
    return true;
  }));
  EXPECT_GT(pieces, 10u);
  EXPECT_LE(largest, joined.size() / 10);
  EXPECT_EQ(joined, FormatPatternRle(*layer, side, side, 51, "soup", 0, "B3/S23"));

  std::size_t offered = 0;
  EXPECT_FALSE(WritePatternRle(*layer, side, side, 51, "soup", 0, "B3/S23", [&](std::string_view) {
    ++offered;
    return offered < 3;
  }));
  EXPECT_EQ(offered, 3u);
}

// Writing a world and reading the text back gives its live cells, on worlds
// from a single cell to the largest grid, with fading cells mixed in.
TEST(FormatPatternRle, ReadsBackAsTheSameLiveCells) {
  const struct {
    int columns;
    int rows;
    double liveShare;
  } sizes[] = {{1, 1, 1.0}, {3, 5, 0.5}, {70, 3, 0.9}, {150, 100, 0.3}, {192, 108, 0.05}, {200, 150, 0.5}, {1031, 257, 0.5}};
  std::mt19937 random(12);
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.columns) + " x " + std::to_string(size.rows));
    const std::int32_t alive = 51;
    auto layer = std::make_unique<Layer>(size.columns, size.rows);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::uniform_int_distribution<std::int32_t> fading(1, 50);
    for (int x = 0; x < size.columns; ++x) {
      for (int y = 0; y < size.rows; ++y) {
        const double draw = share(random);
        (*layer)[x][y] = draw < size.liveShare ? alive : (draw < 0.5 + size.liveShare / 2 ? fading(random) : 0);
      }
    }
    const std::string text = FormatPatternRle(*layer, size.columns, size.rows, alive, "Random", 3, "B3/S23");
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      EXPECT_LE(end - start, 70u) << text.substr(start, end - start);
      start = end + 1;
    }
    EXPECT_TRUE(text.ends_with("!\n"));

    const PatternRead read = ReadPattern(text, size.columns, size.rows);
    ASSERT_TRUE(read.pattern) << read.problem;
    const Pattern& pattern = *read.pattern;
    EXPECT_EQ(pattern.Name, "Random");
    EXPECT_EQ(pattern.Rule, "B3/S23");
    // The pattern starts at the first live column and row.
    int left = size.columns;
    int top = size.rows;
    int live = 0;
    for (int x = 0; x < size.columns; ++x) {
      for (int y = 0; y < size.rows; ++y) {
        if ((*layer)[x][y] != alive) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        ++live;
      }
    }
    EXPECT_EQ(pattern.LiveCount(), live);
    for (int y = 0; y < pattern.Height; ++y) {
      for (int x = 0; x < pattern.Width; ++x) {
        ASSERT_EQ(pattern.Rows[y][x] == 'O', (*layer)[left + x][top + y] == alive) << x << ", " << y;
      }
    }
  }
}

// A selection is written at its own size, dead edges included, so it reads
// back as the same rectangle and lands where it was cut from.
TEST(FormatRowsRle, WritesTheRowsAtTheirFullSizeAndReadsBackTheSame) {
  const struct {
    const char* label;
    std::vector<std::string> rows;
    std::string body;
  } cases[] = {
      {"glider", {".O.", "..O", "OOO"}, "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n"},
      {"dead edges all round", {".....", "..O..", "....."}, "x = 5, y = 3, rule = B3/S23\n$2bo!\n"},
      {"nothing alive", {"...", "..."}, "x = 3, y = 2, rule = B3/S23\n!\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string text = FormatRowsRle(c.rows, "Cut", 0, "B3/S23");
    EXPECT_EQ(text, "#N Cut\n#C Generation 0\n" + c.body);
    const PatternRead read = ReadPattern(text, kMaxColumns, kMaxRows);
    ASSERT_TRUE(read.pattern) << read.problem;
    EXPECT_EQ(read.pattern->Rows, c.rows);
  }
}

}  // namespace
}  // namespace life
