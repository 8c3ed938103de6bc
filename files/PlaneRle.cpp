#include "files/PlaneRle.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "files/RleLines.h"
#include "files/SpelledRuns.h"

namespace life {

namespace {

using namespace spelled_runs;

// The cells of one band of tiles that are part of the pattern, row by row, left to right.
std::vector<Spelled> BandCells(const TailedPlane& plane, const std::vector<TileKey>& tiles, const CellMeaning& meaning) {
  std::vector<Spelled> cells;
  for (const TileKey& key : tiles) {
    const std::int64_t left = FirstCellOfTile(key.x);
    const std::int64_t top = FirstCellOfTile(key.y);
    plane.ForEachCellIn({left, top, left + (kPlaneTileSide - 1), top + (kPlaneTileSide - 1)},
                        [&](std::int64_t x, std::int64_t y, std::int32_t value) {
                          const char cell = meaning.Spelling(value);
                          if (cell != kDeadCell) cells.push_back({y, x, cell});
                        });
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

// The box of every cell that is part of the pattern: the live box, and under
// more states than two the box of the other states' cells as well.
PlaneBox PatternBox(const TailedPlane& plane, const CellMeaning& meaning) {
  PlaneBox box = plane.LiveBox();
  if (!meaning.ManyStates()) return box;
  for (const TileKey& key : plane.TileKeys()) {
    const std::int64_t left = FirstCellOfTile(key.x);
    const std::int64_t top = FirstCellOfTile(key.y);
    plane.ForEachCellIn({left, top, left + (kPlaneTileSide - 1), top + (kPlaneTileSide - 1)},
                        [&](std::int64_t x, std::int64_t y, std::int32_t value) {
                          if (meaning.Spelling(value) == kDeadCell) return;
                          box = box.Empty() ? PlaneBox{x, y, x, y}
                                            : PlaneBox{std::min(box.left, x), std::min(box.top, y),
                                                       std::max(box.right, x), std::max(box.bottom, y)};
                        });
  }
  return box;
}

}  // namespace

bool WritePlaneRle(const TailedPlane& plane, std::string_view name, std::int64_t generation, std::string_view rule,
                   const TextSink& sink) {
  return WritePlaneRle(plane, CellMeaning{plane.AliveValue()}, name, generation, rule, sink);
}

bool WritePlaneRle(const TailedPlane& plane, const CellMeaning& meaning, std::string_view name,
                   std::int64_t generation, std::string_view rule, const TextSink& sink) {
  const PlaneBox box = PatternBox(plane, meaning);
  // Computed unsigned: a box may span more than half of 64 bits.
  const std::uint64_t width = box.Empty() ? 0 : static_cast<std::uint64_t>(box.right) - static_cast<std::uint64_t>(box.left) + 1;
  const std::uint64_t height = box.Empty() ? 0 : static_cast<std::uint64_t>(box.bottom) - static_cast<std::uint64_t>(box.top) + 1;
  RleLines body(sink);
  if (!name.empty()) body.Text("#N " + OneLine(name) + "\n");
  body.Text("#CXRLE Pos=" + std::to_string(box.Empty() ? 0 : box.left) + "," +
            std::to_string(box.Empty() ? 0 : box.top) + " Gen=" + std::to_string(generation) + "\n");
  body.Text("x = " + std::to_string(width) + ", y = " + std::to_string(height) + ", rule = " + OneLine(rule) + "\n");

  std::vector<TileKey> tiles = plane.TileKeys();
  std::sort(tiles.begin(), tiles.end(), [](const TileKey& a, const TileKey& b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
  RunWriter runs(body, box, meaning.ManyStates());
  for (auto band = tiles.begin(); band != tiles.end() && !body.Stopped();) {
    const auto end = std::find_if(band, tiles.end(), [&](const TileKey& key) { return key.y != band->y; });
    for (const Spelled& cell : BandCells(plane, std::vector<TileKey>(band, end), meaning)) runs.Add(cell.y, cell.x, cell.cell);
    band = end;
  }
  runs.Flush();
  body.Token(1, "!");
  return body.Finish();
}

std::string FormatPlaneRle(const TailedPlane& plane, std::string_view name, std::int64_t generation,
                           std::string_view rule) {
  return FormatPlaneRle(plane, CellMeaning{plane.AliveValue()}, name, generation, rule);
}

std::string FormatPlaneRle(const TailedPlane& plane, const CellMeaning& meaning, std::string_view name,
                           std::int64_t generation, std::string_view rule) {
  std::string text;
  WritePlaneRle(plane, meaning, name, generation, rule, [&text](std::string_view piece) {
    text += piece;
    return true;
  });
  return text;
}

}  // namespace life
