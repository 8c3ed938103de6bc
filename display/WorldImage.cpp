#include "display/WorldImage.h"

#include <algorithm>

namespace life {
namespace {

constexpr std::uint32_t kBlackPixel = ToImagePixel(0x000000u);

}  // namespace

void WorldImage::Resize(int columns, int rows) {
  image_ = QImage(std::clamp(columns, 0, kMaxColumns), std::clamp(rows, 0, kMaxRows), QImage::Format_RGB32);
  image_.fill(kBlackPixel);
  blocksAcross_ = (image_.width() + kBlock - 1) / kBlock;
  blocksDown_ = (image_.height() + kBlock - 1) / kBlock;
  changedBlocks_.assign(static_cast<std::size_t>(blocksAcross_ * blocksDown_), 0);
}

void WorldImage::Release() {
  image_ = QImage();
  changedBlocks_.clear();
  changedBlocks_.shrink_to_fit();
  blocksAcross_ = 0;
  blocksDown_ = 0;
}

void WorldImage::Draw(const World& world, const Layer& layer) {
  if (image_.isNull()) return;
  if (world.TailLength != colours_.TailLength()) colours_ = ColourTable(world.TailLength);
  const int columns = std::clamp(world.Columns, 0, image_.width());
  const int rows = std::clamp(world.Rows, 0, image_.height());
  auto* pixels = reinterpret_cast<std::uint32_t*>(image_.bits());
  const auto stride = static_cast<std::size_t>(image_.bytesPerLine()) / sizeof(std::uint32_t);
  for (int x = 0; x < columns; ++x) {
    const std::int32_t* values = layer[static_cast<std::size_t>(x)].data();
    std::uint32_t* pixel = pixels + x;
    for (int y = 0; y < rows; ++y, pixel += stride) {
      const std::uint32_t colour = colours_.Pixel(values[y]);
      if (*pixel == colour) continue;
      *pixel = colour;
      MarkChanged(x, y);
    }
  }
}

void WorldImage::MarkChanged(int x, int y) {
  changedBlocks_[static_cast<std::size_t>((y / kBlock) * blocksAcross_ + x / kBlock)] = 1;
}

// One rectangle per run of changed blocks along a row of blocks: rows of
// blocks are bands of equal height, so the rectangles are already in the
// order QRegion::setRects asks for.
QRegion WorldImage::TakeChangedCells() {
  std::vector<QRect> rects;
  for (int by = 0; by < blocksDown_; ++by) {
    unsigned char* row = changedBlocks_.data() + static_cast<std::size_t>(by * blocksAcross_);
    for (int bx = 0; bx < blocksAcross_;) {
      if (row[bx] == 0) {
        ++bx;
        continue;
      }
      const int first = bx;
      while (bx < blocksAcross_ && row[bx] != 0) row[bx++] = 0;
      rects.emplace_back(first * kBlock, by * kBlock, (bx - first) * kBlock, kBlock);
    }
  }
  QRegion changed;
  changed.setRects(rects.data(), static_cast<int>(rects.size()));
  return changed.intersected(image_.rect());
}

}  // namespace life
