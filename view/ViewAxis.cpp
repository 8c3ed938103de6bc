#include "view/ViewAxis.h"

#include <algorithm>
#include <cmath>

namespace life {
namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

}  // namespace

void ViewAxis::Set(int screen, int cells, int pixels, int blockCells, bool centred) {
  screen_ = std::max(screen, 1);
  cells_ = std::max(cells, 1);
  pixels_ = std::max(pixels, 1);
  block_ = std::max(blockCells, 1);
  image_ = (cells_ + block_ - 1) / block_;
  fits_ = Period() <= screen_;
  extent_ = fits_ ? static_cast<int>(Period()) : screen_;
  lead_ = fits_ && centred ? (screen_ - extent_) / 2 : 0;
  Normalise();
}

void ViewAxis::Pan(std::int64_t devicePixels) { SetOffset(offset_ + devicePixels); }

void ViewAxis::SetOffset(std::int64_t devicePixels) {
  offset_ = devicePixels;
  Normalise();
}

// The offset stays within one period, so no sum with it can overflow; a
// world that fits rolls by whole image pixels, never cutting one at its edges.
void ViewAxis::Normalise() {
  if (fits_) offset_ = FloorDiv(offset_, pixels_) * pixels_;
  offset_ = FloorMod(offset_, Period());
}

int ViewAxis::ShownCount() const {
  if (fits_) return image_;
  const auto within = static_cast<int>(offset_ % pixels_);
  return std::min(image_, (screen_ + within + pixels_ - 1) / pixels_);
}

int ViewAxis::CellAt(int x) const {
  const std::int64_t u = static_cast<std::int64_t>(x) - lead_;
  if (fits_ && (u < 0 || u >= extent_)) return static_cast<int>(FloorDiv(u, pixels_) * block_);
  return static_cast<int>(FloorMod(FloorDiv(u + offset_, pixels_), image_) * block_);
}

int ViewAxis::StrokePosition(int x) const {
  const std::int64_t u = static_cast<std::int64_t>(x) - lead_;
  if (fits_ && u < 0) return StrokeFirst() + static_cast<int>(FloorDiv(u, pixels_) * block_);
  if (fits_ && u >= extent_) return StrokeFirst() + cells_ + static_cast<int>((u - extent_) / pixels_ * block_);
  const std::int64_t image = FloorDiv(u + offset_, pixels_);
  return static_cast<int>(FloorMod(image, image_) * block_ + FloorDiv(image, image_) * cells_);
}

double ViewAxis::CellOf(double x) const {
  return (x - lead_ + static_cast<double>(offset_)) / pixels_ * block_;
}

void ViewAxis::Anchor(double cell, int x) {
  const std::int64_t target = static_cast<std::int64_t>(std::floor(cell / block_));
  const std::int64_t u = static_cast<std::int64_t>(x) - lead_;
  std::int64_t offset = std::llround(cell / block_ * pixels_ - (static_cast<double>(u) + 0.5));
  // Rounding may leave the pixel just beside the image pixel it should show.
  const std::int64_t shown = FloorDiv(u + offset, pixels_);
  if (shown < target) offset = target * pixels_ - u;
  if (shown > target) offset = (target + 1) * pixels_ - 1 - u;
  if (fits_) offset = (target - FloorDiv(u, pixels_)) * pixels_;
  SetOffset(offset);
}

std::vector<AxisRun> ViewAxis::Runs(int first, int last) const {
  std::vector<AxisRun> runs;
  const std::int64_t period = Period();
  int device = std::max(first, lead_);
  const int end = std::min(last, lead_ + extent_);
  while (device < end) {
    const std::int64_t within = FloorMod(static_cast<std::int64_t>(device) - lead_ + offset_, period);
    const int runEnd = static_cast<int>(std::min<std::int64_t>(end, device + (period - within)));
    runs.push_back({device, runEnd - device, static_cast<int>(within / pixels_),
                    device - static_cast<int>(within % pixels_)});
    device = runEnd;
  }
  return runs;
}

std::vector<AxisSpan> ViewAxis::Spans(int first, int length) const {
  std::vector<AxisSpan> spans;
  if (length <= 0) return spans;
  const std::int64_t period = Period();
  const std::int64_t begin = static_cast<std::int64_t>(first) * pixels_;
  const std::int64_t end = begin + static_cast<std::int64_t>(length) * pixels_;
  // Copy k of the image begins at device pixel lead + k * period - offset.
  const std::int64_t lastCopy = FloorDiv(offset_ + extent_ - begin, period);
  for (std::int64_t k = FloorDiv(offset_ - end, period); k <= lastCopy; ++k) {
    const std::int64_t shift = lead_ + k * period - offset_;
    const std::int64_t from = std::max<std::int64_t>(begin + shift, lead_);
    const std::int64_t to = std::min<std::int64_t>(end + shift, lead_ + extent_);
    if (from < to) spans.push_back({static_cast<int>(from), static_cast<int>(to - from)});
  }
  return spans;
}

}  // namespace life
