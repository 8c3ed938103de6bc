// MCell files: the game and rule they name, a wrap-around board as a
// bounded-grid suffix, the cells of their #L lines in every state, and what
// is refused with the line that holds it; plain and gzip-compressed, for the
// grid and for the plane alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/Pattern.h"
#include "files/SparsePattern.h"
#include "tests/files/GzipText.h"
#include "tests/files/StatePicture.h"

namespace life {
namespace {

using state_picture::Picture;

TEST(McellTest, ReadsTheGameRuleBoardAndCells) {
  const struct {
    const char* label;
    std::string text;
    std::string picture;
    std::string rule;
  } cases[] = {
      {"Life, its rule as S/B", "#MCell 4.20\n#GAME Life\n#RULE 23/3\n#L .A$..A$3A\n", ".O.\n..O\nOOO", "23/3"},
      {"no game and no rule: Conway's Life", "#MCell 4.00\n#L 2A\n", "OO", "23/3"},
      {"Generations with dying states", "#MCell 4.20\n#GAME Generations\n#RULE 345/2/4\n#L .AB3C$2.A\n",
       ".O2333\n..O...", "345/2/4"},
      {"states past X with a to j before them", "#MCell 4.20\n#GAME Generations\n#RULE /2/40\n#L aA.bCX\n", "p.#o",
       "/2/40"},
      {"a rule over several lines", "#MCell 4.20\n#GAME Generations\n#RULE 345/\n#RULE 2/4\n#L A\n", "O", "345/2/4"},
      {"a wrap-around board is a bounded grid", "#MCell 4.20\n#RULE 23/3\n#BOARD 100x80\n#WRAP 1\n#L A\n", "O",
       "23/3:T100,80"},
      {"a board with edges is left out", "#MCell 4.20\n#BOARD 100x80\n#WRAP 0\n#L A\n", "O", "23/3"},
      {"cells run on over #L lines, counts and row ends included",
       "#MCell 4.20\n#D a comment\n#SPEED 0\n#L 2\n#L A2$\n\n#L 3.A\n", "OO..\n....\n...O", "23/3"},
      {"CR LF line ends and a byte order mark", "\xEF\xBB\xBF#MCell 4.20\r\n#GAME life\r\n#L A.A\r\n", "O.O", "23/3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    for (const bool compressed : {false, true}) {
      SCOPED_TRACE(compressed ? "gzip-compressed" : "plain");
      const std::string text = compressed ? GzipText(c.text) : c.text;
      EXPECT_EQ(DetectPatternFormat(text), PatternFormat::Mcell);
      const PatternRead read = ReadPattern(text, 50, 50);
      ASSERT_TRUE(read.pattern) << read.problem;
      EXPECT_EQ(Picture(read.pattern->Rows), c.picture);
      EXPECT_EQ(read.pattern->Rule, c.rule);
      EXPECT_EQ(read.pattern->Name, "");

      const SparsePatternRead sparse = ReadSparsePattern(text);
      ASSERT_TRUE(sparse.pattern) << sparse.problem;
      EXPECT_EQ(sparse.pattern->Format, PatternFormat::Mcell);
      EXPECT_EQ(sparse.pattern->Rule, c.rule);
      std::vector<std::string> rows(read.pattern->Rows.size(), std::string(read.pattern->Width, '.'));
      for (const CellRun& run : sparse.pattern->Runs) {
        for (std::int64_t i = 0; i < run.length; ++i) rows[run.y][run.x + i] = run.cell;
      }
      EXPECT_EQ(Picture(rows), c.picture);
    }
  }
}

TEST(McellTest, RefusesWhatItCannotRunAndSaysWhere) {
  const struct {
    std::string text;
    std::string problem;
    bool onThePlane = true;  // refused for the plane too
  } cases[] = {
      {"#MCell 4.20\n#GAME Weighted Life\n#RULE NW1\n#L A\n",
       "line 2: the game \"Weighted Life\" is not one this viewer runs: it runs Life and Generations"},
      {"#MCell 4.20\n#GAME Generations\n#L A\n", "the Generations game gives no #RULE"},
      {"#MCell 4.20\n#BOARD 100\n#L A\n", "line 2: expected the board's size as \"#BOARD <width>x<height>\""},
      {"#MCell 4.20\n#BOARD 0x5\n#L A\n", "line 2: expected the board's size as \"#BOARD <width>x<height>\""},
      {"#MCell 4.20\n#L A.o\n", "line 2, column 6: expected a run count, '.', a state (A to X, or a to j before one) "
                                "or '$', found 'o'"},
      {"#MCell 4.20\n#L kA\n", "line 2, column 4: expected a run count, '.', a state (A to X, or a to j before one) "
                               "or '$', found 'k'"},
      {"#MCell 4.20\n#L 0A\n", "line 2, column 5: a run count must be at least 1"},
      {"#MCell 4.20\n#L 99999999999A\n", "line 2, column 13: the run count is too large", false},
      {"#MCell 4.20\n#L A3\n", "line 2: the cells end after a run count, where a cell was expected"},
      {"#MCell 4.20\n.A.\n", "line 2: expected a line starting with '#', such as \"#L\" with cells"},
      {"#MCell 4.20\n#L 999999999A\n", "the pattern is 999999999 \u00D7 1 cells; the grid is 50 \u00D7 50", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PatternRead read = ReadPattern(c.text, 50, 50);
    EXPECT_FALSE(read.pattern);
    EXPECT_EQ(read.problem, c.problem);
    if (!c.onThePlane) continue;  // the plane has room for it
    const SparsePatternRead sparse = ReadSparsePattern(c.text);
    EXPECT_FALSE(sparse.pattern);
    EXPECT_EQ(sparse.problem, c.problem);
  }
}

}  // namespace
}  // namespace life
