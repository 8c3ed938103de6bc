#pragma once
// The active region of one layer as a flat list, column by column, for comparisons.

#include <vector>

#include "engine/World.h"

namespace life {

inline std::vector<std::int32_t> Cells(const World& world, const Layer& layer) {
  std::vector<std::int32_t> cells;
  for (int x = 0; x < world.Columns; ++x) cells.insert(cells.end(), layer[x].begin(), layer[x].begin() + world.Rows);
  return cells;
}

}  // namespace life
