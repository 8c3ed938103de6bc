#pragma once
// A hexagonal rule's cells on the unbounded plane drawn as hexagons, shaped
// and interlocked as on the wrap-around world (view/HexCells.h): each row
// half a cell left of the row above. The plane has no first row to shift
// from, so rows shift from a base row whose hexagons sit on its squares;
// the panel keeps the base while the view pans and zooms, so the picture
// stays put, and takes the row in the screen's middle when the view jumps.
// Pure arithmetic; cells far out stay 64-bit (saturated at the ends).

#include <cstdint>
#include <vector>

#include "engine/universe/PlaneBox.h"
#include "view/PlaneViewport.h"

namespace life {

// From kHexagonCellPixels a cell, as on the world; squares farther out.
bool PlaneShowsHexagons(const PlaneViewport& view);

// The cell whose hexagon covers device pixel (x, y).
PlaneCell PlaneHexCellAt(const PlaneViewport& view, std::int64_t baseRow, int x, int y);

// A run of device pixels [x, x + length) along a line under one cell's hexagon.
struct PlaneHexRun {
  int x;
  int length;
  PlaneCell cell;
  friend bool operator==(const PlaneHexRun&, const PlaneHexRun&) = default;
};

// The runs of device line y from pixel `first` up to `last` (not included),
// each cell as PlaneHexCellAt gives it; written into `runs`, cleared first.
void PlaneHexRunsOfLine(const PlaneViewport& view, std::int64_t baseRow, int y, int first, int last,
                        std::vector<PlaneHexRun>& runs);

// The device pixel where the hexagon of cell (x, y) begins on the left:
// its square's left edge moved by the row's shift (clamped far off screen).
std::int64_t PlaneHexLeft(const PlaneViewport& view, std::int64_t baseRow, std::int64_t x, std::int64_t y);

// The cells an image must hold for the hexagons on screen: the rows shown
// and one beyond each side (the pointed tops and bottoms), the columns
// from the top row's leftmost to the bottom row's rightmost.
PlaneBox PlaneHexFrame(const PlaneViewport& view, std::int64_t baseRow);

}  // namespace life
