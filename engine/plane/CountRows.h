#pragma once
// The next live rows of one tile under a B/S rule, from bit-parallel
// neighbour counts over four rows at a time. Included only by the builds of
// the plane's kernels (PlaneKernels.cpp, PlaneKernelsAvx2.cpp), each with
// its own instruction set: an unnamed namespace, no shared library code.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/plane/PlaneKernels.h"

#if defined(__AVX__)
#include <immintrin.h>
#endif

// Without AVX the 32-byte vectors below travel in two registers; every
// function here is internal to its file, so no other code sees how.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace life {
namespace {

constexpr int kRowsPerStep = 4;
constexpr int kLastRow = kPlaneTileSide - 1;

// Four rows side by side: one register with AVX2, two with SSE2.
using Rows4 = std::uint64_t __attribute__((vector_size(32)));

[[gnu::always_inline]] inline Rows4 LoadRows(const std::uint64_t* from) {
  Rows4 rows;
  std::memcpy(&rows, from, sizeof rows);
  return rows;
}

[[gnu::always_inline]] inline bool AnyBits(Rows4 rows) {
#if defined(__AVX__)
  const __m256i bits = reinterpret_cast<__m256i>(rows);
  return _mm256_testz_si256(bits, bits) == 0;
#else
  return ((rows[0] | rows[1]) | (rows[2] | rows[3])) != 0;
#endif
}

template <typename Bits>
[[gnu::always_inline]] inline void AddThree(Bits a, Bits b, Bits c, Bits& sum, Bits& carry) {
  const Bits ab = a ^ b;
  sum = ab ^ c;
  carry = (a & b) | (ab & c);
}

// A column of three tiles, north to south: rows -1 .. 64 of the middle one.
struct TileColumn {
  const TileRows* north;
  const TileRows* middle;
  const TileRows* south;
};

// Rows start - 1 .. start + 2, start .. start + 3 and start + 1 .. start + 4
// of a column (start a multiple of four), reaching into the tiles above and
// below at the ends.
struct RowsAround {
  Rows4 above, here, below;

  [[gnu::always_inline]] RowsAround(const TileColumn& column, int start) {
    const std::uint64_t* rows = column.middle->data();
    here = LoadRows(rows + start);
    if (start == 0) {
      const Rows4 north = Rows4{} + (*column.north)[kLastRow];
      above = __builtin_shufflevector(north, here, 0, 4, 5, 6);
    } else {
      above = LoadRows(rows + start - 1);
    }
    if (start == kPlaneTileSide - kRowsPerStep) {
      const Rows4 south = Rows4{} + (*column.south)[0];
      below = __builtin_shufflevector(here, south, 1, 2, 3, 4);
    } else {
      below = LoadRows(rows + start + 1);
    }
  }
};

// A row's cells with, at the same bits, their west and east neighbours.
struct RowAndSides {
  Rows4 west, middle, east;
};

// The eight neighbours' count of each cell in bit planes, from the three
// rows around; ones and twos exact, the rest summed up as four or more
// (all Conway's rule needs) or split into fours and eights.
struct NeighbourCounts {
  Rows4 ones, twos, foursPart, foursCarry;

  Rows4 FourOrMore() const { return foursPart | foursCarry; }
  Rows4 Fours() const { return foursPart ^ foursCarry; }
  Rows4 Eights() const { return foursPart & foursCarry; }
  Rows4 Equal(int n) const {
    const Rows4 fours = Fours();
    const Rows4 eights = Eights();
    return ((n & 1) ? ones : ~ones) & ((n & 2) ? twos : ~twos) & ((n & 4) ? fours : ~fours) &
           ((n & 8) ? eights : ~eights);
  }
};

[[gnu::always_inline]] inline NeighbourCounts CountNeighbours(const RowAndSides& above, const RowAndSides& here,
                                                              const RowAndSides& below) {
  Rows4 aboveSum, aboveCarry, belowSum, belowCarry;
  AddThree(above.west, above.middle, above.east, aboveSum, aboveCarry);
  AddThree(below.west, below.middle, below.east, belowSum, belowCarry);
  const Rows4 sideSum = here.west ^ here.east;
  const Rows4 sideCarry = here.west & here.east;
  NeighbourCounts counts;
  Rows4 carryOnes, twosPart;
  AddThree(aboveSum, belowSum, sideSum, counts.ones, carryOnes);
  // Four inputs of weight two.
  AddThree(aboveCarry, belowCarry, sideCarry, twosPart, counts.foursPart);
  counts.twos = twosPart ^ carryOnes;
  counts.foursCarry = twosPart & carryOnes;
  return counts;
}

// Each cell's west and east neighbours: the row shifted, and the bit
// across the tile's edge from the tile beside it, when one reaches in.
template <bool kWest, bool kEast>
[[gnu::always_inline]] inline RowAndSides WithSides(Rows4 middle, Rows4 westTile, Rows4 eastTile) {
  RowAndSides row{middle << 1, middle, middle >> 1};
  if constexpr (kWest) row.west |= westTile >> kLastRow;
  if constexpr (kEast) row.east |= eastTile << kLastRow;
  return row;
}

// What the new rows say about the tile, gathered four rows at a time.
class SummaryOfRows {
 public:
  [[gnu::always_inline]] void Add(int start, Rows4 before, Rows4 after) {
    deaths_ |= before & ~after;
    columns_ |= after;
    if (AnyBits(after)) groups_ |= 1u << (start / kRowsPerStep);
  }

