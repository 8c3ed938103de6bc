#pragma once
// The next generation's live cells of one tile, from its own and its eight
// neighbours' live cells, under a rule given as a neighbourhood table. B/S
// rules take the plane's kernels (bit-parallel neighbour counts, rows of 64
// cells at a time; PlaneKernels.h), and any other table is counted bit by
// bit too (ShapedRows), or looked up cell by cell for tests. Pure C++.

#include <optional>

#include "engine/plane/PlaneKernels.h"
#include "engine/plane/PlaneTile.h"
#include "engine/plane/ShapedRows.h"
#include "engine/rules/NeighbourhoodTable.h"
#include "engine/rules/Rule.h"

namespace life {

// The B/S counts a table follows, if it follows any: every neighbourhood
// with the same middle cell and number of live neighbours gives the same.
std::optional<Rule> CountsRuleOf(const NeighbourhoodTable& table);

class TileNextLive {
 public:
  // `lookUpOnly` takes the table path even for a B/S rule (for tests);
  // `kernel` is the build of the counts that runs (for tests and benchmarks).
  explicit TileNextLive(const NeighbourhoodTable& table, bool lookUpOnly = false,
                        const PlaneKernel& kernel = FastestPlaneKernel());

  // The tiles around, row by row from the north-west; EmptyTileRows() for a
  // tile whose live cells do not reach the middle one. Writes the middle
  // tile's next live rows: rows first .. last computed, the others dead
  // (where nothing live is near, as the rule has no B0).
  using Block = TileBlock;
  LiveSummary Next(const Block& block, int first, int last, TileRows& next) const;

 private:
  NeighbourhoodTable table_;
  const PlaneKernel* kernel_;
  std::optional<CountRule> counts_;
  // Any other table: counts in another neighbourhood, or with letters.
  std::optional<ShapedRows> shaped_;
};

}  // namespace life
