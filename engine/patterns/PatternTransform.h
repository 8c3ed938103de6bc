#pragma once
// The eight ways to turn a pattern over (the symmetries of a rectangle):
// quarter turns clockwise, each after an optional mirror left to right.
// Pure C++.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace life {

class Orientation {
 public:
  // The pattern as drawn.
  Orientation() = default;

  // These turn the pattern further from where it stands now.
  void RotateClockwise() { quarterTurns_ = (quarterTurns_ + 1) % 4; }
  void RotateAnticlockwise() { quarterTurns_ = (quarterTurns_ + 3) % 4; }
  // Left and right change places.
  void FlipHorizontally();
  // Top and bottom change places.
  void FlipVertically();

  bool IsIdentity() const { return !mirrored_ && quarterTurns_ == 0; }
  // A quarter or three-quarter turn swaps width and height.
  bool SwapsSides() const { return quarterTurns_ % 2 == 1; }
  bool Mirrored() const { return mirrored_; }
  int QuarterTurns() const { return quarterTurns_; }

  struct Cell {
    int x;
    int y;
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  // Where cell (x, y) of a width x height rectangle goes in the turned one.
  Cell Map(int x, int y, int width, int height) const;

  friend bool operator==(const Orientation&, const Orientation&) = default;

 private:
  bool mirrored_ = false;
  int quarterTurns_ = 0;  // 0 .. 3, clockwise, applied after the mirror
};

// Rows of cells turned, every cell other than '.' carried as it is spelled.
// Short rows count as padded with '.', so the result is a full rectangle.
std::vector<std::string> TransformRows(std::span<const std::string_view> rows, const Orientation& orientation);
std::vector<std::string> TransformRows(std::span<const std::string> rows, const Orientation& orientation);

}  // namespace life
