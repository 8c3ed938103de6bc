#pragma once
// The world: three layers of cells, the active grid size and the settings
// that give cell values their meaning. Pure C++: no toolkit here.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/GenerationWorkers.h"
#include "engine/Rule.h"

namespace life {

// The largest grid, each way. At this size the three layers take 12 bytes a
// cell: 3 GB.
inline constexpr int kMaxColumns = 16384;
inline constexpr int kMaxRows = 16384;
inline constexpr int kMaxTailLength = 100;

// One column of a layer: its rows, contiguous.
using Column = std::span<std::int32_t>;
using ConstColumn = std::span<const std::int32_t>;

// One layer of columns × rows cells, addressed [column][row]. 0 is dead,
// AliveValue() alive, 1 .. TailLength a fading cell. A world file can bring
// any other 32-bit value.
class Layer {
 public:
  Layer() = default;
  Layer(int columns, int rows);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

  Column operator[](std::ptrdiff_t x) { return {cells_.data() + x * rows_, static_cast<std::size_t>(rows_)}; }
  ConstColumn operator[](std::ptrdiff_t x) const {
    return {cells_.data() + x * rows_, static_cast<std::size_t>(rows_)};
  }

  // Every cell, column after column.
  std::span<std::int32_t> Cells() { return cells_; }
  std::span<const std::int32_t> Cells() const { return cells_; }

  // A new size; a cell inside both the old and the new size keeps its
  // value, every other one is 0.
  void Resize(int columns, int rows);
  void Fill(std::int32_t value);

  friend bool operator==(const Layer&, const Layer&) = default;

 private:
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::int32_t> cells_;
};

// The rule in force. The rest of the program knows two rules by name, and
// this keeps that view: it reads as true for Conway's B3/S23 (false for
// HighLife's B36/S23 and for any other rule), and assigning true or false
// chooses B3/S23 or B36/S23. Any other rule is set through `rule`.
struct RuleSwitch {
  Rule rule = kConwayRule;

  RuleSwitch& operator=(bool conway) {
    rule = conway ? kConwayRule : kHighLifeRule;
    return *this;
  }
  operator bool() const { return rule == kConwayRule; }
};

struct World {
  World() { SetGridSize(150, 100); }

  Layer CurrentWorld;    // the world as shown; the rule reads it
  Layer NextWorld;       // the next generation; between generations each cell's fade
  Layer BeginningWorld;  // the initial world, captured when a run starts at iteration 0

  int Columns = 0;
  int Rows = 0;
  int TailLength = 50;
  int PreviousTailLength = 50;
  RuleSwitch ConwayRules;  // the rule in force: ConwayRules.rule
  int Iterations = 0;
  int Population = 0;  // live cells of the world as it now stands
  // Of the latest generation, counted only when CountChanges is set (it
  // costs the pass a few per cent): cells that came alive, and live cells
  // that did not stay so; exact whatever values a file brought.
  bool CountChanges = false;
  int Births = 0;
  int Deaths = 0;
  // Threads a pass over a large world uses; 0 for as many as the processor has.
  int PassThreads = 0;
  PassResources Pass;  // the pass's own, kept between generations

  int AliveValue() const { return TailLength + 1; }

  // One-step wrap: exact for -Columns <= c < 2 * Columns.
  int WrapColumn(int c) const { return c < 0 ? c + Columns : (c < Columns ? c : c - Columns); }
  int WrapRow(int r) const { return r < 0 ? r + Rows : (r < Rows ? r : r - Rows); }

  bool Contains(int x, int y) const { return x >= 0 && x < Columns && y >= 0 && y < Rows; }

  // Sets the size, kept within 1 .. the largest, and sizes the layers to
  // it: a cell inside both sizes keeps its place and value, new cells are 0.
  void SetGridSize(int columns, int rows);

  // Cells of CurrentWorld equal to AliveValue().
  int CountLiveCells() const;
};

// Copies the active region of one layer into another.
void CopyActiveRegion(const World& world, const Layer& from, Layer& to);

}  // namespace life