  LiveSummary Finish(const TileRows& next) const {
    LiveSummary summary;
    const std::uint64_t columns = (columns_[0] | columns_[1]) | (columns_[2] | columns_[3]);
    summary.anyLive = columns != 0;
    summary.anyDeath = AnyBits(deaths_);
    summary.edges = EdgesOf(next.front(), next.back(), columns);
    if (groups_ != 0) {
      summary.firstRow = std::countr_zero(groups_) * kRowsPerStep;
      while (next[summary.firstRow] == 0) ++summary.firstRow;
      summary.lastRow = (31 - std::countl_zero(groups_)) * kRowsPerStep + kRowsPerStep - 1;
      while (next[summary.lastRow] == 0) --summary.lastRow;
    }
    return summary;
  }

 private:
  Rows4 deaths_{};
  Rows4 columns_{};
  std::uint32_t groups_ = 0;
};

// Rows first .. last, in whole steps of four: the rows added at either end
// have no live cell near and come out dead, as the others outside.
template <bool kWest, bool kEast, typename NextOf>
LiveSummary CountedRows(const TileBlock& block, int first, int last, TileRows& next, NextOf nextOf) {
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
    const Rows4 after = nextOf(CountNeighbours(WithSides<kWest, kEast>(rows.above, westRows.above, eastRows.above),
                                               WithSides<kWest, kEast>(rows.here, westRows.here, eastRows.here),
                                               WithSides<kWest, kEast>(rows.below, westRows.below, eastRows.below)),
                               rows.here);
    std::memcpy(next.data() + start, &after, sizeof after);
    summary.Add(start, rows.here, after);
  }
  return summary.Finish(next);
}

// The side tiles taken only when one reaches in: most tiles have neither.
template <typename NextOf>
LiveSummary CountedRowsOfBlock(const TileBlock& block, int first, int last, TileRows& next, NextOf nextOf) {
  const TileRows* empty = &EmptyTileRows();
  const bool west = block[0] != empty || block[3] != empty || block[6] != empty;
  const bool east = block[2] != empty || block[5] != empty || block[8] != empty;
  if (west && east) return CountedRows<true, true>(block, first, last, next, nextOf);
  if (west) return CountedRows<true, false>(block, first, last, next, nextOf);
  if (east) return CountedRows<false, true>(block, first, last, next, nextOf);
  return CountedRows<false, false>(block, first, last, next, nextOf);
}

LiveSummary NextLiveRows(const TileBlock& block, int first, int last, TileRows& next, const CountRule& rule) {
  if (first > last) {
    next.fill(0);
    return {};
  }
  if (rule.conway) {
    return CountedRowsOfBlock(block, first, last, next, [](const NeighbourCounts& counts, Rows4 middle) {
      return counts.twos & ~counts.FourOrMore() & (counts.ones | middle);
    });
  }
  return CountedRowsOfBlock(block, first, last, next, [&rule](const NeighbourCounts& counts, Rows4 middle) {
    Rows4 born{};
    Rows4 kept{};
    for (int n = 0; n <= 8; ++n) {
      if ((rule.birth >> n) & 1u) born |= counts.Equal(n);
      if ((rule.survival >> n) & 1u) kept |= counts.Equal(n);
    }
    return (middle & kept) | (~middle & born);
  });
}

}  // namespace
}  // namespace life
