#include "engine/LiveGrid.h"

#include <algorithm>

namespace life {

LiveGrid::LiveGrid(int columns, int rows, const Rule& rule)
    : columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      rule_(rule),
      cells_(static_cast<std::size_t>(columns_) * rows_, 0),
      next_(cells_.size(), 0) {
  for (int n = 0; n <= 8; ++n) {
    outcome_[0][n] = rule.Births(n) ? 1 : 0;
    outcome_[1][n] = rule.Survives(n) ? 1 : 0;
  }
}

LiveGrid LiveGrid::FromWorld(const World& world) {
  LiveGrid grid(world.Columns, world.Rows, world.ConwayRules.rule);
  const std::int32_t alive = world.AliveValue();
  for (int x = 0; x < world.Columns; ++x) {
    for (int y = 0; y < world.Rows; ++y) {
      if (world.CurrentWorld[x][y] == alive) grid.cells_[grid.Index(x, y)] = 1;
    }
  }
  grid.Recount();
  return grid;
}

LiveGrid LiveGrid::CentredOnTorus(std::span<const std::string_view> rows, const Rule& rule, int columns,
                                  int rowCount) {
  LiveGrid grid(columns, rowCount, rule);
  int width = 0;
  for (std::string_view row : rows) width = std::max(width, static_cast<int>(row.size()));
  const int left = (grid.columns_ - width) / 2;
  const int top = (grid.rows_ - static_cast<int>(rows.size())) / 2;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      const int gx = left + x;
      const int gy = top + y;
      if (rows[y][x] == 'O' && gx >= 0 && gx < grid.columns_ && gy >= 0 && gy < grid.rows_) {
        grid.cells_[grid.Index(gx, gy)] = 1;
      }
    }
  }
  grid.Recount();
  return grid;
}

void LiveGrid::SetAlive(int x, int y, bool alive) {
  cells_[Index(x, y)] = alive ? 1 : 0;
  Recount();
}

void LiveGrid::Recount() {
  population_ = 0;
  box_ = Box{};
  for (int y = 0; y < rows_; ++y) {
    const std::uint8_t* row = Row(y);
    for (int x = 0; x < columns_; ++x) {
      if (row[x] == 0) continue;
      ++population_;
      if (box_.Empty()) {
        box_ = Box{x, y, x, y};
      } else {
        box_.left = std::min(box_.left, x);
        box_.right = std::max(box_.right, x);
        box_.bottom = y;
      }
    }
  }
}

// Writes the next generation into next_, then makes it the current one.
void LiveGrid::Advance() {
  const int left = 0;
  const int right = columns_ - 1;
  const int width = columns_;
  columnSums_.resize(static_cast<std::size_t>(width) + 2);
  std::uint8_t* sums = columnSums_.data();
  const auto wrapColumn = [this](int x) { return x < 0 ? x + columns_ : (x >= columns_ ? x - columns_ : x); };
  Box box;
  int population = 0;
  for (int y = 0; y < rows_; ++y) {
    const int upIndex = y == 0 ? rows_ - 1 : y - 1;
    const int downIndex = y == rows_ - 1 ? 0 : y + 1;
    const std::uint8_t* up = Row(upIndex);
    const std::uint8_t* middle = Row(y);
    const std::uint8_t* down = Row(downIndex);
    for (int i = 0; i < width; ++i) {
      const int x = left + i;
      sums[i + 1] = static_cast<std::uint8_t>(up[x] + middle[x] + down[x]);
    }
    const int before = wrapColumn(left - 1);
    const int after = wrapColumn(right + 1);
    sums[0] = static_cast<std::uint8_t>(up[before] + middle[before] + down[before]);
    sums[width + 1] = static_cast<std::uint8_t>(up[after] + middle[after] + down[after]);

    std::uint8_t* out = next_.data() + Index(left, y);
    int rowCount = 0;
    for (int i = 0; i < width; ++i) {
      const std::uint8_t self = middle[left + i];
      const int neighbours = sums[i] + sums[i + 1] + sums[i + 2] - self;
      out[i] = outcome_[self][neighbours];
      rowCount += out[i];
    }
    if (rowCount == 0) continue;
    population += rowCount;
    int first = 0;
    while (out[first] == 0) ++first;
    int last = width - 1;
    while (out[last] == 0) --last;
    if (box.Empty()) {
      box = Box{left + first, y, left + last, y};
    } else {
      box.left = std::min(box.left, left + first);
      box.right = std::max(box.right, left + last);
      box.bottom = y;
    }
  }
  std::swap(cells_, next_);
  box_ = box;
  population_ = population;
}

}  // namespace life
