#include "engine/World.h"

#include <algorithm>

namespace life {

Layer::Layer(int columns, int rows) { Resize(columns, rows); }

void Layer::Resize(int columns, int rows) {
  columns = std::max(columns, 0);
  rows = std::max(rows, 0);
  if (columns == columns_ && rows == rows_) return;
  std::vector<std::int32_t> cells(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  const int keptColumns = std::min(columns, columns_);
  const int keptRows = std::min(rows, rows_);
  for (int x = 0; x < keptColumns; ++x) {
    std::copy_n((*this)[x].begin(), keptRows, cells.begin() + static_cast<std::ptrdiff_t>(x) * rows);
  }
  cells_ = std::move(cells);
  columns_ = columns;
  rows_ = rows;
}

void Layer::Fill(std::int32_t value) { std::fill(cells_.begin(), cells_.end(), value); }

void World::SetGridSize(int columns, int rows) {
  Columns = std::clamp(columns, 1, kMaxColumns);
  Rows = std::clamp(rows, 1, kMaxRows);
  for (Layer* layer : {&CurrentWorld, &NextWorld, &BeginningWorld}) layer->Resize(Columns, Rows);
}

int World::CountLiveCells() const {
  const int alive = AliveValue();
  const auto cells = CurrentWorld.Cells();
  return static_cast<int>(std::count(cells.begin(), cells.end(), alive));
}

void CopyActiveRegion(const World& world, const Layer& from, Layer& to) {
  for (int x = 0; x < world.Columns; ++x) {
    std::copy_n(from[x].begin(), world.Rows, to[x].begin());
  }
}

}  // namespace life
