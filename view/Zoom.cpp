#include "view/Zoom.h"

namespace life {

Zoom ZoomInFrom(Zoom now, int startCellPixels) {
  if (now.blockCells > 1) return {1, now.blockCells / 2};
  Zoom next{1, 1};
  while (next <= now && next.cellPixels < kLargestCellPixels) next.cellPixels *= 2;
  if (next <= now) return now;
  const Zoom start{startCellPixels, 1};
  return now < start && start < next ? start : next;
}

Zoom ZoomOutFrom(Zoom now, int startCellPixels, Zoom farthest) {
  Zoom next;
  if (now.cellPixels > 1) {
    // The largest power of two below now, or the start size between them.
    int pixels = 1;
    while (pixels * 2 < now.cellPixels) pixels *= 2;
    next = {pixels, 1};
    const Zoom start{startCellPixels, 1};
    if (next < start && start < now) next = start;
  } else {
    next = {1, now.blockCells * 2};
  }
  return next < farthest ? now : next;
}

}  // namespace life
