#include "engine/patterns/CellSpelling.h"

#include "engine/wraparound/World.h"

namespace life {

std::int32_t CellMeaning::Value(char cell) const {
  if (cell == kLiveCell) return alive;
  if (cell == kHistoryCell) return generations || alive <= 1 ? 0 : 1;
  const int state = DyingState(cell);
  return state > 0 && state <= alive ? alive + 1 - state : 0;
}

char CellMeaning::Spelling(std::int32_t value) const {
  if (value == alive) return kLiveCell;
  if (value <= 0 || value > alive) return kDeadCell;
  if (generations) return DyingCell(alive + 1 - value);
  return history ? kHistoryCell : kDeadCell;
}

CellMeaning MeaningOf(const World& world) {
  return MeaningUnder(world.ConwayRules.rule, world.AliveValue(), world.KeepsHistory);
}

CellMeaning MeaningUnder(const Rule& rule, std::int32_t alive, bool keepsHistory) {
  return {alive, rule.IsGenerations(), keepsHistory && rule == kConwayRule};
}

}  // namespace life
