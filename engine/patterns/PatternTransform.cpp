#include "engine/patterns/PatternTransform.h"

#include <algorithm>

namespace life {

// A mirror after a turn t is the mirror before the turn -t; a vertical flip
// is a horizontal one followed by a half turn.
void Orientation::FlipHorizontally() {
  mirrored_ = !mirrored_;
  quarterTurns_ = (4 - quarterTurns_) % 4;
}

void Orientation::FlipVertically() {
  mirrored_ = !mirrored_;
  quarterTurns_ = (6 - quarterTurns_) % 4;
}

Orientation::Cell Orientation::Map(int x, int y, int width, int height) const {
  if (mirrored_) x = width - 1 - x;
  for (int turn = 0; turn < quarterTurns_; ++turn) {
    // Clockwise: the left column becomes the top row.
    const Cell turned{height - 1 - y, x};
    x = turned.x;
    y = turned.y;
    std::swap(width, height);
  }
  return {x, y};
}

namespace {

template <typename Row>
std::vector<std::string> Transform(std::span<const Row> rows, const Orientation& orientation) {
  const int height = static_cast<int>(rows.size());
  int width = 0;
  for (const Row& row : rows) width = std::max(width, static_cast<int>(row.size()));
  const int newWidth = orientation.SwapsSides() ? height : width;
  const int newHeight = orientation.SwapsSides() ? width : height;
  std::vector<std::string> turned(static_cast<std::size_t>(newHeight),
                                  std::string(static_cast<std::size_t>(newWidth), '.'));
  for (int y = 0; y < height; ++y) {
    const std::string_view row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      const char cell = row[static_cast<std::size_t>(x)];
      if (cell == '.') continue;
      const Orientation::Cell to = orientation.Map(x, y, width, height);
      turned[static_cast<std::size_t>(to.y)][static_cast<std::size_t>(to.x)] = cell;
    }
  }
  return turned;
}

}  // namespace

std::vector<std::string> TransformRows(std::span<const std::string_view> rows, const Orientation& orientation) {
  return Transform(rows, orientation);
}

std::vector<std::string> TransformRows(std::span<const std::string> rows, const Orientation& orientation) {
  return Transform(rows, orientation);
}

}  // namespace life
