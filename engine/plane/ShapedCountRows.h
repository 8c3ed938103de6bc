#pragma once
// The next live rows of one tile under a rule beyond B/S counts of the
// eight neighbours (ShapedRule.h), four rows at a time, with the B/S rows'
// loads and summary (CountRows.h). Included only by the builds of the
// plane's kernels, each with its own instruction set: an unnamed
// namespace, no shared library code.

#include <array>
#include <bit>
#include <vector>

#include "engine/plane/CountRows.h"
#include "engine/plane/ShapedRule.h"

namespace life {
namespace {

// Each cell's count of live neighbours in bit planes.
struct ShapedCounts {
  Rows4 ones, twos, fours, eights;

  [[gnu::always_inline]] Rows4 Equal(int n) const {
    return ((n & 1) ? ones : ~ones) & ((n & 2) ? twos : ~twos) & ((n & 4) ? fours : ~fours) &
           ((n & 8) ? eights : ~eights);
  }
  // The cells whose count is one of the set bits of `counts`.
  [[gnu::always_inline]] Rows4 Among(std::uint16_t counts) const {
    Rows4 cells{};
    for (; counts != 0; counts &= static_cast<std::uint16_t>(counts - 1)) cells |= Equal(std::countr_zero(counts));
    return cells;
  }
};

[[gnu::always_inline]] inline ShapedCounts MooreShapedCounts(const RowAndSides& above, const RowAndSides& here,
                                                             const RowAndSides& below) {
  const NeighbourCounts counts = CountNeighbours(above, here, below);
  return {counts.ones, counts.twos, counts.Fours(), counts.Eights()};
}

// Six of the eight: not the top-right and bottom-left corners.
[[gnu::always_inline]] inline ShapedCounts HexagonalShapedCounts(const RowAndSides& above, const RowAndSides& here,
                                                                 const RowAndSides& below) {
  Rows4 sum1, carry1, sum2, carry2;
  AddThree(above.west, above.middle, here.west, sum1, carry1);
  AddThree(here.east, below.middle, below.east, sum2, carry2);
  const Rows4 carryOnes = sum1 & sum2;
  return {sum1 ^ sum2, carry1 ^ carry2 ^ carryOnes, (carry1 & carry2) | (carryOnes & (carry1 ^ carry2)), Rows4{}};
}

// The four sharing an edge.
[[gnu::always_inline]] inline ShapedCounts VonNeumannShapedCounts(const RowAndSides& above, const RowAndSides& here,
                                                                  const RowAndSides& below) {
  Rows4 sum, carry;
  AddThree(above.middle, here.west, here.east, sum, carry);
  const Rows4 carryOnes = sum & below.middle;
  return {sum ^ below.middle, carry ^ carryOnes, carry & carryOnes, Rows4{}};
}

// The sixteen patterns of four cells, each as the cells showing it.
[[gnu::always_inline]] inline std::array<Rows4, 16> Patterns(Rows4 c0, Rows4 c1, Rows4 c2, Rows4 c3) {
  const Rows4 low[4] = {~c0 & ~c1, c0 & ~c1, ~c0 & c1, c0 & c1};
  const Rows4 high[4] = {~c2 & ~c3, c2 & ~c3, ~c2 & c3, c2 & c3};
  std::array<Rows4, 16> patterns;
  for (int k = 0; k < 16; ++k) patterns[k] = low[k & 3] & high[k >> 2];
  return patterns;
}

[[gnu::always_inline]] inline Rows4 Matching(const std::vector<NeighbourhoodMatch>& matches,
                                             const std::array<Rows4, 16>& edges,
                                             const std::array<Rows4, 16>& corners) {
  Rows4 cells{};
  for (const NeighbourhoodMatch& match : matches) {
    Rows4 these{};
    for (std::uint16_t k = match.corners; k != 0; k &= static_cast<std::uint16_t>(k - 1)) {
      these |= corners[static_cast<std::size_t>(std::countr_zero(k))];
    }
    cells |= edges[match.edges] & these;
  }
  return cells;
}

template <Neighbourhood kNeighbourhood, bool kLettered>
[[gnu::always_inline]] inline Rows4 ShapedNext(const ShapedRule& rule, const RowAndSides& above,
                                               const RowAndSides& here, const RowAndSides& below) {
  // Nothing live around: nothing born (no rule with B0 runs here).
  if (!AnyBits(above.west | above.east | here.west | here.east | below.west | below.east)) return Rows4{};
  const ShapedCounts counts = kNeighbourhood == Neighbourhood::kHexagonal    ? HexagonalShapedCounts(above, here, below)
                              : kNeighbourhood == Neighbourhood::kVonNeumann ? VonNeumannShapedCounts(above, here, below)
                                                                             : MooreShapedCounts(above, here, below);
  Rows4 born = counts.Among(rule.birth);
  Rows4 kept = counts.Among(rule.survival);
  if constexpr (kLettered) {
    const auto edges = Patterns(above.middle, here.west, here.east, below.middle);
    const auto corners = Patterns(above.west, above.east, below.west, below.east);
    born = (born | Matching(rule.birthsAdded, edges, corners)) & ~Matching(rule.birthsDropped, edges, corners);
    kept = (kept | Matching(rule.survivalsAdded, edges, corners)) & ~Matching(rule.survivalsDropped, edges, corners);
  }
  return (here.middle & kept) | (~here.middle & born);
}

// Rows first .. last, in whole steps of four: the rows added at either end
// have no live cell near and come out dead, as the others outside.
template <bool kWest, bool kEast, Neighbourhood kNeighbourhood, bool kLettered>
LiveSummary ShapedRowsOf(const ShapedRule& rule, const TileBlock& block, int first, int last, TileRows& next) {
  const TileColumn west{block[0], block[3], block[6]};
  const TileColumn middle{block[1], block[4], block[7]};
  const TileColumn east{block[2], block[5], block[8]};
  const int begin = first & ~(kRowsPerStep - 1);
  const int end = (last | (kRowsPerStep - 1)) + 1;
  std::fill(next.begin(), next.begin() + begin, 0);
  std::fill(next.begin() + end, next.end(), 0);
  SummaryOfRows summary;
  for (int start = begin; start < end; start += kRowsPerStep) {
    const RowsAround rows(middle, start);
    RowsAround westRows = rows;
    RowsAround eastRows = rows;
    if constexpr (kWest) westRows = RowsAround(west, start);
    if constexpr (kEast) eastRows = RowsAround(east, start);
    const Rows4 after = ShapedNext<kNeighbourhood, kLettered>(
        rule, WithSides<kWest, kEast>(rows.above, westRows.above, eastRows.above),
        WithSides<kWest, kEast>(rows.here, westRows.here, eastRows.here),
        WithSides<kWest, kEast>(rows.below, westRows.below, eastRows.below));
    std::memcpy(next.data() + start, &after, sizeof after);
    summary.Add(start, rows.here, after);
  }
  return summary.Finish(next);
}

template <Neighbourhood kNeighbourhood, bool kLettered>
LiveSummary ShapedRowsOfBlock(const ShapedRule& rule, const TileBlock& block, int first, int last, TileRows& next) {
  const TileRows* empty = &EmptyTileRows();
  const bool west = block[0] != empty || block[3] != empty || block[6] != empty;
  const bool east = block[2] != empty || block[5] != empty || block[8] != empty;
  if (west && east) return ShapedRowsOf<true, true, kNeighbourhood, kLettered>(rule, block, first, last, next);
  if (west) return ShapedRowsOf<true, false, kNeighbourhood, kLettered>(rule, block, first, last, next);
  if (east) return ShapedRowsOf<false, true, kNeighbourhood, kLettered>(rule, block, first, last, next);
  return ShapedRowsOf<false, false, kNeighbourhood, kLettered>(rule, block, first, last, next);
}

LiveSummary NextShapedRows(const ShapedRule& rule, const TileBlock& block, int first, int last, TileRows& next) {
  if (first > last) {
    next.fill(0);
    return {};
  }
  switch (rule.neighbourhood) {
    case Neighbourhood::kHexagonal:
      return ShapedRowsOfBlock<Neighbourhood::kHexagonal, false>(rule, block, first, last, next);
    case Neighbourhood::kVonNeumann:
      return ShapedRowsOfBlock<Neighbourhood::kVonNeumann, false>(rule, block, first, last, next);
    default:
      return rule.lettered ? ShapedRowsOfBlock<Neighbourhood::kMoore, true>(rule, block, first, last, next)
                           : ShapedRowsOfBlock<Neighbourhood::kMoore, false>(rule, block, first, last, next);
  }
}

}  // namespace
}  // namespace life
