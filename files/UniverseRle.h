#pragma once
// RLE of the live cells of any universe inside a box, through the universe
// interface, their place kept in the usual "#CXRLE Pos=x,y" line: what Copy
// puts on the clipboard from a plane. The cost follows the live cells, not
// the box. Pure C++.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/patterns/CellSpelling.h"
#include "engine/universe/Universe.h"

namespace life {

// The live cells of `box` (the whole of `universe` when it is empty), the
// header's size that of the cells' own box.
std::string FormatUniverseRle(const Universe& universe, const PlaneBox& box, std::string_view rule,
                              std::uint64_t generation);
// The same for cells that mean more: under a Generations rule (or for a
// pattern of history) every cell `cells` spells is written, in its state.
std::string FormatUniverseRle(const Universe& universe, const PlaneBox& box, std::string_view rule,
                              std::uint64_t generation, const CellMeaning& cells);

}  // namespace life
