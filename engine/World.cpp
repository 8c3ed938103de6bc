#include "engine/World.h"

#include <algorithm>

namespace life {

void World::SetGridSize(int columns, int rows) {
  Columns = std::clamp(columns, 1, kMaxColumns);
  Rows = std::clamp(rows, 1, kMaxRows);
}

int World::CountLiveCells() const {
  const int alive = AliveValue();
  int count = 0;
  for (int x = 0; x < Columns; ++x) {
    const auto& column = CurrentWorld[x];
    count += static_cast<int>(std::count(column.begin(), column.begin() + Rows, alive));
  }
  return count;
}

void CopyActiveRegion(const World& world, const Layer& from, Layer& to) {
  for (int x = 0; x < world.Columns; ++x) {
    std::copy_n(from[x].begin(), world.Rows, to[x].begin());
  }
}

}  // namespace life
