#pragma once
// The world: three layers of cells, the active grid size and the settings
// that give cell values their meaning. Pure C++: no toolkit here.

#include <array>
#include <cstdint>

#include "engine/Rule.h"

namespace life {

inline constexpr int kMaxColumns = 200;
inline constexpr int kMaxRows = 150;
inline constexpr int kMaxTailLength = 100;

// One layer, addressed [column][row]; the rows of a column are contiguous.
// 0 is dead, AliveValue() alive, 1 .. TailLength a fading cell. A world file
// can bring any other 32-bit value.
using Column = std::array<std::int32_t, kMaxRows>;
using Layer = std::array<Column, kMaxColumns>;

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
  Layer CurrentWorld{};    // the world as shown; the rule reads it
  Layer NextWorld{};       // the next generation; between generations each cell's fade
  Layer BeginningWorld{};  // the initial world, captured when a run starts at iteration 0

  int Columns = 150;
  int Rows = 100;
  int TailLength = 50;
  int PreviousTailLength = 50;
  RuleSwitch ConwayRules;  // the rule in force: ConwayRules.rule
  int Iterations = 0;
  int Population = 0;  // live cells of the world as it now stands

  int AliveValue() const { return TailLength + 1; }

  // One-step wrap: exact for -Columns <= c < 2 * Columns.
  int WrapColumn(int c) const { return c < 0 ? c + Columns : (c < Columns ? c : c - Columns); }
  int WrapRow(int r) const { return r < 0 ? r + Rows : (r < Rows ? r : r - Rows); }

  bool Contains(int x, int y) const { return x >= 0 && x < Columns && y >= 0 && y < Rows; }

  // Sets the active size, kept within 1 .. capacity.
  void SetGridSize(int columns, int rows);

  // Cells of CurrentWorld equal to AliveValue().
  int CountLiveCells() const;
};

// Copies the active region of one layer into another.
void CopyActiveRegion(const World& world, const Layer& from, Layer& to);

}  // namespace life
