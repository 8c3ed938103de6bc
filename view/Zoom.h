#pragma once
// How big the world shows: either a cell is a square of cellPixels device
// pixels, or (zoomed out) one device pixel shows a block of blockCells x
// blockCells cells. At most one of the two is above 1.

#include <compare>

namespace life {

inline constexpr int kLargestCellPixels = 64;

struct Zoom {
  int cellPixels = 1;
  int blockCells = 1;

  friend bool operator==(const Zoom&, const Zoom&) = default;
  // Larger is closer: 64 px a cell is the largest, the biggest blocks the smallest.
  friend auto operator<=>(const Zoom& a, const Zoom& b) {
    return a.cellPixels * b.blockCells <=> b.cellPixels * a.blockCells;
  }
};

// The zoom levels the keys and the wheel step through: blocks and cells of
// powers of two, and the start view's cell size among them. Out of the
// levels strictly closer (ZoomInFrom) or farther (ZoomOutFrom) than `now`,
// the nearest; `now` itself when there is none.
Zoom ZoomInFrom(Zoom now, int startCellPixels);
Zoom ZoomOutFrom(Zoom now, int startCellPixels, Zoom farthest);

}  // namespace life
