#include "control/DotStroke.h"

#include <cstdint>
#include <cstdlib>

namespace life {

namespace {

int FloorMod(int a, int b) { return (a % b + b) % b; }

// The position naming `cell` in `axis` as near `toward` as it can.
int PositionOf(const StrokeAxis& axis, int cell, int cells, int toward) {
  if (axis.bounded) return axis.first + FloorMod(cell - axis.first, cells);
  return toward + FloorMod(cell - toward + cells / 2, cells) - cells / 2;
}

}  // namespace

int StrokeAxis::CellOf(int position, int cells) { return FloorMod(position, cells); }

void DotStroke::Start(const World& world, int x, int y) {
  active_ = world.Contains(x, y);
  if (!active_) return;
  // A toggle leaves the cell alive or dead; the value of "alive" is looked up
  // when drawing, as the tail length may change during the stroke.
  alive_ = world.CurrentWorld[x][y] == world.AliveValue();
  lastX_ = x;
  lastY_ = y;
  frame_ = {};
  columns_ = world.Columns;
  drawn_.assign(static_cast<std::size_t>(world.Columns) * static_cast<std::size_t>(world.Rows), false);
  drawn_[static_cast<std::size_t>(x) * static_cast<std::size_t>(world.Rows) + static_cast<std::size_t>(y)] = true;
}

bool DotStroke::ExtendTo(World& world, int x, int y, const StrokeFrame& frame) {
  if (!active_) return false;
  // The grid changed under the stroke (a file or a new size): it ends here.
  if (world.Columns != columns_ ||
      drawn_.size() != static_cast<std::size_t>(world.Columns) * static_cast<std::size_t>(world.Rows)) {
    active_ = false;
    return false;
  }
  if (frame != frame_) {
    lastX_ = PositionOf(frame.across, StrokeAxis::CellOf(lastX_, world.Columns), world.Columns, x);
    lastY_ = PositionOf(frame.down, StrokeAxis::CellOf(lastY_, world.Rows), world.Rows, y);
    frame_ = frame;
  }
  // Bresenham's line from the last point, both ends included.
  const int dx = std::abs(x - lastX_);
  const int dy = -std::abs(y - lastY_);
  const int stepX = lastX_ < x ? 1 : -1;
  const int stepY = lastY_ < y ? 1 : -1;
  int error = dx + dy;
  int cx = lastX_;
  int cy = lastY_;
  bool changed = false;
  for (;;) {
    changed = Draw(world, cx, cy) || changed;
    if (cx == x && cy == y) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      cx += stepX;
    }
    if (twice <= dx) {
      error += dx;
      cy += stepY;
    }
  }
  lastX_ = x;
  lastY_ = y;
  return changed;
}

bool DotStroke::Draw(World& world, int px, int py) {
  if (!frame_.across.Shows(px, world.Columns) || !frame_.down.Shows(py, world.Rows)) return false;
  const int x = StrokeAxis::CellOf(px, world.Columns);
  const int y = StrokeAxis::CellOf(py, world.Rows);
  const std::size_t at = static_cast<std::size_t>(x) * static_cast<std::size_t>(world.Rows) + static_cast<std::size_t>(y);
  if (drawn_[at]) return false;
  drawn_[at] = true;
  const std::int32_t alive = world.AliveValue();
  const std::int32_t state = alive_ ? alive : 0;
  Layer::Cell cell = world.CurrentWorld[x][y];
  if (cell == state) return false;
  if (cell == alive) --world.Population;
  if (alive_) ++world.Population;
  cell = state;
  return true;
}

}  // namespace life
