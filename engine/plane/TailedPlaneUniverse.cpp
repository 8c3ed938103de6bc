#include "engine/plane/TailedPlaneUniverse.h"

#include <utility>

#include "engine/patterns/CellSpelling.h"
#include "engine/patterns/Creatures.h"
#include "engine/rules/NeighbourhoodTable.h"

namespace life {

TailedPlaneUniverse::TailedPlaneUniverse(const Rule& rule, int tailLength)
    : rule_(rule),
      cells_(NeighbourhoodTable::Of(rule), tailLength),
      beginning_(NeighbourhoodTable::Of(rule), tailLength),
      lifeTail_(tailLength) {
  cells_.SetGenerations(rule.IsGenerations());
  beginning_.SetGenerations(rule.IsGenerations());
}

void TailedPlaneUniverse::Restore(TailedPlane cells, std::uint64_t generation) {
  cells_ = std::move(cells);
  generation_ = generation;
}

std::string TailedPlaneUniverse::RuleProblem(const Rule& rule) const {
  return TailedPlane::RuleProblem(NeighbourhoodTable::Of(rule));
}

// A Generations rule's dying states are the tail, as on the wrap-around
// world: its length is the states less two, the tail chosen for two-state
// rules kept until one comes back.
void TailedPlaneUniverse::SetRule(const Rule& rule) {
  const bool wasGenerations = rule_.IsGenerations();
  rule_ = rule;
  for (TailedPlane* plane : {&cells_, &beginning_}) {
    plane->SetRule(NeighbourhoodTable::Of(rule));
    plane->SetGenerations(rule.IsGenerations());
  }
  if (rule.IsGenerations()) {
    if (!wasGenerations) lifeTail_ = cells_.TailLength();
    if (cells_.TailLength() != rule.states - 2) ChangeTailLength(rule.states - 2);
  } else if (wasGenerations) {
    ChangeTailLength(lifeTail_);
  }
}

void TailedPlaneUniverse::ChangeTailLength(int tail) {
  cells_.ChangeTailLength(tail);
  beginning_ = cells_;
}

void TailedPlaneUniverse::CountChanges(bool count) {
  countChanges_ = count;
  cells_.SetCountChanges(count);
}

std::optional<GenerationChanges> TailedPlaneUniverse::LatestChanges() const {
  if (!countChanges_) return std::nullopt;
  return GenerationChanges{static_cast<std::uint64_t>(cells_.Births()), static_cast<std::uint64_t>(cells_.Deaths())};
}

StepOutcome TailedPlaneUniverse::Step(std::uint64_t generations) {
  for (std::uint64_t i = 0; i < generations; ++i) {
    CaptureBeginning();
    cells_.Step();
    ++generation_;
  }
  return {generations, {}};
}

void TailedPlaneUniverse::CaptureBeginning() {
  if (generation_ == 0) beginning_ = cells_;
}

void TailedPlaneUniverse::StartFromHere() {
  generation_ = 0;
  beginning_ = cells_;
}

void TailedPlaneUniverse::ForEachSquareIn(int level, const PlaneBox& box, CellVisit visit) const {
  const std::int64_t mask = ~((std::int64_t{1} << level) - 1);
  cells_.ForEachCellIn(box, [&](std::int64_t x, std::int64_t y, std::int32_t value) { visit(x & mask, y & mask, value); });
}

void TailedPlaneUniverse::Stamp(std::int64_t x, std::int64_t y, std::span<const std::string_view> rows) {
  // A pattern's other states take their places in the tail, as on the wrap-around world.
  const CellMeaning meaning = MeaningUnder(rule_, cells_.AliveValue(), false);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      cells_.SetCell(static_cast<std::int64_t>(static_cast<std::uint64_t>(x) + column),
                     static_cast<std::int64_t>(static_cast<std::uint64_t>(y) + row), meaning.Value(rows[row][column]));
    }
  }
}

void TailedPlaneUniverse::PlaceCreature(std::int64_t x, std::int64_t y, int index, const PlaneBox& reach) {
  const std::int32_t alive = cells_.AliveValue();
  // The plane has no edges: a line reaches across the cells on screen.
  const auto row = [&] {
    for (std::int64_t column = reach.left; !reach.Empty() && column <= reach.right; ++column) cells_.SetCell(column, y, alive);
  };
  const auto column = [&] {
    for (std::int64_t cell = reach.top; !reach.Empty() && cell <= reach.bottom; ++cell) cells_.SetCell(x, cell, alive);
  };
  switch (index) {
    case kDot: cells_.SetCell(x, y, cells_.Cell(x, y) == alive ? 0 : alive); return;
    case kHorizontalLine: row(); return;
    case kVerticalLine: column(); return;
    case kCrossedLines:
      row();
      column();
      return;
    default: break;
  }
  if (index < 0 || index > kHighLifeReplicator) return;
  Stamp(x, y, CreatureCatalogue()[static_cast<std::size_t>(index)].Pattern);
}

void TailedPlaneUniverse::Reset(ResetKind kind, const PlaneBox& area, RandomSource& random) {
  switch (kind) {
    case ResetKind::Dead: cells_.Clear(); break;
    case ResetKind::Initial: cells_ = beginning_; break;
    case ResetKind::Random:
      cells_.Clear();
      for (std::int64_t y = area.top; !area.Empty() && y <= area.bottom; ++y) {
        for (std::int64_t x = area.left; x <= area.right; ++x) {
          if (random.RandomBelow(2) == 1) cells_.SetCell(x, y, cells_.AliveValue());
        }
      }
      break;
  }
  generation_ = 0;
}

}  // namespace life
