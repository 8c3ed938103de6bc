#include "view/PlaneViewport.h"

#include <algorithm>
#include <bit>

#include "view/Zoom.h"

namespace life {

PlaneZoom PlaneZoomIn(PlaneZoom now, int startCellPixels) {
  if (now.blockShift > 0) return {1, now.blockShift - 1};
  const Zoom next = ZoomInFrom({now.cellPixels, 1}, startCellPixels);
  return {next.cellPixels, 0};
}

PlaneZoom PlaneZoomOut(PlaneZoom now, int startCellPixels, PlaneZoom farthest) {
  PlaneZoom next;
  if (now.cellPixels > 1) {
    next = {ZoomOutFrom({now.cellPixels, 1}, startCellPixels, {1, 1}).cellPixels, 0};
  } else {
    next = {1, now.blockShift + 1};
  }
  return next < farthest ? now : next;
}

void PlaneViewport::SetScreen(int width, int height) {
  const PlaneCell middle = CellAt(width_ / 2, height_ / 2);
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  across_.SetScreen(width_);
  down_.SetScreen(height_);
  CentreAt(middle.x, middle.y, CurrentZoom());
}

void PlaneViewport::SetStartCellPixels(int pixels) { startPixels_ = std::clamp(pixels, 1, 64); }

void PlaneViewport::Centre(std::int64_t x, std::int64_t y) { CentreAt(x, y, StartZoom()); }

void PlaneViewport::CentreAt(std::int64_t x, std::int64_t y, PlaneZoom zoom) {
  across_.Anchor(x, width_ / 2, zoom);
  down_.Anchor(y, height_ / 2, zoom);
}

PlaneZoom PlaneViewport::Farthest() const {
  // As far as the screen's longer side still shows fewer than 2^64 cells,
  // so every cell shown is a 64-bit one: the reach's 2^63 + 1 cells then
  // fit on any screen not more than twice as wide as high.
  const int bits = std::bit_width(static_cast<unsigned>(std::max(width_, height_)));
  return {1, std::clamp(64 - bits, 1, 62)};
}

namespace {

// Blocks (or cells) from the one holding `first` to the one holding `last`.
unsigned __int128 Spanned(std::int64_t first, std::int64_t last, int blockShift) {
  return static_cast<unsigned __int128>((static_cast<__int128>(last) >> blockShift) - (first >> blockShift) + 1);
}

}  // namespace

void PlaneViewport::Fit(const PlaneBox& box) { Fit(box, {0, 0, width_, height_}); }

namespace {

unsigned __int128 PixelsFor(std::int64_t first, std::int64_t last, PlaneZoom zoom) {
  return Spanned(first, last, zoom.blockShift) * static_cast<unsigned>(zoom.cellPixels);
}

}  // namespace

PlaneZoom PlaneViewport::FitZoom(const PlaneBox& box, int width, int height) const {
  const auto fits = [&](PlaneZoom zoom) {
    return PixelsFor(box.left, box.right, zoom) <= static_cast<unsigned>(std::max(width, 1)) &&
           PixelsFor(box.top, box.bottom, zoom) <= static_cast<unsigned>(std::max(height, 1));
  };
  PlaneZoom zoom{kLargestCellPixels, 0};
  const PlaneZoom farthest = Farthest();
  while (!fits(zoom) && farthest < zoom) zoom = PlaneZoomOut(zoom, startPixels_, farthest);
  return zoom;
}

void PlaneViewport::Fit(const PlaneBox& box, const PlaneScreenArea& area) {
  if (box.Empty()) {
    Centre(0, 0);
    return;
  }
  const PlaneZoom zoom = FitZoom(box, area.width, area.height);
  // The box's first cell where the box, so drawn, is centred.
  const auto leadOf = [&](int start, int screen, std::int64_t first, std::int64_t last) {
    const auto spare = static_cast<__int128>(screen) - static_cast<__int128>(PixelsFor(first, last, zoom));
    return start + static_cast<int>(std::max<__int128>(spare, 0) / 2) + zoom.cellPixels / 2;
  };
  across_.Anchor(box.left, leadOf(area.left, area.width, box.left, box.right), zoom);
  down_.Anchor(box.top, leadOf(area.top, area.height, box.top, box.bottom), zoom);
}

void PlaneViewport::ZoomIn(int x, int y) {
  const PlaneCell cell = CellAt(x, y);
  const PlaneZoom next = PlaneZoomIn(CurrentZoom(), startPixels_);
  across_.Anchor(cell.x, x, next);
  down_.Anchor(cell.y, y, next);
}

void PlaneViewport::ZoomOut(int x, int y) {
  const PlaneCell cell = CellAt(x, y);
  const PlaneZoom next = PlaneZoomOut(CurrentZoom(), startPixels_, Farthest());
  across_.Anchor(cell.x, x, next);
  down_.Anchor(cell.y, y, next);
}

void PlaneViewport::Pan(std::int64_t across, std::int64_t down) {
  across_.Pan(across);
  down_.Pan(down);
}

void PlaneViewport::PanSteps(int across, int down, bool wholeScreens) {
  const std::int64_t stepAcross = wholeScreens ? width_ : std::max(width_ / 10, 1);
  const std::int64_t stepDown = wholeScreens ? height_ : std::max(height_ / 10, 1);
  Pan(across * stepAcross, down * stepDown);
}

PlaneBox PlaneViewport::Shown() const {
  const auto last = [](const PlaneAxis& axis) {
    const auto end = static_cast<__int128>(axis.FirstCell()) + axis.ShownCells() - 1;
    return static_cast<std::int64_t>(std::min<__int128>(end, std::int64_t{INT64_MAX}));
  };
  return {across_.FirstCell(), down_.FirstCell(), last(across_), last(down_)};
}

}  // namespace life
