#pragma once
// The view onto the unbounded plane: zoom and position, and the mapping
// between the screen's device pixels and 64-bit cells. Pure arithmetic, as
// the torus's Viewport is; nothing wraps and there is no world to fit, so
// the view fits the pattern instead, zooming out as far as that takes (a
// pixel may show a block of up to 2^k cells each way).

#include <cstdint>

#include "engine/universe/PlaneBox.h"
#include "view/PlaneAxis.h"

namespace life {

struct PlaneCell {
  std::int64_t x;
  std::int64_t y;
  friend bool operator==(const PlaneCell&, const PlaneCell&) = default;
};

// A rectangle of the screen's device pixels.
struct PlaneScreenArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

class PlaneViewport {
 public:
  // Keeps the cell at the screen's middle.
  void SetScreen(int width, int height);
  void SetStartCellPixels(int pixels);

  // The start zoom with cell (x, y) in the screen's middle.
  void Centre(std::int64_t x, std::int64_t y);
  void CentreAt(std::int64_t x, std::int64_t y, PlaneZoom zoom);
  // The closest zoom of the ladder at which the box shows whole, centred;
  // an empty box: the start zoom about the origin.
  void Fit(const PlaneBox& box);
  // The same within `area` of the screen, centred there.
  void Fit(const PlaneBox& box, const PlaneScreenArea& area);
  // The zoom Fit chooses for the box in an area of this size.
  PlaneZoom FitZoom(const PlaneBox& box, int width, int height) const;
  // One step of the ladder closer or farther, keeping the cell under
  // device pixel (x, y) there.
  void ZoomIn(int x, int y);
  void ZoomOut(int x, int y);
  void Pan(std::int64_t across, std::int64_t down);
  // A tenth of the screen, or whole screens.
  void PanSteps(int across, int down, bool wholeScreens);

  PlaneZoom CurrentZoom() const { return across_.Zoom(); }
  PlaneZoom StartZoom() const { return {startPixels_, 0}; }
  // The farthest zoom: the whole reach of the plane fits on the screen.
  PlaneZoom Farthest() const;

  PlaneCell CellAt(int x, int y) const { return {across_.CellAt(x), down_.CellAt(y)}; }
  // The cells the screen shows (zoomed out, whole blocks).
  PlaneBox Shown() const;

  const PlaneAxis& Across() const { return across_; }
  const PlaneAxis& Down() const { return down_; }

 private:
  int width_ = 1;
  int height_ = 1;
  int startPixels_ = 1;
  PlaneAxis across_;
  PlaneAxis down_;
};

// The zoom ladder: cells of 1 .. 64 device pixels in powers of two with the
// start size among them, then blocks of 2, 4, 8 ... cells.
PlaneZoom PlaneZoomIn(PlaneZoom now, int startCellPixels);
PlaneZoom PlaneZoomOut(PlaneZoom now, int startCellPixels, PlaneZoom farthest);

}  // namespace life
