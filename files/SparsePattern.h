#pragma once
// A pattern as the unbounded plane takes it: live cells at 64-bit
// positions, however far apart, in any of the formats ReadPattern reads and
// Life 1.05, plain or gzip-compressed. Pure C++.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/patterns/CellSpelling.h"
#include "files/Pattern.h"

namespace life {

// `length` cells from (x, y) to the right, live unless `cell` spells
// another state (CellSpelling.h).
struct CellRun {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t length = 0;
  char cell = kLiveCell;
  bool operator==(const CellRun&) const = default;
};

// More live cells than this are refused: the plane would need gigabytes.
inline constexpr std::int64_t kMostSparseCells = std::int64_t{1} << 28;

struct SparsePattern {
  // Live cells where the pattern puts them: an RLE's top-left cell at its
  // "#CXRLE Pos=" (else at (0, 0)), Life 1.06 and 1.05 cells at their
  // coordinates, plaintext from (0, 0).
  std::vector<CellRun> Runs;
  std::int64_t LiveCells = 0;  // the cells of all runs, whatever their state
  std::string Name;
  std::string Rule;  // as written, any bounded-grid suffix included; empty when none
  bool LifeHistory = false;  // read from LifeHistory: Rule is B3/S23, history cells among the runs
  PatternFormat Format = PatternFormat::Unknown;
};

struct SparsePatternRead {
  std::optional<SparsePattern> pattern;
  std::string problem;  // when there is no pattern: what is wrong, for the user
};

SparsePatternRead ReadSparsePattern(std::string_view bytes, std::int64_t mostCells = kMostSparseCells);

}  // namespace life
