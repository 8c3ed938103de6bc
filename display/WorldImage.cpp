#include "display/WorldImage.h"

#include <algorithm>
#include <cstring>

namespace life {
namespace {

constexpr std::uint32_t kBlackPixel = ToImagePixel(0x000000u);

// Cells of side cellSize needed to reach the edge of pixels, the last one
// possibly cut off.
int CellsAcross(int pixels, int cellSize) {
  return pixels / cellSize + (pixels % cellSize != 0 ? 1 : 0);
}

}  // namespace

void WorldImage::Resize(int width, int height, int cellSize) {
  cellSize_ = std::max(cellSize, 1);
  image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image_.fill(kBlackPixel);
  recordColumns_ = image_.isNull() ? 0 : std::min(CellsAcross(width, cellSize_), kMaxColumns);
  recordRows_ = image_.isNull() ? 0 : std::min(CellsAcross(height, cellSize_), kMaxRows);
  cells_.assign(static_cast<std::size_t>(recordColumns_ * recordRows_), kBlackPixel);
  dirtyRows_.assign(static_cast<std::size_t>(recordRows_), 0);
}

void WorldImage::Release() {
  image_ = QImage();
  cells_.clear();
  cells_.shrink_to_fit();
  dirtyRows_.clear();
  recordColumns_ = 0;
  recordRows_ = 0;
}

void WorldImage::DrawWorld(const World& world) {
  UseTailLength(world.TailLength);
  const int columns = VisibleColumns(world);
  const int rows = VisibleRows(world);
  for (int x = 0; x < columns; ++x) {
    const Column& current = world.CurrentWorld[static_cast<std::size_t>(x)];
    for (int y = 0; y < rows; ++y) {
      Record(x, y, colours_.Pixel(current[static_cast<std::size_t>(y)]));
    }
  }
}

void WorldImage::DrawChanges(const World& world) {
  UseTailLength(world.TailLength);
  const int columns = VisibleColumns(world);
  const int rows = VisibleRows(world);
  for (int x = 0; x < columns; ++x) {
    const Column& current = world.CurrentWorld[static_cast<std::size_t>(x)];
    const Column& next = world.NextWorld[static_cast<std::size_t>(x)];
    for (int y = 0; y < rows; ++y) {
      const auto row = static_cast<std::size_t>(y);
      if (next[row] != current[row]) Record(x, y, colours_.Pixel(next[row]));
    }
  }
}

const QImage& WorldImage::Image() {
  for (int y = 0; y < recordRows_; ++y) {
    if (dirtyRows_[static_cast<std::size_t>(y)] != 0) FlushRow(y);
  }
  return image_;
}

void WorldImage::Record(int x, int y, std::uint32_t pixel) {
  std::uint32_t& cell = RecordRow(y)[x];
  if (cell == pixel) return;
  cell = pixel;
  dirtyRows_[static_cast<std::size_t>(y)] = 1;
}

void WorldImage::UseTailLength(int tailLength) {
  if (tailLength != colours_.TailLength()) colours_ = ColourTable(tailLength);
}

std::uint32_t* WorldImage::RecordRow(int y) {
  return cells_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(recordColumns_);
}

int WorldImage::VisibleColumns(const World& world) const {
  return std::clamp(world.Columns, 0, recordColumns_);
}

int WorldImage::VisibleRows(const World& world) const {
  return std::clamp(world.Rows, 0, recordRows_);
}

// Writes the first pixel row of cell row y from the record, then copies it
// down the rest of the band: one pass over the cells, memcpy for the rest.
void WorldImage::FlushRow(int y) {
  const int top = y * cellSize_;
  const int bandHeight = std::min(cellSize_, image_.height() - top);
  const int width = image_.width();
  auto* first = reinterpret_cast<std::uint32_t*>(image_.scanLine(top));
  const std::uint32_t* cells = RecordRow(y);
  int left = 0;
  for (int x = 0; x < recordColumns_; ++x, left += cellSize_) {
    std::fill_n(first + left, std::min(cellSize_, width - left), cells[x]);
  }
  const auto bytes = static_cast<std::size_t>(std::min(left, width)) * sizeof(std::uint32_t);
  for (int line = 1; line < bandHeight; ++line) {
    std::memcpy(image_.scanLine(top + line), first, bytes);
  }
  dirtyRows_[static_cast<std::size_t>(y)] = 0;
}

}  // namespace life
