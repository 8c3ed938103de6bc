#pragma once
// The fast generation pass, compiled once per instruction set: Generation.cpp
// includes it with the build's own flags and GenerationAvx2.cpp with -mavx2.
// Everything here sits in an unnamed namespace, so each file keeps its own
// copy; a shared inline copy could let the linker hand the AVX2 code to the
// baseline path. For the same reason the kernel calls no World member
// functions, only reads fields and the arrays' own accessors.

#include <array>
#include <bit>
#include <cstdint>

#include "engine/World.h"

namespace life {
namespace {

// The pass walks the grid column by column, keeping the vertical three-sums
// of three columns in a small ring: each column's sums are computed once and
// used by the column itself and both of its neighbours, and the three sums
// side by side give a cell's 3 x 3 block. The inner loops run over the rows
// of one column with no branches and no wrapping, so the compiler turns them
// into vector code (SSE2 on baseline x86-64, AVX2 in the copy built for it).

// Live cells among rows y - 1, y and y + 1 (wrapped) of a column, for every row y.
using ColumnSums = std::array<std::int32_t, kMaxRows>;

inline std::int32_t IsLive(std::int32_t value, std::int32_t alive) { return value == alive ? 1 : 0; }

void SumColumn(const Column& cells, int rows, std::int32_t alive, ColumnSums& sums) {
  const std::int32_t* __restrict in = cells.data();
  std::int32_t* __restrict out = sums.data();
  for (int y = 1; y < rows - 1; ++y) {
    out[y] = IsLive(in[y - 1], alive) + IsLive(in[y], alive) + IsLive(in[y + 1], alive);
  }
  // The first and last rows wrap (a grid one or two rows high wraps onto the same cells).
  for (const int y : {0, rows - 1}) {
    const int above = y == 0 ? rows - 1 : y - 1;
    const int below = y == rows - 1 ? 0 : y + 1;
    out[y] = IsLive(in[above], alive) + IsLive(in[y], alive) + IsLive(in[below], alive);
  }
}

// Cell rules as whole-word masks (all bits set or none) and bitwise
// selections: with no branches and no narrow bools, a column of cells
// becomes short straight-line vector code (SSE2 has no blend instruction).
inline std::int32_t MaskOf(bool condition) { return -static_cast<std::int32_t>(condition); }

inline std::int32_t Select(std::int32_t mask, std::int32_t ifSet, std::int32_t ifClear) {
  return ifClear ^ ((ifClear ^ ifSet) & mask);
}

// Subtract one, not below 0. The subtraction is done unsigned, so the most
// negative value wraps instead of overflowing, and is then masked off.
inline std::int32_t Faded(std::int32_t n) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) - 1u) & MaskOf(n > 0);
}

// Whether bit `index` (0 to 9) of `bits` is set, as a whole-word mask. AVX2
// shifts each lane by its own count; SSE2 cannot, so there 1 << index is made
// as the float 2^index (exponent bits) converted to an integer.
inline std::int32_t BitMask(std::int32_t bits, std::int32_t index) {
#if defined(__AVX2__)
  return -((bits >> index) & 1);
#else
  const auto power = static_cast<std::int32_t>(std::bit_cast<float>((index + 127) << 23));
  return MaskOf((bits & power) != 0);
#endif
}

// What a pass needs to know of the rule: per cell, the live cells of its
// 3 x 3 block (itself included) pick a bit of `birth` when the cell is not
// live and of `survival` when it is; survival is moved up one place, since a
// live cell's block counts the cell itself.
struct RuleBits {
  std::int32_t birth;
  std::int32_t survival;
};

// Which rule a pass is built for: Conway's and HighLife keep their own
// fixed tests of the block count (as fast as ever on every instruction
// set); any other rule looks its bits up.
enum class RuleKind { kConway, kHighLife, kAny };

