#include "engine/LiveGrid.h"

#include <algorithm>
#include <cstring>

namespace life {

namespace {

// Dead cells kept between live cells and a growing grid's edges: one for the
// births of the next generation, one for the neighbours they read.
constexpr int kEdgeGap = 2;
// Room around a pattern when a growing grid is first made.
constexpr int kStartMargin = 8;

}  // namespace

LiveGrid::LiveGrid(int columns, int rows, const Rule& rule, Edges edges)
    : columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      rule_(rule),
      edges_(edges),
      cells_(static_cast<std::size_t>(columns_) * rows_, 0),
      next_(cells_.size(), 0) {
  for (int n = 0; n <= 8; ++n) {
    outcome_[0][n] = rule.Births(n) ? 1 : 0;
    outcome_[1][n] = rule.Survives(n) ? 1 : 0;
  }
}

LiveGrid LiveGrid::FromWorld(const World& world) {
  LiveGrid grid(world.Columns, world.Rows, world.ConwayRules.rule, Edges::Wrap);
  const std::int32_t alive = world.AliveValue();
  for (int x = 0; x < world.Columns; ++x) {
    for (int y = 0; y < world.Rows; ++y) {
      if (world.CurrentWorld[x][y] == alive) grid.cells_[grid.Index(x, y)] = 1;
    }
  }
  grid.Recount();
  return grid;
}

LiveGrid LiveGrid::FromRows(std::span<const std::string_view> rows, const Rule& rule) {
  int width = 0;
  for (std::string_view row : rows) width = std::max(width, static_cast<int>(row.size()));
  const int height = static_cast<int>(rows.size());
  LiveGrid grid(width + 2 * kStartMargin, height + 2 * kStartMargin, rule, Edges::Grow);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      if (rows[y][x] == 'O') grid.cells_[grid.Index(x + kStartMargin, y + kStartMargin)] = 1;
    }
  }
  // Plane coordinates are the rows' own: their (0, 0) is the plane's.
  grid.planeLeft_ = -kStartMargin;
  grid.planeTop_ = -kStartMargin;
  grid.Recount();
  return grid;
}

LiveGrid LiveGrid::CentredOnTorus(std::span<const std::string_view> rows, const Rule& rule, int columns,
                                  int rowCount) {
  LiveGrid grid(columns, rowCount, rule, Edges::Wrap);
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
  // next_ may hold anything from before: clear it whole next time.
  nextBox_ = Box{0, 0, columns_ - 1, rows_ - 1};
}

bool LiveGrid::Advance() {
  if (edges_ == Edges::Wrap) {
    Compute(0, 0, columns_ - 1, rows_ - 1);
    return true;
  }
  if (box_.Empty() && !rule_.Births(0)) return true;
  if (!MakeRoom()) return false;
  // Only the live cells' rectangle and the ring around it can change.
  for (int y = nextBox_.top; y <= nextBox_.bottom && !nextBox_.Empty(); ++y) {
    std::memset(next_.data() + Index(nextBox_.left, y), 0, static_cast<std::size_t>(nextBox_.right - nextBox_.left + 1));
  }
  Compute(box_.left - 1, box_.top - 1, box_.right + 1, box_.bottom + 1);
  return true;
}

bool LiveGrid::MakeRoom() {
  const bool roomy = box_.left >= kEdgeGap && box_.top >= kEdgeGap && box_.right < columns_ - kEdgeGap &&
                     box_.bottom < rows_ - kEdgeGap;
  if (roomy) return true;
  const int width = box_.right - box_.left + 1;
  const int height = box_.bottom - box_.top + 1;
  // A pattern that fills much of its grid gets a larger one; one that only
  // drifted to an edge (a spaceship) is moved back to the middle.
  const auto side = [](int now, int needed) {
    int side = now;
    while (needed + 2 * kEdgeGap > side / 2) side *= 2;
    return side;
  };
  const int columns = side(columns_, width);
  const int rows = side(rows_, height);
  if (columns > kLargestGrowingSide || rows > kLargestGrowingSide) return false;

  const int left = (columns - width) / 2;
  const int top = (rows - height) / 2;
  std::vector<std::uint8_t> moved(static_cast<std::size_t>(columns) * rows, 0);
  for (int y = 0; y < height; ++y) {
    std::memcpy(moved.data() + static_cast<std::size_t>(top + y) * columns + left, Row(box_.top + y) + box_.left,
                static_cast<std::size_t>(width));
  }
  planeLeft_ += box_.left - left;
  planeTop_ += box_.top - top;
  columns_ = columns;
  rows_ = rows;
  cells_ = std::move(moved);
  next_.assign(cells_.size(), 0);
  box_ = Box{left, top, left + width - 1, top + height - 1};
  nextBox_ = Box{};
  return true;
}

// Writes the next generation of the cells in [left, right] x [top, bottom]
// into next_, then makes it the current one. Neighbours wrap on a torus; a
// growing grid reads within itself (MakeRoom keeps the gap).
void LiveGrid::Compute(int left, int top, int right, int bottom) {
  const bool wrap = edges_ == Edges::Wrap;
  const int width = right - left + 1;
  columnSums_.resize(static_cast<std::size_t>(width) + 2);
  std::uint8_t* sums = columnSums_.data();
  const auto wrapColumn = [this](int x) { return x < 0 ? x + columns_ : (x >= columns_ ? x - columns_ : x); };
  Box box;
  int population = 0;
  for (int y = top; y <= bottom; ++y) {
    const int upIndex = wrap && y == 0 ? rows_ - 1 : y - 1;
    const int downIndex = wrap && y == rows_ - 1 ? 0 : y + 1;
    const std::uint8_t* up = Row(upIndex);
    const std::uint8_t* middle = Row(y);
    const std::uint8_t* down = Row(downIndex);
    for (int i = 0; i < width; ++i) {
      const int x = left + i;
      sums[i + 1] = static_cast<std::uint8_t>(up[x] + middle[x] + down[x]);
    }
    const int before = wrap ? wrapColumn(left - 1) : left - 1;
    const int after = wrap ? wrapColumn(right + 1) : right + 1;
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
  nextBox_ = box_;
  box_ = box;
  population_ = population;
}

}  // namespace life
