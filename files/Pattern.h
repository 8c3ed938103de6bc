#pragma once
// Life patterns as people share them: run-length encoded (RLE), plaintext
// (.cells), Life 1.06 and 1.05, MCell, and macrocell files of huge patterns,
// told apart by their content rather than the file name. Pure C++.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace life {

struct Pattern {
  int Width = 0;
  int Height = 0;
  // Height rows of Width cells, top first: 'O' live, '.' dead, the
  // spelling of the creature catalogue, so placing shares its stamp; the
  // other states of patterns with more as CellSpelling.h spells them.
  std::vector<std::string> Rows;
  std::string Name;  // from #N or !Name:, empty when the text gives none
  std::string Rule;  // the RLE header's rule as written, empty when none
  // Read from a LifeHistory pattern: Rule says B3/S23, and history cells
  // are among the rows.
  bool LifeHistory = false;

  int LiveCount() const;
};

struct PatternRead {
  std::optional<Pattern> pattern;  // set when the text is a pattern that fits
  std::string problem;             // otherwise what is wrong, for the user
};

enum class PatternFormat { Rle, Plaintext, Life106, Life105, Macrocell, Mcell, Unknown };

// Looks at the first lines only (of the inflated text, for gzip data): "[M2]" (macrocell), "#Life 1.06",
// "#Life 1.05" or "#MCell", an RLE header "x = ..." after any # lines, or plaintext rows and ! comments.
PatternFormat DetectPatternFormat(std::string_view text);

// Reads a pattern (gzip-compressed or not) that must fit in maxColumns x maxRows cells. Runs and
// coordinates are checked against that size before anything is stored, so
// memory stays bounded by the grid whatever the text claims. Problems name
// the line (and column) and what was expected there; one too large names
// `room` as what maxColumns x maxRows is.
PatternRead ReadPattern(std::string_view text, int maxColumns, int maxRows, std::string_view room = "the grid");

}  // namespace life
