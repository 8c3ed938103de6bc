#pragma once
// The common still lifes, oscillators and spaceships of Conway's Life by
// name, and what any small object is: its name when the table knows it,
// else its size and period. An object is known in every orientation and
// every phase. Pure C++.

#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/rules/Rule.h"
#include "engine/analysis/CellList.h"

namespace life {

enum class ObjectKind { StillLife, Oscillator, Spaceship };

struct KnownObject {
  const char* name;
  const char* plural;  // nullptr: the name and an "s"
  ObjectKind kind;
  int period;
  int dx, dy;        // cells moved per period as drawn, y downwards
  const char* rows;  // one phase, rows of 'O' and '.' separated by '$'
};

// The table, written from Life facts, under B3/S23.
std::span<const KnownObject> KnownObjects();

// How one object repeats when run alone.
struct Repeat {
  int period = 0;
  int dx = 0, dy = 0;
};
// phases[k] is the object k generations on; the first k >= 1 at which it
// is phases[0] again, moved or not. Nothing when none is.
std::optional<Repeat> RepeatOf(std::span<const CellList> phases);

// An object's key: the smallest TurnFreeKey of its phases 0 .. period - 1,
// so the same for every orientation and phase.
std::string ObjectKey(std::span<const CellList> phases, int period);

// What one object is.
struct ObjectIdentity {
  std::string name;  // "glider", or "still life of 14 cells" when not in the table
  std::string plural;
  ObjectKind kind = ObjectKind::StillLife;
  int period = 1;
  int dx = 0, dy = 0;  // cells moved per period, y downwards
  int cells = 0;       // its smallest population over its phases
  bool known = false;

  // "8 blocks", "1 glider".
  std::string Counted(int count) const;
};

// Names an object from its phases (at least period + 1 of them) and how it
// repeats. The table's names hold under B3/S23, and under another Life-like
// rule for an entry that runs there as it does under B3/S23 (a block or a
// glider in HighLife); under other rules objects go by size and period.
ObjectIdentity IdentifyObject(std::span<const CellList> phases, const Repeat& repeat, const Rule& rule);

// Runs `cells` alone up to `mostPeriod` generations: what they are, or
// nothing when they do not repeat by then (or die out).
std::optional<ObjectIdentity> RecogniseObject(const CellList& cells, const Rule& rule, int mostPeriod);

}  // namespace life
