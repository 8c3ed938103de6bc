#pragma once
// Zoomed out, one screen pixel shows a block of cells: it takes the colour of
// the block's most alive cell, so a lone glider in a large world stays
// visible. A live cell anywhere in the block makes it white; otherwise the
// freshest fading cell (the highest value up to the tail length) gives the
// colour; a value no rule makes (from a file) ranks above dead only.

#include <cstdint>

namespace life {

// How alive a value looks: larger is more alive.
constexpr std::int64_t Liveliness(std::int32_t value, int tailLength) {
  if (value == tailLength + 1) return static_cast<std::int64_t>(tailLength) + 2;
  if (value >= 1 && value <= tailLength) return static_cast<std::int64_t>(value) + 1;
  return value == 0 ? 0 : 1;
}

// Of two values, the one a block shows (the first on a tie).
constexpr std::int32_t MoreAlive(std::int32_t a, std::int32_t b, int tailLength) {
  return Liveliness(b, tailLength) > Liveliness(a, tailLength) ? b : a;
}

}  // namespace life
