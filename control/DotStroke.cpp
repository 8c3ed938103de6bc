#include "control/DotStroke.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>

#include "engine/wraparound/WrapAroundUniverse.h"

namespace life {

namespace {

int FloorMod(int a, int b) { return (a % b + b) % b; }

// The position naming `cell` in `axis` as near `toward` as it can.
int PositionOf(const StrokeAxis& axis, int cell, int cells, int toward) {
  if (axis.bounded) return axis.first + FloorMod(cell - axis.first, cells);
  return toward + FloorMod(cell - toward + cells / 2, cells) - cells / 2;
}

// Bresenham's line from (0, 0) to (toX, toY), both ends included: visit
// takes each offset on it and says whether it changed a cell.
template <typename Visit>
bool AnyOnLine(std::int64_t toX, std::int64_t toY, Visit visit) {
  const std::int64_t dx = toX < 0 ? -toX : toX;
  const std::int64_t dy = -(toY < 0 ? -toY : toY);
  const std::int64_t stepX = toX > 0 ? 1 : -1;
  const std::int64_t stepY = toY > 0 ? 1 : -1;
  std::int64_t error = dx + dy;
  std::int64_t cx = 0;
  std::int64_t cy = 0;
  bool changed = false;
  for (;;) {
    changed = visit(cx, cy) || changed;
    if (cx == toX && cy == toY) return changed;
    const std::int64_t twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      cx += stepX;
    }
    if (twice <= dx) {
      error += dx;
      cy += stepY;
    }
  }
}

}  // namespace

int StrokeAxis::CellOf(int position, int cells) { return FloorMod(position, cells); }

void DotStroke::Start(const Universe& universe, std::int64_t x, std::int64_t y) {
  const std::optional<UniverseBounds> bounds = universe.Bounds();
  unbounded_ = !bounds;
  active_ = unbounded_ || (x >= 0 && x < bounds->columns && y >= 0 && y < bounds->rows);
  if (!active_) return;
  // A toggle leaves the cell alive or dead; the value of "alive" is looked up
  // when drawing, as the tail length may change during the stroke.
  alive_ = universe.Cell(x, y) == universe.AliveValue();
  if (unbounded_) {
    lastCellX_ = x;
    lastCellY_ = y;
    drawnCells_ = {{x, y}};
    return;
  }
  lastX_ = static_cast<int>(x);
  lastY_ = static_cast<int>(y);
  frame_ = {};
  columns_ = static_cast<int>(bounds->columns);
  rows_ = static_cast<int>(bounds->rows);
  drawn_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), false);
  drawn_[static_cast<std::size_t>(x) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(y)] = true;
}

void DotStroke::Start(World& world, int x, int y) { Start(WrapAroundUniverse(world), x, y); }

bool DotStroke::ExtendTo(World& world, int x, int y, const StrokeFrame& frame) {
  WrapAroundUniverse universe(world);
  return ExtendTo(universe, x, y, frame);
}

bool DotStroke::ExtendToCell(Universe& universe, std::int64_t x, std::int64_t y) {
  if (!active_ || !unbounded_) return false;
  // Another universe came under the stroke: it ends here.
  if (universe.Bounds()) {
    active_ = false;
    return false;
  }
  const auto distance = [](std::int64_t from, std::int64_t to) {
    const std::uint64_t d = static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
    return std::min(d, ~d + 1);
  };
  bool changed = false;
  if (distance(lastCellX_, x) > static_cast<std::uint64_t>(kLongestLine) ||
      distance(lastCellY_, y) > static_cast<std::uint64_t>(kLongestLine)) {
    changed = DrawCell(universe, x, y);
  } else {
    // The line from the last cell in offsets from it, so far coordinates
    // never overflow.
    const auto plus = [](std::int64_t from, std::int64_t offset) {
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + static_cast<std::uint64_t>(offset));
    };
    const std::int64_t toX = static_cast<std::int64_t>(static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(lastCellX_));
    const std::int64_t toY = static_cast<std::int64_t>(static_cast<std::uint64_t>(y) - static_cast<std::uint64_t>(lastCellY_));
    changed = AnyOnLine(toX, toY, [&](std::int64_t cx, std::int64_t cy) {
      return DrawCell(universe, plus(lastCellX_, cx), plus(lastCellY_, cy));
    });
  }
  lastCellX_ = x;
  lastCellY_ = y;
  return changed;
}

bool DotStroke::DrawCell(Universe& universe, std::int64_t x, std::int64_t y) {
  if (!drawnCells_.insert({x, y}).second) return false;
  const std::int32_t state = alive_ ? universe.AliveValue() : 0;
  if (universe.Cell(x, y) == state) return false;
  universe.SetCell(x, y, state);
  return true;
}

bool DotStroke::ExtendTo(Universe& universe, int x, int y, const StrokeFrame& frame) {
  if (!active_ || unbounded_) return false;
  // The grid changed under the stroke (a file, a new size, another
  // universe): it ends here.
  if (universe.Bounds() != UniverseBounds{columns_, rows_}) {
    active_ = false;
    return false;
  }
  if (frame != frame_) {
    lastX_ = PositionOf(frame.across, StrokeAxis::CellOf(lastX_, columns_), columns_, x);
    lastY_ = PositionOf(frame.down, StrokeAxis::CellOf(lastY_, rows_), rows_, y);
    frame_ = frame;
  }
  const bool changed = AnyOnLine(std::int64_t{x} - lastX_, std::int64_t{y} - lastY_, [&](std::int64_t cx, std::int64_t cy) {
    return Draw(universe, lastX_ + static_cast<int>(cx), lastY_ + static_cast<int>(cy));
  });
  lastX_ = x;
  lastY_ = y;
  return changed;
}

bool DotStroke::Draw(Universe& universe, int px, int py) {
  if (!frame_.across.Shows(px, columns_) || !frame_.down.Shows(py, rows_)) return false;
  const int x = StrokeAxis::CellOf(px, columns_);
  const int y = StrokeAxis::CellOf(py, rows_);
  const std::size_t at = static_cast<std::size_t>(x) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(y);
  if (drawn_[at]) return false;
  drawn_[at] = true;
  const std::int32_t state = alive_ ? universe.AliveValue() : 0;
  if (universe.Cell(x, y) == state) return false;
  universe.SetCell(x, y, state);
  return true;
}

}  // namespace life
