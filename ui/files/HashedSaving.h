#pragma once
// The hashed plane's pattern saved whole or not at all: a macrocell file
// (its tree, whatever the pattern's size) for a name ending in .mc, else RLE
// with its position, refused beyond a size RLE is fit for.

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/hashlife/HashedPlane.h"

namespace life {

// RLE is refused beyond this many live cells or this side of box, where
// only a macrocell file stays small.
inline constexpr std::uint64_t kLargestRlePopulation = 10'000'000;
inline constexpr std::uint64_t kLargestRleSide = 1'000'000;

// Empty when written; otherwise why not, naming the file. `offset` moves
// every cell as written, for a pattern run away from its place; a
// macrocell file, centred on the middle of the plane, is refused then.
// RLE names the pattern `name` when it is not empty.
QString SaveHashedPattern(const hashlife::HashedPlane& plane, const QString& path, const std::string& rule,
                          hashlife::Cell offset = {}, std::string_view name = {});

}  // namespace life
