#pragma once
// How rows of cells spell each cell, one byte each: '.' dead and 'O' live,
// the creature catalogue's spelling that everything reading rows knows, and
// for patterns of more than two states a Generations rule's dying state or
// a LifeHistory cell that was once alive. Whatever reads only 'O' takes the
// others as dead. Pure C++.

#include <cstdint>

#include "engine/rules/Rule.h"

namespace life {

struct World;

inline constexpr char kDeadCell = '.';
inline constexpr char kLiveCell = 'O';
// A cell that was once alive (LifeHistory's state 2): the faded end of the tail.
inline constexpr char kHistoryCell = '\x80';

// Dying states 2 .. kMaxStates - 1, a byte above kHistoryCell each.
constexpr char DyingCell(int state) { return static_cast<char>(0x80 + state); }
// The dying state a byte spells, or 0 for any other byte.
constexpr int DyingState(char cell) {
  const int byte = static_cast<unsigned char>(cell);
  return byte >= 0x82 && byte < 0x80 + kMaxStates ? byte - 0x80 : 0;
}

// What the values of a universe's cells mean beside dead (0) and live.
struct CellMeaning {
  std::int32_t alive = 1;  // 1 .. alive - 1 fade, or die under a Generations rule
  bool generations = false;
  // Opened from a LifeHistory pattern (and still under B3/S23): fading cells
  // are written back as history.
  bool history = false;

  // The value a spelled cell takes. A dying state s comes s - 1 steps after
  // live, as a Generations rule steps it (under a two-state rule, fading as
  // long as the tail lasts); a history cell is the tail's faded end (dead
  // under Generations, where the tail is the rule's own).
  std::int32_t Value(char cell) const;
  // How a value spells: under Generations each dying value its state, in a
  // world of history every fading cell history, any other value '.'.
  char Spelling(std::int32_t value) const;
  // Whether patterns written from it need more letters than 'b' and 'o'.
  bool ManyStates() const { return generations || history; }
};

CellMeaning MeaningOf(const World& world);
// Of a universe whose live value is `alive` under `rule`; `keepsHistory`
// when its pattern came from LifeHistory.
CellMeaning MeaningUnder(const Rule& rule, std::int32_t alive, bool keepsHistory);

}  // namespace life
