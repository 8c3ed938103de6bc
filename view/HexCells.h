#pragma once
// A hexagonal rule's cells drawn as hexagons. Each row is drawn half a cell
// to the left of the row above it, so the six cells the rule counts (left
// and right, the cell above and the one above-left, the cell below and the
// one below-right) are the six hexagons around a cell. A hexagon is as wide
// as a cell's square and the rows keep the squares' pitch; its pointed top
// and bottom reach a sixth of a row into the rows above and below. Rows are
// shifted by their place in the world, so the picture stays put as the view
// pans; where the torus wraps from its last row to its first the rows do
// not interlock. Pure arithmetic.

#include <cstdint>
#include <vector>

#include "view/Viewport.h"

namespace life {

// Closer than this many device pixels a cell, a hexagonal rule shows
// hexagons; farther out, squares (a hexagon would be a speck).
inline constexpr int kHexagonCellPixels = 4;

bool ShowsHexagons(const Viewport& view);

// Which row's hexagon covers a pixel in a row's band of `side` device
// pixels: -1 the row above, 0 the band's own row, 1 the row below. `line`
// is the pixel's line in the band (0 .. side - 1) and `along` twice the
// distance of the pixel's centre from the left edge of the band row's
// hexagon it lies beside (1 .. 2 * side - 1, odd or even with the shift).
int HexRowStep(int side, int line, int along);
// Whether HexRowStep gives another row anywhere along line `line` of a band.
bool HexLineReachesOtherRows(int side, int line);

// The world row a device line lies in (a band of rows, outside 0 .. rows - 1
// beyond a world that fits) and the line within that row's band.
struct HexRowPosition {
  int row;
  int line;
};
HexRowPosition HexRowAt(const Viewport& view, int y);

// The cell whose hexagon covers device pixel (x, y), when the view shows
// hexagons. Outside the world that fits on the screen (or in the part of a
// band there that belongs to a row beyond the world's edge), a cell
// outside the grid, as Viewport::CellAt gives.
CellPoint HexCellAt(const Viewport& view, int x, int y);

// A run of device pixels [x, x + length) along a line under one cell's hexagon.
struct HexRun {
  int x;
  int length;
  CellPoint cell;
  friend bool operator==(const HexRun&, const HexRun&) = default;
};

// The runs of device line y from pixel `first` up to `last` (not included),
// each cell as HexCellAt gives it; written into `runs`, which is cleared first.
void HexRunsOfLine(const Viewport& view, int y, int first, int last, std::vector<HexRun>& runs);

// Where the hexagons of cells [x, x + width) x [y, y + height) show: per
// row, device rectangles holding them whole (their pointed tops and
// bottoms, a pixel to spare at the sides), split where the world wraps.
std::vector<DeviceRect> HexagonsOnScreen(const Viewport& view, int x, int y, int width, int height);

// The cells of a frame the image must hold for the hexagons of the rows
// shown: rows from the one above the first shown to the one below the
// last, columns wide enough for every row's shift (the whole width when
// that is wider than the world, or when the rows shown cross the wrap).
struct HexFrame {
  int firstX;
  int firstY;
  int width;
  int height;
};
HexFrame HexFrameOf(const Viewport& view);

}  // namespace life
