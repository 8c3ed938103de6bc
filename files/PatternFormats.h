#pragma once
// The pattern readers behind ReadPattern, each given text already known to
// be in its format.

#include <cstdint>
#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "files/Pattern.h"
#include "files/PatternCells.h"

namespace life {

// A cell on the unbounded plane.
struct PlanePosition {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool operator==(const PlanePosition&) const = default;
};

// What an RLE text says beside its cells.
struct RleFacts {
  std::string name;
  std::string rule;                       // as written, any bounded-grid suffix included
  std::optional<PlanePosition> position;  // from "#CXRLE Pos=x,y"
  bool lifeHistory = false;               // the rule was LifeHistory, read as B3/S23
};

// How large an RLE's numbers may be, and where positions stop growing.
struct RleLimits {
  std::int64_t largestCount;
  std::int64_t farthest;
};
// For a grid: any grid is far smaller, and sums stay in 64 bits.
inline constexpr RleLimits kGridRleLimits{999'999'999, std::int64_t{1} << 50};
// For the plane: a pattern's box may span nearly 2^64 cells, and its cells
// are placed from its corner with wrap-around, as the plane's coordinates wrap.
inline constexpr RleLimits kPlaneRleLimits{INT64_MAX, INT64_MAX};

// The readers' cells, put into `cells` relative to the pattern's top-left
// corner (Life 1.06 and 1.05: at the coordinates the text gives). Each
// returns a problem, or "" when the text was read whole.
std::string ReadRleCells(std::string_view text, PatternCells& cells, RleFacts& facts,
                         const RleLimits& limits = kGridRleLimits);
std::string ReadPlaintextCells(std::string_view text, PatternCells& cells, std::string& name);
std::string ReadLife106Cells(std::string_view text, PatternCells& cells, std::string& name);
// "#Life 1.05", "#N" (Conway's rule) or "#R s/b" lines, then "#P x y" blocks of '.' and '*' rows.
std::string ReadLife105Cells(std::string_view text, PatternCells& cells, std::string& rule);

// MCell: the rule as its #RULE lines give it (23/3 for Life when they give
// none), with ":Tw,h" added for "#BOARD wxh" and "#WRAP 1"; no name.
std::string ReadMcellCells(std::string_view text, PatternCells& cells, RleFacts& facts,
                           const RleLimits& limits = kGridRleLimits);

// `room` names what maxColumns x maxRows is, for a pattern that does not fit.
PatternRead ReadRle(std::string_view text, int maxColumns, int maxRows, std::string_view room);
PatternRead ReadMcell(std::string_view text, int maxColumns, int maxRows, std::string_view room);
PatternRead ReadPlaintext(std::string_view text, int maxColumns, int maxRows, std::string_view room);
PatternRead ReadLife106(std::string_view text, int maxColumns, int maxRows, std::string_view room);
PatternRead ReadLife105(std::string_view text, int maxColumns, int maxRows, std::string_view room);
// A macrocell file's live cells, the tree's box measured before any is
// placed; `rule` from its #R line.
std::string ReadMacrocellCells(std::string_view text, PatternCells& cells, std::string& rule, std::int64_t mostCells);
PatternRead ReadMacrocellPattern(std::string_view text, int maxColumns, int maxRows, std::string_view room);

}  // namespace life