// Whether a cell becomes or stays live, as a whole-word mask: a live cell
// (AliveValue) with 2 or 3 live neighbours has a block of 3 or 4, any other
// cell with 3 (or HighLife's 6) live neighbours a block of 3 (or 6).
template <RuleKind kKind>
inline std::int32_t BecomesLive(std::int32_t live, std::int32_t block, RuleBits rule) {
  if constexpr (kKind == RuleKind::kAny) {
    return BitMask(Select(live, rule.survival, rule.birth), block);
  } else {
    const std::int32_t conway = MaskOf(block == 3) | (MaskOf(block == 4) & live);
    return kKind == RuleKind::kConway ? conway : conway | (MaskOf(block == 6) & ~live);
  }
}

// One cell's next value from its CurrentWorld value c, its NextWorld value n
// and the live cells in its 3 x 3 block. A cell born or surviving becomes
// AliveValue; otherwise a live cell starts its fade at TailLength and any
// other cell fades one step. Conway's rule leaves a cell above AliveValue
// alone; every other rule treats it like any other cell that is not live,
// as HighLife always has.
template <RuleKind kKind>
inline std::int32_t NextCell(std::int32_t c, std::int32_t n, std::int32_t block, std::int32_t alive,
                             std::int32_t tail, RuleBits rule) {
  const std::int32_t live = MaskOf(c == alive);
  const std::int32_t next = Select(BecomesLive<kKind>(live, block, rule), alive, Select(live, tail, Faded(n)));
  return kKind == RuleKind::kConway ? Select(MaskOf(c > alive), n, next) : next;
}

// Writes one column of the next generation; returns its live cells.
template <RuleKind kKind>
int NextColumn(const Column& current, Column& next, const ColumnSums& left, const ColumnSums& middle,
               const ColumnSums& right, int rows, std::int32_t alive, std::int32_t tail, RuleBits rule) {
  const std::int32_t* __restrict c = current.data();
  std::int32_t* __restrict n = next.data();
  const std::int32_t* __restrict l = left.data();
  const std::int32_t* __restrict m = middle.data();
  const std::int32_t* __restrict r = right.data();
  int population = 0;
  for (int y = 0; y < rows; ++y) {
    const std::int32_t value = NextCell<kKind>(c[y], n[y], l[y] + m[y] + r[y], alive, tail, rule);
    n[y] = value;
    population -= MaskOf(value == alive);
  }
  return population;
}

template <RuleKind kKind>
void NextGeneration(World& world, RuleBits rule) {
  const int columns = world.Columns;
  const int rows = world.Rows;
  const std::int32_t tail = world.TailLength;
  const std::int32_t alive = tail + 1;
  // Slot x % 3 holds column x's sums; slot 2 starts with the wrapped column
  // to the left of column 0. Sums of a column a tiny grid wraps onto itself
  // are simply computed again.
  std::array<ColumnSums, 3> ring;
  SumColumn(world.CurrentWorld[columns - 1], rows, alive, ring[2]);
  SumColumn(world.CurrentWorld[0], rows, alive, ring[0]);
  int population = 0;
  for (int x = 0; x < columns; ++x) {
    const int right = x + 1 < columns ? x + 1 : 0;
    SumColumn(world.CurrentWorld[right], rows, alive, ring[(x + 1) % 3]);
    population += NextColumn<kKind>(world.CurrentWorld[x], world.NextWorld[x], ring[(x + 2) % 3],
                                               ring[x % 3], ring[(x + 1) % 3], rows, alive, tail, rule);
  }
  world.Population = population;
}

// The whole pass under the world's rule. Reads the rule's fields only (see
// the note at the top about member functions).
void NextGenerationUnderWorldRule(World& world) {
  const Rule& rule = world.ConwayRules.rule;
  const RuleBits bits{rule.birth, static_cast<std::int32_t>(rule.survival) << 1};
  const auto is = [&rule](const Rule& known) {
    return rule.birth == known.birth && rule.survival == known.survival;
  };
  if (is(kConwayRule)) {
    NextGeneration<RuleKind::kConway>(world, bits);
  } else if (is(kHighLifeRule)) {
    NextGeneration<RuleKind::kHighLife>(world, bits);
  } else {
    NextGeneration<RuleKind::kAny>(world, bits);
  }
}

}  // namespace
}  // namespace life
