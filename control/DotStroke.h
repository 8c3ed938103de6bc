#pragma once
// Drawing by dragging with the single-cell tool. The press toggles its cell as
// a click does; the cells the pointer then crosses take the state that first
// cell got. Mouse events skip cells when the pointer moves fast, so the
// stroke joins each new point to the last one with a straight line of cells.
// A cell is drawn at most once per stroke: during a run the generations may
// change it again, and passing over it a second time leaves it to them.

#include <vector>

#include "engine/World.h"

namespace life {

class DotStroke {
 public:
  // Begins a stroke at the cell a press has just toggled. A press beyond the
  // active grid toggled nothing and begins no stroke.
  void Start(const World& world, int x, int y);
  // Draws the line of cells from the stroke's last point to (x, y). Cells
  // beyond the active grid are passed over. Returns whether a cell changed.
  bool ExtendTo(World& world, int x, int y);
  void Finish() { active_ = false; }
  bool Active() const { return active_; }

 private:
  bool Draw(World& world, int x, int y);

  bool active_ = false;
  bool alive_ = false;  // the state the pressed cell got
  int lastX_ = 0;
  int lastY_ = 0;
  int columns_ = 0;
  std::vector<bool> drawn_;  // [x * rows + y], of the grid the stroke began on
};

}  // namespace life
