#include "display/WorldImage.h"

#include <algorithm>

#include "display/MostAlive.h"

namespace life {
namespace {

constexpr std::uint32_t kBlackPixel = ToImagePixel(0x000000u);

}  // namespace

void WorldImage::Resize(int columns, int rows) { Resize(columns, rows, 1); }

void WorldImage::Resize(int columns, int rows, int blockCells) {
  blockCells_ = std::max(blockCells, 1);
  const auto blocks = [this](int cells) { return (cells + blockCells_ - 1) / blockCells_; };
  image_ = QImage(blocks(std::clamp(columns, 0, kMaxColumns)), blocks(std::clamp(rows, 0, kMaxRows)),
                  QImage::Format_RGB32);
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
  if (blockCells_ > 1) return DrawBlocks(world, layer);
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

// Within a block, the largest of the ordinary values 0 .. AliveValue() is
// its most alive cell; a block holding any other value is sorted out cell by
// cell, as only files bring such values.
void WorldImage::DrawBlocks(const World& world, const Layer& layer) {
  const int block = blockCells_;
  const int columns = std::clamp(world.Columns, 0, image_.width() * block);
  const int rows = std::clamp(world.Rows, 0, image_.height() * block);
  const std::int32_t alive = world.AliveValue();
  const int tail = world.TailLength;
  const int blocksDown = (rows + block - 1) / block;
  std::vector<std::int32_t> largest(static_cast<std::size_t>(blocksDown));
  std::vector<std::int32_t> smallest(static_cast<std::size_t>(blocksDown));
  auto* pixels = reinterpret_cast<std::uint32_t*>(image_.bits());
  const auto stride = static_cast<std::size_t>(image_.bytesPerLine()) / sizeof(std::uint32_t);
  for (int bx = 0; bx * block < columns; ++bx) {
    const int firstColumn = bx * block;
    const int lastColumn = std::min(firstColumn + block, columns);
    std::fill(largest.begin(), largest.end(), 0);
    std::fill(smallest.begin(), smallest.end(), 0);
    for (int x = firstColumn; x < lastColumn; ++x) {
      const std::int32_t* values = layer[static_cast<std::size_t>(x)].data();
      for (int by = 0; by < blocksDown; ++by) {
        std::int32_t high = largest[static_cast<std::size_t>(by)];
        std::int32_t low = smallest[static_cast<std::size_t>(by)];
        const int end = std::min((by + 1) * block, rows);
        for (int y = by * block; y < end; ++y) {
          high = std::max(high, values[y]);
          low = std::min(low, values[y]);
        }
        largest[static_cast<std::size_t>(by)] = high;
        smallest[static_cast<std::size_t>(by)] = low;
      }
    }
    std::uint32_t* pixel = pixels + bx;
    for (int by = 0; by < blocksDown; ++by, pixel += stride) {
      std::int32_t shown = largest[static_cast<std::size_t>(by)];
      if (shown > alive || smallest[static_cast<std::size_t>(by)] < 0) {
        shown = 0;
        for (int x = firstColumn; x < lastColumn; ++x) {
          for (int y = by * block; y < std::min((by + 1) * block, rows); ++y) {
            shown = MoreAlive(shown, layer[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)], tail);
          }
        }
      }
      const std::uint32_t colour = colours_.Pixel(shown);
      if (*pixel == colour) continue;
      *pixel = colour;
      MarkChanged(bx, by);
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
