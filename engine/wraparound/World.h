#pragma once
// The world: three layers of cells, the active grid size and the settings
// that give cell values their meaning. Pure C++: no toolkit here.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/wraparound/GenerationWorkers.h"
#include "engine/rules/Rule.h"

namespace life {

// The largest grid, each way. At this size the three layers take 3 bytes a
// cell (12 while a world file's odd values are held): 768 MB.
inline constexpr int kMaxColumns = 16384;
inline constexpr int kMaxRows = 16384;
inline constexpr int kMaxTailLength = 100;

// One layer of columns × rows cells, addressed [column][row]. 0 is dead,
// AliveValue() alive, 1 .. TailLength a fading cell. A world file can bring
// any other 32-bit value.
//
// The cells are kept a byte each, column after column, as long as every
// value fits in one (0 .. 255, which covers every value the rules make);
// writing any other value widens the whole layer to 32 bits a cell, exactly
// as before, until Narrow() finds every value fits again. The pass reads and
// writes the raw cells (NarrowCells, WideCells); everything else goes
// through [x][y].
class Layer {
 public:
  // One cell, read and written as a 32-bit value whatever the layer holds.
  class Cell {
   public:
    Cell(Layer& layer, std::size_t index) : layer_(layer), index_(index) {}
    operator std::int32_t() const { return layer_.Get(index_); }
    Cell& operator=(std::int32_t value) {
      layer_.Put(index_, value);
      return *this;
    }
    Cell& operator=(const Cell& other) { return *this = static_cast<std::int32_t>(other); }

   private:
    Layer& layer_;
    std::size_t index_;
  };

  class ColumnCells {
   public:
    ColumnCells(Layer& layer, std::size_t first) : layer_(layer), first_(first) {}
    Cell operator[](std::ptrdiff_t y) const { return {layer_, first_ + static_cast<std::size_t>(y)}; }

   private:
    Layer& layer_;
    std::size_t first_;
  };

  class ConstColumnCells {
   public:
    ConstColumnCells(const Layer& layer, std::size_t first) : layer_(layer), first_(first) {}
    std::int32_t operator[](std::ptrdiff_t y) const { return layer_.Get(first_ + static_cast<std::size_t>(y)); }

   private:
    const Layer& layer_;
    std::size_t first_;
  };

  Layer() = default;
  Layer(int columns, int rows);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

  ColumnCells operator[](std::ptrdiff_t x) { return {*this, IndexOf(x, 0)}; }
  ConstColumnCells operator[](std::ptrdiff_t x) const { return {*this, IndexOf(x, 0)}; }

  std::int32_t Get(std::size_t index) const { return wide_ ? wideCells_[index] : narrowCells_[index]; }
  void Put(std::size_t index, std::int32_t value) {
    edits_.settled = false;
    if (!wide_ && FitsNarrow(value)) {
      narrowCells_[index] = static_cast<std::uint8_t>(value);
      return;
    }
    if (!wide_) Widen();
    wideCells_[index] = value;
  }
  std::size_t IndexOf(std::ptrdiff_t x, std::ptrdiff_t y) const {
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(y);
  }

  static bool FitsNarrow(std::int32_t value) { return value >= 0 && value <= 255; }

  // Which of the two the cells are kept in, and the cells themselves,
  // column after column: only the one in use is non-empty.
  bool IsWide() const { return wide_; }
  std::uint8_t* NarrowCells() {
    edits_.settled = false;
    return narrowCells_.data();
  }
  const std::uint8_t* NarrowCells() const { return narrowCells_.data(); }
  std::int32_t* WideCells() {
    edits_.settled = false;
    return wideCells_.data();
  }
  const std::int32_t* WideCells() const { return wideCells_.data(); }
  std::size_t CellCount() const { return static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_); }

  // Calls read(cells) with a pointer to column x's first cell, of whichever
  // type the layer keeps them in: for loops that read many cells.
  template <typename Read>
  decltype(auto) ReadColumn(std::ptrdiff_t x, Read&& read) const {
    return wide_ ? read(WideCells() + IndexOf(x, 0)) : read(NarrowCells() + IndexOf(x, 0));
  }

  // Every value, column after column.
  std::vector<std::int32_t> Values() const;

  // Keeps the cells 32 bits each; the values stay.
  void Widen();
  // Keeps the cells a byte each again if every value fits; the values stay.
  bool Narrow();

  // A new size; a cell inside both the old and the new size keeps its
  // value, every other one is 0.
  void Resize(int columns, int rows);
  void Fill(std::int32_t value);
  // Copies rows first .. first + count - 1 of column x of `from` (which
  // may be this layer) to column toX from row toFirst on.
  void CopyRows(const Layer& from, int x, int first, int count, int toX, int toFirst);

  // The same size and values, however each keeps them.
  friend bool operator==(const Layer& a, const Layer& b);

  // Whether no cell can have changed since the last MarkSettled(): every
  // write, copy, move and handout of writable cells clears it. The pass
  // marks its layers settled, so next time it can trust what it noted
  // about them (which regions are empty).
  bool Settled() const { return edits_.settled; }
  void MarkSettled() { edits_.settled = true; }

 private:
  // Unsettled by default and by any copy or move, into or out of it.
  struct EditMark {
    bool settled = false;
    EditMark() = default;
    EditMark(const EditMark&) {}
    EditMark(EditMark&& other) noexcept { other.settled = false; }
    EditMark& operator=(const EditMark&) {
      settled = false;
      return *this;
    }
    EditMark& operator=(EditMark&& other) noexcept {
      settled = false;
      other.settled = false;
      return *this;
    }
  };

  int columns_ = 0;
  int rows_ = 0;
  bool wide_ = false;
  std::vector<std::uint8_t> narrowCells_;
  std::vector<std::int32_t> wideCells_;
  EditMark edits_;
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
  // Under a Generations rule of C states the tail is its dying states: TailLength
  // is C - 2, state 2 is TailLength and state C - 1 is 1, so a dying cell
  // steps down the tail as a fading one does. The tail chosen for two-state
  // rules waits here meanwhile (SetWorldRule keeps both).
  int LifeTailLength = 50;
  // Opened from a LifeHistory pattern: under B3/S23 its fading cells are
  // written back as that format's history (cells that were once alive).
  bool KeepsHistory = false;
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
