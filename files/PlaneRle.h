#pragma once
// Writes the cells of the unbounded plane as RLE: the pattern's box,
// with its place kept in a "#CXRLE Pos=x,y" line, so reading it back puts
// every cell where it was. Pure C++.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/plane/TailedPlane.h"
#include "files/PatternWriter.h"

namespace life {

// "#N name" (when not empty), "#CXRLE Pos=x,y Gen=n", the header
// "x = w, y = h, rule = ...", lines of at most 70 characters, "!". Fading
// cells are not part of a pattern. False when the sink stopped it.
bool WritePlaneRle(const TailedPlane& plane, std::string_view name, std::int64_t generation, std::string_view rule,
                   const TextSink& sink);
std::string FormatPlaneRle(const TailedPlane& plane, std::string_view name, std::int64_t generation,
                           std::string_view rule);
// The same for cells that mean more: under a Generations rule (CellMeaning)
// the dying cells are part of the pattern too, written with the letters of
// patterns with more states.
bool WritePlaneRle(const TailedPlane& plane, const CellMeaning& meaning, std::string_view name,
                   std::int64_t generation, std::string_view rule, const TextSink& sink);
std::string FormatPlaneRle(const TailedPlane& plane, const CellMeaning& meaning, std::string_view name,
                           std::int64_t generation, std::string_view rule);

}  // namespace life
