#pragma once
// RLE of live cells anywhere on the plane, written from the cells alone, so
// a pattern spread thin over a large box costs its cells, not its box. Pure C++.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/hashlife/HashedPlane.h"
#include "files/PatternWriter.h"

namespace life {

// `cells` sorted by row, then column, all inside `box`: "#N name" (when
// not empty), "#CXRLE Pos=left,top Gen=generation" (the usual line keeping
// the position), the header "x = w, y = h, rule = ...", lines of at most
// 70 characters, "!". False when the sink stopped it.
bool WriteCellsRle(std::span<const hashlife::Cell> cells, const hashlife::PlaneBox& box, std::string_view rule,
                   std::uint64_t generation, const TextSink& sink, std::string_view name = {});

}  // namespace life
