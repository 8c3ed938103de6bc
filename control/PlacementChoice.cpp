#include "control/PlacementChoice.h"

#include <span>
#include <utility>

namespace life {

namespace {

// The catalogue's patterns come before its drawing tools.
bool IsCreature(int index) { return index >= 0 && index < kDot; }

}  // namespace

void PlacementChoice::Choose(int index) {
  index_ = index;
  orientation_ = {};
  Update();
}

void PlacementChoice::UsePattern(std::vector<std::string> rows) {
  if (index_ != kPatternIndex) entryBeforePattern_ = index_;
  pattern_ = std::move(rows);
  Choose(kPatternIndex);
}

void PlacementChoice::Turn(void (Orientation::*step)()) {
  if (!IsCreature(index_) && !PatternChosen()) return;
  (orientation_.*step)();
  Update();
}

bool PlacementChoice::PlacesCatalogueEntry() const {
  return !PatternChosen() && (!IsCreature(index_) || orientation_.IsIdentity());
}

void PlacementChoice::Update() {
  if (PatternChosen()) {
    rows_ = TransformRows(std::span<const std::string>(pattern_), orientation_);
  } else if (IsCreature(index_)) {
    rows_ = TransformRows(CreatureCatalogue()[static_cast<std::size_t>(index_)].Pattern, orientation_);
  } else {
    rows_.clear();
  }
}

}  // namespace life
