#pragma once
// Live cells only, on a grid of any size, advanced under a Life-like rule:
// the working copy that looking ahead (what a pattern does) runs on, so the
// world itself is never touched. No fading, no counters.
//
// A wrapping grid is a torus like the world. A growing grid stands for the
// unbounded plane: before live cells come near an edge it moves them to the
// middle of a grid twice as large, so they never meet their own wrap.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Rule.h"
#include "engine/World.h"

namespace life {

class LiveGrid {
 public:
  enum class Edges { Wrap, Grow };
  // A growing grid gives up beyond this side (64 MB of cells for both buffers).
  static constexpr int kLargestGrowingSide = 4096;

  // An empty grid; at least 1 x 1. A rule with B0 fills an unbounded plane
  // at once, so it only works on a wrapping grid (CanGrowUnder).
  LiveGrid(int columns, int rows, const Rule& rule, Edges edges);

  static bool CanGrowUnder(const Rule& rule) { return !rule.Births(0); }

  // The live cells of the world's CurrentWorld, under the world's rule, on a torus of its size.
  static LiveGrid FromWorld(const World& world);
  // Rows of 'O' (live) and anything else (dead), top first, on a growing grid
  // with a margin around them.
  static LiveGrid FromRows(std::span<const std::string_view> rows, const Rule& rule);
  // The same rows in the middle of a torus of columns x rows (cut where they
  // do not fit).
  static LiveGrid CentredOnTorus(std::span<const std::string_view> rows, const Rule& rule, int columns, int rowCount);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  Edges EdgeKind() const { return edges_; }
  const Rule& GetRule() const { return rule_; }

  bool Alive(int x, int y) const { return cells_[Index(x, y)] != 0; }
  // (x, y) inside the grid.
  void SetAlive(int x, int y, bool alive = true);

  // One generation. A growing grid that would need to outgrow
  // kLargestGrowingSide changes nothing and returns false.
  bool Advance();

  int Population() const { return population_; }

  // Where the grid's cell (0, 0) lies on the plane: a growing grid moves its
  // cells, and this keeps their plane coordinates. Always 0 when wrapping.
  int PlaneLeft() const { return planeLeft_; }
  int PlaneTop() const { return planeTop_; }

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
  // Makes room so that every live cell keeps two dead cells to each edge.
  bool MakeRoom();
  void Recount();
  void Compute(int left, int top, int right, int bottom);

  int columns_;
  int rows_;
  Rule rule_;
  Edges edges_;
  std::vector<std::uint8_t> cells_;
  std::vector<std::uint8_t> next_;
  std::vector<std::uint8_t> columnSums_;  // live cells in three rows, per column, with one column each side
  std::uint8_t outcome_[2][9]{};          // [alive][neighbours] -> alive next
  int population_ = 0;
  Box box_;
  Box nextBox_;  // where next_ may still hold live cells from two generations ago
  int planeLeft_ = 0;
  int planeTop_ = 0;
};

}  // namespace life
