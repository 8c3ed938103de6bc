#include "display/WorldImage.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "display/MostAlive.h"

namespace life {
namespace {

constexpr std::uint32_t kBlackPixel = ToImagePixel(0x000000u);

// The most alive cell of columns [firstColumn, lastColumn) x rows [first, end), cell by cell.
std::int32_t MostAliveOf(const World& world, const Layer& layer, int firstColumn, int lastColumn, int first, int end) {
  std::int32_t shown = 0;
  for (int column = firstColumn; column < lastColumn; ++column) {
    for (int row = first; row < end; ++row) {
      shown = MoreAlive(shown, static_cast<std::int32_t>(layer[column][static_cast<std::size_t>(row)]), world.TailLength);
    }
  }
  return shown;
}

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
    std::uint32_t* pixel = pixels + x;
    layer.ReadColumn((firstX_ + x) % world.Columns, [&](const auto* values) {
      const auto drawRows = [&](const auto* from, int first, int count) {
        for (int y = first; y < first + count; ++y, pixel += stride) {
          const std::uint32_t colour = colours_.Pixel(from[y - first]);
          if (*pixel == colour) continue;
          *pixel = colour;
          MarkChanged(x, y);
        }
      };
      drawRows(values + firstRow, 0, before);
      drawRows(values, before, rows - before);
    });
  }
}

// Within a block, the largest of the ordinary values 0 .. AliveValue() is
// its most alive cell. Read as unsigned, any other value (only files bring
// them: negative, or above alive) is larger still, so one maximum finds
// both; such a block is sorted out cell by cell.
//
// Each column of blocks is reduced in two steps that run over memory in
// order: the columns' cells row by row into one column of maxima, then that
// column block by block. The first step is the bulk of the work and
// vectorises; a world zoomed out to fit the screen is read once per paint.
void WorldImage::DrawBlocks(const World& world, const Layer& layer) {
  const int blocksAcross = (world.Columns + blockCells_ - 1) / blockCells_;
  const int width = std::min(blocksAcross, image_.width());
  // A large frame is shared between threads, each with whole tiles of
  // pixels, so that no two of them mark the same tile changed.
  const std::int64_t cells = static_cast<std::int64_t>(world.Columns) * world.Rows;
  const int threads = cells < kThreadedCells ? 1 : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
  const int tiles = (width + kBlock - 1) / kBlock;
  std::vector<std::thread> helpers;
  for (int part = 1; part < threads; ++part) {
    helpers.emplace_back([this, &world, &layer, part, threads, tiles, width] {
      DrawBlockColumns(world, layer, std::min(width, tiles * part / threads * kBlock),
                       std::min(width, tiles * (part + 1) / threads * kBlock));
    });
  }
  DrawBlockColumns(world, layer, 0, std::min(width, tiles / threads * kBlock));
  for (std::thread& helper : helpers) helper.join();
}

// Pixels [xBegin, xEnd) of every row.
void WorldImage::DrawBlockColumns(const World& world, const Layer& layer, int xBegin, int xEnd) {
  const int block = blockCells_;
  const int blocksAcross = (world.Columns + block - 1) / block;
  const int blocksDown = (world.Rows + block - 1) / block;
  const int height = std::min(blocksDown, image_.height());
  const auto alive = static_cast<std::uint32_t>(world.AliveValue());
  // The world's rows the frame shows: from its first block row on, wrapping
  // past the last one at most once.
  const int firstRow = firstY_ % blocksDown * block;
  const int rowsShown = std::min(world.Rows - firstRow, height * block);
  const std::pair<int, int> spans[] = {{firstRow, firstRow + rowsShown},
                                       {0, std::min(world.Rows, height * block - rowsShown)}};
  std::vector<std::uint32_t> columnMaxima(static_cast<std::size_t>(world.Rows));
  std::uint32_t* maxima = columnMaxima.data();
  auto* pixels = reinterpret_cast<std::uint32_t*>(image_.bits());
  const auto stride = static_cast<std::size_t>(image_.bytesPerLine()) / sizeof(std::uint32_t);
  for (int x = xBegin; x < xEnd; ++x) {
    const int firstColumn = (firstX_ + x) % blocksAcross * block;
    const int lastColumn = std::min(firstColumn + block, world.Columns);
    for (const auto& span : spans) {
      // Copies: the clang of Debian 12 cannot capture structured bindings in a lambda.
      const int begin = span.first;
      const int end = span.second;
      layer.ReadColumn(firstColumn, [&](const auto* first) {
        for (int row = begin; row < end; ++row) maxima[row] = static_cast<std::uint32_t>(first[row]);
      });
      for (int column = firstColumn + 1; column < lastColumn; ++column) {
        layer.ReadColumn(column, [&](const auto* values) {
          for (int row = begin; row < end; ++row) {
            maxima[row] = std::max(maxima[row], static_cast<std::uint32_t>(values[row]));
          }
        });
      }
    }
    std::uint32_t* pixel = pixels + x;
    for (int y = 0; y < height; ++y, pixel += stride) {
      const int first = (firstY_ + y) % blocksDown * block;
      const int end = std::min(first + block, world.Rows);
      const std::uint32_t largest = *std::max_element(maxima + first, maxima + end);
      const std::int32_t shown = largest <= alive ? static_cast<std::int32_t>(largest)
                                                  : MostAliveOf(world, layer, firstColumn, lastColumn, first, end);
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
