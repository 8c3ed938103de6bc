#include "display/WorldImage.h"

#include <algorithm>
#include <utility>

#include "display/MostAlive.h"

namespace life {
namespace {

constexpr std::uint32_t kBlackPixel = ToImagePixel(0x000000u);

}  // namespace

void WorldImage::Resize(int columns, int rows) { Frame(1, 0, 0, columns, rows); }

void WorldImage::Frame(int blockCells, int firstX, int firstY, int width, int height) {
  blockCells_ = std::max(blockCells, 1);
  firstX_ = std::max(firstX, 0);
  firstY_ = std::max(firstY, 0);
  image_ = QImage(std::clamp(width, 0, kMaxColumns), std::clamp(height, 0, kMaxRows), QImage::Format_RGB32);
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
  if (image_.isNull() || world.Columns <= 0 || world.Rows <= 0) return;
  if (world.TailLength != colours_.TailLength()) colours_ = ColourTable(world.TailLength);
  if (blockCells_ > 1) return DrawBlocks(world, layer);
  const int columns = std::min(world.Columns, image_.width());
  const int rows = std::min(world.Rows, image_.height());
  auto* pixels = reinterpret_cast<std::uint32_t*>(image_.bits());
  const auto stride = static_cast<std::size_t>(image_.bytesPerLine()) / sizeof(std::uint32_t);
  // Down a column the frame's rows are one run of the world's rows, or two
  // where they wrap past its last row.
  const int firstRow = firstY_ % world.Rows;
  const int before = std::min(rows, world.Rows - firstRow);
  for (int x = 0; x < columns; ++x) {
    const std::int32_t* values = layer[static_cast<std::size_t>((firstX_ + x) % world.Columns)].data();
    std::uint32_t* pixel = pixels + x;
    const auto drawRows = [&](const std::int32_t* from, int first, int count) {
      for (int y = first; y < first + count; ++y, pixel += stride) {
        const std::uint32_t colour = colours_.Pixel(from[y - first]);
        if (*pixel == colour) continue;
        *pixel = colour;
        MarkChanged(x, y);
      }
    };
    drawRows(values + firstRow, 0, before);
    drawRows(values, before, rows - before);
  }
}

// Within a block, the largest of the ordinary values 0 .. AliveValue() is
// its most alive cell; a block holding any other value is sorted out cell by
// cell, as only files bring such values.
void WorldImage::DrawBlocks(const World& world, const Layer& layer) {
  const int block = blockCells_;
  const int blocksAcross = (world.Columns + block - 1) / block;
  const int blocksDown = (world.Rows + block - 1) / block;
  const int width = std::min(blocksAcross, image_.width());
  const int height = std::min(blocksDown, image_.height());
  const std::int32_t alive = world.AliveValue();
  const int tail = world.TailLength;
  std::vector<std::int32_t> largest(static_cast<std::size_t>(height));
  std::vector<std::int32_t> smallest(static_cast<std::size_t>(height));
  // The world's rows each pixel of a column shows.
  std::vector<std::pair<int, int>> rowsOf(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const int first = (firstY_ + y) % blocksDown * block;
    rowsOf[static_cast<std::size_t>(y)] = {first, std::min(first + block, world.Rows)};
  }
  auto* pixels = reinterpret_cast<std::uint32_t*>(image_.bits());
  const auto stride = static_cast<std::size_t>(image_.bytesPerLine()) / sizeof(std::uint32_t);
  for (int x = 0; x < width; ++x) {
    const int firstColumn = (firstX_ + x) % blocksAcross * block;
    const int lastColumn = std::min(firstColumn + block, world.Columns);
    std::fill(largest.begin(), largest.end(), 0);
    std::fill(smallest.begin(), smallest.end(), 0);
    for (int column = firstColumn; column < lastColumn; ++column) {
      const std::int32_t* values = layer[static_cast<std::size_t>(column)].data();
      for (int y = 0; y < height; ++y) {
        const auto [first, end] = rowsOf[static_cast<std::size_t>(y)];
        std::int32_t high = largest[static_cast<std::size_t>(y)];
        std::int32_t low = smallest[static_cast<std::size_t>(y)];
        for (int row = first; row < end; ++row) {
          high = std::max(high, values[row]);
          low = std::min(low, values[row]);
        }
        largest[static_cast<std::size_t>(y)] = high;
        smallest[static_cast<std::size_t>(y)] = low;
      }
    }
    std::uint32_t* pixel = pixels + x;
    for (int y = 0; y < height; ++y, pixel += stride) {
      std::int32_t shown = largest[static_cast<std::size_t>(y)];
      if (shown > alive || smallest[static_cast<std::size_t>(y)] < 0) {
        shown = 0;
        const auto [first, end] = rowsOf[static_cast<std::size_t>(y)];
        for (int column = firstColumn; column < lastColumn; ++column) {
          for (int row = first; row < end; ++row) {
            shown = MoreAlive(shown, layer[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)], tail);
          }
        }
      }
      const std::uint32_t colour = colours_.Pixel(shown);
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
