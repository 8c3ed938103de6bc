#pragma once
// Runs of spelled cells (CellSpelling.h) at 64-bit places, written from the
// cells alone: each run a count and its state's letters, gaps as dead cells,
// row ends as '$'. Shared by the writers of unbounded universes.

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/patterns/CellSpelling.h"
#include "engine/universe/PlaneBox.h"
#include "files/PatternWriter.h"
#include "files/RleLines.h"

namespace life::spelled_runs {

// A cell to write, row first, so cells sort as they are written.
struct Spelled {
  std::int64_t y;
  std::int64_t x;
  char cell;
  bool operator<(const Spelled& other) const { return std::pair(y, x) < std::pair(other.y, other.x); }
};

inline std::string_view CellTag(char cell, bool many) {
  if (!many) return cell == kDeadCell ? "b" : "o";
  return StateLetters(WrittenState(cell));
}

// The plane's coordinates wrap round, so steps along them are taken
// unsigned: the cell after the last column is the first.
inline std::int64_t After(std::int64_t cell) { return static_cast<std::int64_t>(static_cast<std::uint64_t>(cell) + 1); }
inline std::int64_t Gap(std::int64_t from, std::int64_t to) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from));
}

// Runs of cells of one state from the box's corner; gaps and row ends as
// dead cells and '$'. Cells come row by row, left to right.
class RunWriter {
 public:
  RunWriter(RleLines& body, const PlaneBox& box, bool many)
      : body_(body), many_(many), left_(box.left), x_(box.left), y_(box.top) {}

  void Add(std::int64_t y, std::int64_t x, char cell) {
    if (run_ > 0 && y == y_ && x == x_ && cell == cell_) {
      ++run_;
      x_ = After(x_);
      return;
    }
    Flush();
    if (y != y_) {
      body_.Token(Gap(y_, y), "$");
      y_ = y;
      x_ = left_;
    }
    if (x > x_) body_.Token(Gap(x_, x), CellTag(kDeadCell, many_));
    x_ = After(x);
    cell_ = cell;
    run_ = 1;
  }
  void Flush() {
    if (run_ > 0) body_.Token(run_, CellTag(cell_, many_));
    run_ = 0;
  }
 private:
  RleLines& body_;
  bool many_;
  std::int64_t left_;
  std::int64_t x_;  // the next cell a token would start at
  std::int64_t y_;
  std::int64_t run_ = 0;  // cells spelled cell_ owed before x_
  char cell_ = kLiveCell;
};

}  // namespace life::spelled_runs
