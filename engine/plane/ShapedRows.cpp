#include "engine/plane/ShapedRows.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace life {

namespace {

constexpr int kSide = kPlaneTileSide;
constexpr int kTop = kSide - 1;
using Block = std::array<const TileRows*, 9>;
// Two rows at a time in one register (SSE2, which every x86-64 processor has).
using Bits = std::uint64_t __attribute__((vector_size(16)));

// Rows first - 1 .. last + 2 of the middle column of tiles at index row + 1:
// each row's cells and, at the same bits, each cell's west and east
// neighbours; the row after 64 is dead, read only for the second of a last pair.
struct Rows {
  std::array<std::uint64_t, kSide + 4> west, middle, east;

  void Fill(const Block& block, int first, int last) {
    for (int row = first - 1; row <= last + 2; ++row) {
      std::uint64_t self = 0, westTile = 0, eastTile = 0;
      if (row < 0) {
        self = (*block[1])[kTop], westTile = (*block[0])[kTop], eastTile = (*block[2])[kTop];
      } else if (row > kTop) {
        if (row == kSide) self = (*block[7])[0], westTile = (*block[6])[0], eastTile = (*block[8])[0];
      } else {
        self = (*block[4])[row], westTile = (*block[3])[row], eastTile = (*block[5])[row];
      }
      west[row + 1] = (self << 1) | (westTile >> kTop);
      middle[row + 1] = self;
      east[row + 1] = (self >> 1) | (eastTile << kTop);
    }
  }
};

// Rows `index` - 1 and `index` of `rows`, as two lanes.
Bits PairAt(const std::array<std::uint64_t, kSide + 4>& rows, int index) {
  Bits pair;
  std::memcpy(&pair, rows.data() + index, sizeof pair);
  return pair;
}

// Two rows of cells, and each cell's west and east neighbours.
struct Row {
  Bits west;
  Bits middle;
  Bits east;
};

void FullAdd(Bits a, Bits b, Bits c, Bits& sum, Bits& carry) {
  const Bits ab = a ^ b;
  sum = ab ^ c;
  carry = (a & b) | (ab & c);
}

// Each cell's count of live neighbours in bit planes.
struct Counts {
  Bits ones, twos, fours, eights;

  Bits Equal(int n) const {
    return ((n & 1) ? ones : ~ones) & ((n & 2) ? twos : ~twos) & ((n & 4) ? fours : ~fours) &
           ((n & 8) ? eights : ~eights);
  }
  // The cells whose count is one of the set bits of `counts`.
  Bits Among(std::uint16_t counts) const {
    Bits cells{0, 0};
    for (; counts != 0; counts &= static_cast<std::uint16_t>(counts - 1)) cells |= Equal(std::countr_zero(counts));
    return cells;
  }
};

Counts MooreCounts(const Row& above, const Row& here, const Row& below) {
  Bits aboveSum, aboveCarry, belowSum, belowCarry;
  FullAdd(above.west, above.middle, above.east, aboveSum, aboveCarry);
  FullAdd(below.west, below.middle, below.east, belowSum, belowCarry);
  const Bits sideSum = here.west ^ here.east;
  const Bits sideCarry = here.west & here.east;
  Bits ones, carryOnes, twosPart, foursPart;
  FullAdd(aboveSum, belowSum, sideSum, ones, carryOnes);
  FullAdd(aboveCarry, belowCarry, sideCarry, twosPart, foursPart);
  const Bits foursCarry = twosPart & carryOnes;
  return {ones, twosPart ^ carryOnes, foursPart ^ foursCarry, foursPart & foursCarry};
}

// Six of the eight: not the top-right and bottom-left corners.
Counts HexagonalCounts(const Row& above, const Row& here, const Row& below) {
  Bits sum1, carry1, sum2, carry2;
  FullAdd(above.west, above.middle, here.west, sum1, carry1);
  FullAdd(here.east, below.middle, below.east, sum2, carry2);
  const Bits carryOnes = sum1 & sum2;
  return {sum1 ^ sum2, carry1 ^ carry2 ^ carryOnes, (carry1 & carry2) | (carryOnes & (carry1 ^ carry2)), Bits{0, 0}};
}

// The four sharing an edge.
Counts VonNeumannCounts(const Row& above, const Row& here, const Row& below) {
  Bits sum, carry;
  FullAdd(above.middle, here.west, here.east, sum, carry);
  const Bits carryOnes = sum & below.middle;
  return {sum ^ below.middle, carry ^ carryOnes, carry & carryOnes, Bits{0, 0}};
}

// The sixteen patterns of four cells, each as the cells showing it.
std::array<Bits, 16> Patterns(Bits c0, Bits c1, Bits c2, Bits c3) {
  const Bits low[4] = {~c0 & ~c1, c0 & ~c1, ~c0 & c1, c0 & c1};
  const Bits high[4] = {~c2 & ~c3, c2 & ~c3, ~c2 & c3, c2 & c3};
  std::array<Bits, 16> patterns;
  for (int k = 0; k < 16; ++k) patterns[k] = low[k & 3] & high[k >> 2];
  return patterns;
}

}  // namespace

