#pragma once
// The bounded grid a rule string may name after the rule, as pattern files
// write it: "B3/S23:T200,150" is a wrap-around world of 200 x 150 cells,
// ":P30,20" a plane with edges (cells beyond them dead), and a size of 0
// leaves the grid unbounded that way (":T0,68" is a tube). The rule itself
// is read by ReadRule. Pure C++.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/rules/Rule.h"

namespace life {

struct GridSuffix {
  enum class Kind { Torus, Plane };
  Kind kind = Kind::Torus;
  std::int64_t width = 0;   // 0: unbounded across
  std::int64_t height = 0;  // 0: unbounded down
  std::string text;         // as written, ":T200,150"

  bool Bounded() const { return width > 0 && height > 0; }
};

struct RuleAndGrid {
  std::string_view rule;  // the text before any suffix
  std::optional<GridSuffix> grid;
  std::string error;  // a suffix that is not well formed, or names a grid of another kind
  bool otherGrid = false;  // well formed, of another kind (a Klein bottle, ...)

  bool ok() const { return error.empty(); }
};

// Splits "rule:Tw,h" (a single number for a square; T or P in either case)
// into the rule and its grid.
RuleAndGrid SplitGridSuffix(std::string_view text);

// A rule string of any family with the grid it may name: "B3/S23:T200,150",
// "B2n3/S23-q:T64", "/2/3:T100,80". `error` names the part at fault, in the
// rule or in its suffix.
struct RuleWithGrid {
  Rule rule;
  std::optional<GridSuffix> grid;
  std::string error;
  bool otherGrid = false;  // the rule reads, and names a grid of a kind not built

  bool ok() const { return error.empty(); }
};
RuleWithGrid ReadRuleWithGrid(std::string_view text);

// Why a wrap-around world of at most maxColumns x maxRows cannot take the
// grid (a plane with edges, a side left unbounded, a size beyond the
// largest), or nothing when it can.
std::optional<std::string> TorusGridProblem(const GridSuffix& grid, int maxColumns, int maxRows);

}  // namespace life
