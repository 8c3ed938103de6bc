#include "control/DotStroke.h"

#include <cstdint>
#include <cstdlib>

namespace life {

void DotStroke::Start(const World& world, int x, int y) {
  active_ = world.Contains(x, y);
  if (!active_) return;
  // A toggle leaves the cell alive or dead; the value of "alive" is looked up
  // when drawing, as the tail length may change during the stroke.
  alive_ = world.CurrentWorld[x][y] == world.AliveValue();
  lastX_ = x;
  lastY_ = y;
  columns_ = world.Columns;
  drawn_.assign(static_cast<std::size_t>(world.Columns) * static_cast<std::size_t>(world.Rows), false);
  drawn_[static_cast<std::size_t>(x) * static_cast<std::size_t>(world.Rows) + static_cast<std::size_t>(y)] = true;
}

bool DotStroke::ExtendTo(World& world, int x, int y) {
  if (!active_) return false;
  // The grid changed under the stroke (a file or a new size): it ends here.
  if (world.Columns != columns_ ||
      drawn_.size() != static_cast<std::size_t>(world.Columns) * static_cast<std::size_t>(world.Rows)) {
    active_ = false;
    return false;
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

bool DotStroke::Draw(World& world, int x, int y) {
  if (!world.Contains(x, y)) return false;
  const std::size_t at = static_cast<std::size_t>(x) * static_cast<std::size_t>(world.Rows) + static_cast<std::size_t>(y);
  if (drawn_[at]) return false;
  drawn_[at] = true;
  const std::int32_t alive = world.AliveValue();
  const std::int32_t state = alive_ ? alive : 0;
  std::int32_t& cell = world.CurrentWorld[x][y];
  if (cell == state) return false;
  if (cell == alive) --world.Population;
  if (alive_) ++world.Population;
  cell = state;
  return true;
}

}  // namespace life
