#include "engine/hashlife/HashedPlaneUniverse.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/patterns/Creatures.h"
#include "engine/rules/NeighbourhoodTable.h"

namespace life {

namespace {

hashlife::PlaneBox BoxOf(const PlaneBox& box) { return {box.left, box.top, box.right, box.bottom}; }

}  // namespace

HashedPlaneUniverse::HashedPlaneUniverse(const Rule& rule, std::size_t budgetBytes)
    : rule_(rule), plane_(NeighbourhoodTable::Of(rule), budgetBytes) {
  beginning_ = plane_.Keep();
}

std::string HashedPlaneUniverse::RuleProblem(const Rule& rule) const {
  if (rule.IsGenerations()) {
    return "A Generations rule (" + RuleString(rule) + ") has dying states, which hyper speed does not keep.";
  }
  if (!hashlife::HashedPlane::CanRunUnder(NeighbourhoodTable::Of(rule))) {
    return "Under " + RuleString(rule) + " every empty cell is born at once, so an unbounded plane fills.";
  }
  return {};
}

void HashedPlaneUniverse::Edit(std::function<void()> edit) {
  if (stepping_) {
    waiting_.push_back(std::move(edit));
  } else {
    edit();
  }
}

void HashedPlaneUniverse::SetRule(const Rule& rule) {
  rule_ = rule;
  Edit([this, rule] { plane_.SetRule(NeighbourhoodTable::Of(rule)); });
}

void HashedPlaneUniverse::Restore(const hashlife::KeptPattern& kept) {
  if (!stepping_) return plane_.Restore(kept);
  // The history may let go of its handle before the step ends.
  auto copy = std::make_shared<hashlife::KeptPattern>(kept.Copy());
  Edit([this, copy] { plane_.Restore(*copy); });
}

void HashedPlaneUniverse::SetCell(std::int64_t x, std::int64_t y, std::int32_t value) {
  Edit([this, x, y, value] { plane_.SetCell(x, y, value == 1); });
}

StepOutcome HashedPlaneUniverse::Step(std::uint64_t generations) {
  // One step at a time: a poll's events cannot start another.
  if (stepping_) return {0, "a step is under way"};
  CaptureBeginning();
  const std::uint64_t start = plane_.Generation();
  const hashlife::HashedPlane::Poll poll = [this](double done) { return waiting_.empty() && (!poll_ || poll_(done)); };
  stepping_ = true;
  ++stepsBegun_;
  hashlife::StepReport report;
  if (generations > ~std::uint64_t{0} - start) {
    // Past the last generation counted: refused whole rather than in part.
    report = plane_.Step(generations, poll);
  } else if (keepBeforeEnd_ > 0 && generations > keepBeforeEnd_) {
    report = plane_.Step(generations - keepBeforeEnd_, poll);
    if (report.ok()) {
      beforeEnd_ = plane_.Keep();
      report = plane_.Step(keepBeforeEnd_, poll);
    }
  } else {
    if (keepBeforeEnd_ > 0) beforeEnd_ = plane_.Keep();
    report = plane_.Step(generations, poll);
  }
  stepping_ = false;
  latestOutcome_ = report.outcome;
  const StepOutcome outcome{plane_.Generation() - start, report.message};
  // Edits made while it ran, in the order they came.
  std::vector<std::function<void()>> edits;
  edits.swap(waiting_);
  for (const auto& edit : edits) edit();
  return outcome;
}

void HashedPlaneUniverse::CaptureBeginning() {
  if (plane_.Generation() == 0) beginning_ = plane_.Keep();
}

void HashedPlaneUniverse::StartFromHere() {
  Edit([this] {
    plane_.SetGeneration(0);
    beginning_ = plane_.Keep();
    beforeEnd_ = {};
  });
}

void HashedPlaneUniverse::Clear() {
  Edit([this] {
    const std::uint64_t generation = plane_.Generation();
    plane_.Clear();
    plane_.SetGeneration(generation);
  });
}

void HashedPlaneUniverse::ForEachCellIn(const PlaneBox& box, CellVisit visit) const {
  plane_.ForEachLiveSquare(0, BoxOf(box), [&](std::int64_t x, std::int64_t y) { visit(x, y, 1); });
}

void HashedPlaneUniverse::ForEachSquareIn(int level, const PlaneBox& box, CellVisit visit) const {
  plane_.ForEachLiveSquare(level, BoxOf(box), [&](std::int64_t x, std::int64_t y) { visit(x, y, 1); });
}

PlaneBox HashedPlaneUniverse::LiveBox() const {
  const hashlife::PlaneBox box = plane_.LiveBox();
  if (box.Empty()) return {};
  return {box.left, box.top, box.right, box.bottom};
}

void HashedPlaneUniverse::Stamp(std::int64_t x, std::int64_t y, std::span<const std::string_view> rows) {
  if (stepping_) {
    // The rows may not outlive the call: a copy waits.
    std::vector<std::string> copy(rows.begin(), rows.end());
    return Edit([this, x, y, copy = std::move(copy)] {
      const std::vector<std::string_view> views(copy.begin(), copy.end());
      Stamp(x, y, views);
    });
  }
  std::size_t width = 0;
  for (const std::string_view row : rows) width = std::max(width, row.size());
  plane_.Paint(x, y, static_cast<std::int64_t>(width), static_cast<std::int64_t>(rows.size()),
               [&](std::int64_t column, std::int64_t row) {
                 const std::string_view line = rows[static_cast<std::size_t>(row)];
                 return static_cast<std::size_t>(column) < line.size() && line[static_cast<std::size_t>(column)] == 'O';
               });
}

void HashedPlaneUniverse::PlaceCreature(std::int64_t x, std::int64_t y, int index, const PlaneBox& reach) {
  if (stepping_) return Edit([this, x, y, index, reach] { PlaceCreature(x, y, index, reach); });
  const auto alive = [](std::int64_t, std::int64_t) { return true; };
  // The plane has no edges: a line reaches across the cells on screen.
  const auto row = [&] {
    if (!reach.Empty()) plane_.Paint(reach.left, y, reach.right - reach.left + 1, 1, alive);
  };
  const auto column = [&] {
    if (!reach.Empty()) plane_.Paint(x, reach.top, 1, reach.bottom - reach.top + 1, alive);
  };
  switch (index) {
    case kDot: plane_.SetCell(x, y, !plane_.Alive(x, y)); return;
    case kHorizontalLine: row(); return;
    case kVerticalLine: column(); return;
    case kCrossedLines:
      row();
      column();
      return;
    default:
      if (index >= 0 && index <= kHighLifeReplicator) Stamp(x, y, CreatureCatalogue()[static_cast<std::size_t>(index)].Pattern);
  }
}

void HashedPlaneUniverse::Reset(ResetKind kind, const PlaneBox& area, RandomSource& random) {
  if (stepping_) return Edit([this, kind, area, &random] { Reset(kind, area, random); });
  switch (kind) {
    case ResetKind::Dead: plane_.Clear(); break;
    case ResetKind::Initial: plane_.Restore(beginning_); break;
    case ResetKind::Random:
      plane_.Clear();
      if (!area.Empty()) {
        plane_.Paint(area.left, area.top, area.right - area.left + 1, area.bottom - area.top + 1,
                     [&](std::int64_t, std::int64_t) { return random.RandomBelow(2) == 1; });
      }
      break;
  }
  plane_.SetGeneration(0);
  beforeEnd_ = {};
}

}  // namespace life
