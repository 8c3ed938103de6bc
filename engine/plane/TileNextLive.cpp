#include "engine/plane/TileNextLive.h"

#include <algorithm>
#include <bit>

namespace life {

namespace {

constexpr int kSide = kPlaneTileSide;
constexpr int kTop = kSide - 1;

// One row of cells and, at the same bits, each cell's west and east neighbours.
struct Row {
  std::uint64_t west;
  std::uint64_t middle;
  std::uint64_t east;
};

inline Row RowOf(std::uint64_t self, std::uint64_t westTile, std::uint64_t eastTile) {
  return {(self << 1) | (westTile >> kTop), self, (self >> 1) | (eastTile << kTop)};
}

// Row -1 .. 64 of the middle tile, reaching into the tiles above and below.
inline Row RowAt(const TileNextLive::Block& block, int row) {
  if (row < 0) return RowOf((*block[1])[kTop], (*block[0])[kTop], (*block[2])[kTop]);
  if (row > kTop) return RowOf((*block[7])[0], (*block[6])[0], (*block[8])[0]);
  return RowOf((*block[4])[row], (*block[3])[row], (*block[5])[row]);
}

// No live cell among the nine around any cell of the row (west and east
// between them hold every cell).
inline bool Quiet(const Row& above, const Row& here, const Row& below) {
  return (above.west | above.east | here.west | here.east | below.west | below.east) == 0;
}

// Rows first .. last, each row's new cells from rule(the three rows around).
template <typename RowRule>
LiveSummary NextRows(const TileNextLive::Block& block, int first, int last, TileRows& next, RowRule rule) {
  LiveSummaryBuilder summary;
  Row above = RowAt(block, first - 1);
  Row here = RowAt(block, first);
  for (int row = first; row <= last; ++row) {
    const Row below = RowAt(block, row + 1);
    // Nothing live around: nothing born (no rule with B0 runs here).
    const std::uint64_t after = Quiet(above, here, below) ? 0 : rule(above, here, below);
    next[row] = after;
    summary.Add(row, here.middle, after);
    above = here;
    here = below;
  }
  return summary.Finish(next);
}

}  // namespace

std::optional<Rule> CountsRuleOf(const NeighbourhoodTable& table) {
  Rule rule;
  std::array<int, 18> seen{};  // 0 unseen, 1 dead, 2 alive; by middle cell and count
  for (unsigned index = 0; index < static_cast<unsigned>(kNeighbourhoods); ++index) {
    const bool middle = ((index >> kMiddleBit) & 1u) != 0;
    const int count = std::popcount(index & ~(1u << kMiddleBit));
    const int outcome = table.Alive(index) ? 2 : 1;
    int& slot = seen[(middle ? 9 : 0) + count];
    if (slot != 0 && slot != outcome) return std::nullopt;
    slot = outcome;
    if (outcome == 2) (middle ? rule.survival : rule.birth) |= static_cast<std::uint16_t>(1u << count);
  }
  return rule;
}

TileNextLive::TileNextLive(const NeighbourhoodTable& table, bool lookUpOnly, const PlaneKernel& kernel)
    : table_(table), kernel_(&kernel) {
  if (const std::optional<Rule> counts = lookUpOnly ? std::nullopt : CountsRuleOf(table)) {
    counts_ = CountRule{counts->birth, counts->survival, *counts == kConwayRule};
  } else if (!lookUpOnly) {
    shaped_.emplace(PassRuleOfTable(table), kernel);
  }
}

LiveSummary TileNextLive::Next(const Block& block, int first, int last, TileRows& next) const {
  if (first > last) {
    next.fill(0);
    return {};
  }
  if (counts_) return kernel_->nextLive(block, first, last, next, *counts_);
  if (shaped_) return shaped_->Next(block, first, last, next);
  std::fill(next.begin(), next.begin() + first, 0);
  std::fill(next.begin() + last + 1, next.end(), 0);
  return NextRows(block, first, last, next, [this](const Row& above, const Row& here, const Row& below) {
    const Row rows[3] = {above, here, below};
    std::uint64_t result = 0;
    for (int x = 0; x < kSide; ++x) {
      unsigned index = 0;
      for (int band = 0; band < 3; ++band) {
        index |= static_cast<unsigned>((rows[band].west >> x) & 1u) << (3 * band);
        index |= static_cast<unsigned>((rows[band].middle >> x) & 1u) << (3 * band + 1);
        index |= static_cast<unsigned>((rows[band].east >> x) & 1u) << (3 * band + 2);
      }
      if (table_.Alive(index)) result |= std::uint64_t{1} << x;
    }
    return result;
  });
}

}  // namespace life
