#include "engine/analysis/UniverseCells.h"

#include <algorithm>

namespace life {

UniverseCellsCopy LiveCellsToLookAt(const Universe& universe) {
  // Dying cells may lie beyond the live ones.
  return LiveCellsToLookAt(universe, universe.CurrentRule().IsGenerations() ? universe.OccupiedBox() : universe.LiveBox());
}

UniverseCellsCopy LiveCellsToLookAt(const Universe& universe, const PlaneBox& within) {
  // The live cells' own box inside it, so the copy starts at their corner;
  // a Generations rule's dying cells come along: they keep births away.
  const bool dying = universe.CurrentRule().IsGenerations();
  PlaneBox box;
  const std::int32_t alive = universe.AliveValue();
  universe.ForEachCellIn(within, [&](std::int64_t x, std::int64_t y, std::int32_t value) {
    if (value != alive && !(dying && value > 0)) return;
    box = box.Empty() ? PlaneBox{x, y, x, y}
                      : PlaneBox{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                                 std::max(box.bottom, y)};
  });
  LivePlane plane(universe.CurrentRule());
  if (box.Empty()) return {std::move(plane), {}};
  const std::uint64_t columns = static_cast<std::uint64_t>(box.right) - static_cast<std::uint64_t>(box.left) + 1;
  const std::uint64_t rows = static_cast<std::uint64_t>(box.bottom) - static_cast<std::uint64_t>(box.top) + 1;
  if (columns > static_cast<std::uint64_t>(kMostLookAheadSpan) || rows > static_cast<std::uint64_t>(kMostLookAheadSpan)) {
    return {std::nullopt, "The live cells spread over " + std::to_string(columns) + " x " + std::to_string(rows) +
                              " cells; looking ahead takes patterns up to " + std::to_string(kMostLookAheadSpan) +
                              " cells across."};
  }
  universe.ForEachCellIn(box, [&](std::int64_t x, std::int64_t y, std::int32_t value) {
    if (value == alive) plane.SetAlive(static_cast<int>(x - box.left), static_cast<int>(y - box.top));
    if (dying && value > 0 && value < alive) {
      plane.SetDying(static_cast<int>(x - box.left), static_cast<int>(y - box.top), value);
    }
  });
  return {std::move(plane), {}};
}

}  // namespace life
