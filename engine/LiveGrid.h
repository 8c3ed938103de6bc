#pragma once
// Live cells only, on a torus of any size, advanced under a Life-like rule:
// the working copy that looking ahead (what a world does) runs on, so the
// world itself is never touched. No fading, no counters. (The unbounded
// plane is LivePlane's.)

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Rule.h"
#include "engine/World.h"

namespace life {

class LiveGrid {
 public:
  // An empty torus; at least 1 x 1.
  LiveGrid(int columns, int rows, const Rule& rule);

  // The live cells of the world's CurrentWorld, under the world's rule, on a torus of its size.
  static LiveGrid FromWorld(const World& world);
  // Rows of 'O' (live) and anything else (dead), top first, in the middle of a torus of columns x rows (cut where they
  // do not fit).
  static LiveGrid CentredOnTorus(std::span<const std::string_view> rows, const Rule& rule, int columns, int rowCount);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  const Rule& GetRule() const { return rule_; }

  bool Alive(int x, int y) const { return cells_[Index(x, y)] != 0; }
  // (x, y) inside the grid.
  void SetAlive(int x, int y, bool alive = true);

  // One generation.
  void Advance();

  int Population() const { return population_; }

  // The smallest rectangle of grid cells holding every live cell (empty: right < left).
  struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
  };
  const Box& LiveBox() const { return box_; }

  // The row of grid cells y, one byte per cell (1 live, 0 dead).
  const std::uint8_t* Row(int y) const { return cells_.data() + static_cast<std::size_t>(y) * columns_; }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * columns_ + x; }
  void Recount();

  int columns_;
  int rows_;
  Rule rule_;
  std::vector<std::uint8_t> cells_;
  std::vector<std::uint8_t> next_;
  std::vector<std::uint8_t> columnSums_;  // live cells in three rows, per column, with one column each side
  std::uint8_t outcome_[2][9]{};          // [alive][neighbours] -> alive next
  int population_ = 0;
  Box box_;
};

}  // namespace life