ShapedRows::Matches ShapedRows::MatchesOf(const NeighbourhoodMasks& added, const NeighbourhoodMasks& dropped) {
  Matches matches;
  const auto list = [](const NeighbourhoodMasks& masks, std::vector<Match>& into) {
    for (int edges = 0; edges < 16; ++edges) {
      const std::uint16_t corners = masks[static_cast<std::size_t>(edges)];
      if (corners != 0) into.push_back({static_cast<std::uint8_t>(edges), corners});
    }
  };
  list(added, matches.added);
  list(dropped, matches.dropped);
  return matches;
}

ShapedRows::ShapedRows(const PassRule& rule)
    : rule_(rule),
      births_(MatchesOf(rule.birthAdded, rule.birthDropped)),
      survivals_(MatchesOf(rule.survivalAdded, rule.survivalDropped)) {}

LiveSummary ShapedRows::Next(const Block& block, int first, int last, TileRows& next) const {
  if (first > last) {
    next.fill(0);
    return {};
  }
  std::fill(next.begin(), next.begin() + first, 0);
  std::fill(next.begin() + last + 1, next.end(), 0);
  const auto matching = [](const std::vector<Match>& matches, const std::array<Bits, 16>& edges,
                           const std::array<Bits, 16>& corners) {
    Bits cells{0, 0};
    for (const Match& match : matches) {
      Bits these{0, 0};
      for (std::uint16_t k = match.corners; k != 0; k &= static_cast<std::uint16_t>(k - 1)) {
        these |= corners[static_cast<std::size_t>(std::countr_zero(k))];
      }
      cells |= edges[match.edges] & these;
    }
    return cells;
  };
  Rows rows;
  rows.Fill(block, first, last);
  LiveSummaryBuilder summary;
  for (int row = first; row <= last; row += 2) {
    const Row above{PairAt(rows.west, row), PairAt(rows.middle, row), PairAt(rows.east, row)};
    const Row here{PairAt(rows.west, row + 1), PairAt(rows.middle, row + 1), PairAt(rows.east, row + 1)};
    const Row below{PairAt(rows.west, row + 2), PairAt(rows.middle, row + 2), PairAt(rows.east, row + 2)};
    Bits after{0, 0};
    // Nothing live around: nothing born (no rule with B0 runs here).
    const Bits around = above.west | above.east | here.west | here.east | below.west | below.east;
    if ((around[0] | around[1]) != 0) {
      const Counts counts = rule_.neighbourhood == Neighbourhood::kHexagonal    ? HexagonalCounts(above, here, below)
                            : rule_.neighbourhood == Neighbourhood::kVonNeumann ? VonNeumannCounts(above, here, below)
                                                                                 : MooreCounts(above, here, below);
      Bits born = counts.Among(rule_.birth);
      Bits kept = counts.Among(rule_.survival);
      if (rule_.lettered) {
        const auto edges = Patterns(above.middle, here.west, here.east, below.middle);
        const auto corners = Patterns(above.west, above.east, below.west, below.east);
        born = (born | matching(births_.added, edges, corners)) & ~matching(births_.dropped, edges, corners);
        kept = (kept | matching(survivals_.added, edges, corners)) & ~matching(survivals_.dropped, edges, corners);
      }
      after = (here.middle & kept) | (~here.middle & born);
    }
    next[row] = after[0];
    summary.Add(row, rows.middle[row + 1], after[0]);
    if (row + 1 > last) break;
    next[row + 1] = after[1];
    summary.Add(row + 1, rows.middle[row + 2], after[1]);
  }
  return summary.Finish(next);
}

}  // namespace life
