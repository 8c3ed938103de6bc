#include "files/UniverseRle.h"

#include <algorithm>
#include <vector>

#include "files/RleLines.h"
#include "files/SparseRle.h"
#include "files/SpelledRuns.h"

namespace life {

namespace {

// The cells of more than two states in `box` (every cell not dead when it
// is empty), as the live-cell writer lays them out: its header, their runs.
std::string ManyStatesRle(const Universe& universe, const CellMeaning& meaning, const PlaneBox& box,
                          std::string_view rule, std::uint64_t generation) {
  using namespace spelled_runs;
  std::vector<Spelled> cells;
  universe.ForEachCellIn(box.Empty() ? universe.OccupiedBox() : box, [&](std::int64_t x, std::int64_t y, std::int32_t value) {
    const char cell = meaning.Spelling(value);
    if (cell != kDeadCell) cells.push_back({y, x, cell});
  });
  std::sort(cells.begin(), cells.end());
  PlaneBox spread;
  for (const Spelled& cell : cells) {
    spread = spread.Empty() ? PlaneBox{cell.x, cell.y, cell.x, cell.y}
                            : PlaneBox{std::min(spread.left, cell.x), spread.top, std::max(spread.right, cell.x), cell.y};
  }
  std::string text;
  const TextSink sink = [&text](std::string_view part) {
    text += part;
    return true;
  };
  RleLines body(sink);
  const bool empty = cells.empty();
  const std::uint64_t width = empty ? 0 : static_cast<std::uint64_t>(spread.right) - static_cast<std::uint64_t>(spread.left) + 1;
  const std::uint64_t height = empty ? 0 : static_cast<std::uint64_t>(spread.bottom) - static_cast<std::uint64_t>(spread.top) + 1;
  std::string header = "#CXRLE Pos=" + std::to_string(empty ? 0 : spread.left) + "," + std::to_string(empty ? 0 : spread.top);
  if (generation != 0) header += " Gen=" + std::to_string(generation);
  header += "\nx = " + std::to_string(width) + ", y = " + std::to_string(height);
  if (!rule.empty()) header.append(", rule = ").append(rule);
  body.Text(header + "\n");
  RunWriter runs(body, spread, true);
  for (const Spelled& cell : cells) runs.Add(cell.y, cell.x, cell.cell);
  runs.Flush();
  body.Token(1, "!");
  body.Finish();
  return text;
}

}  // namespace

std::string FormatUniverseRle(const Universe& universe, const PlaneBox& box, std::string_view rule,
                              std::uint64_t generation, const CellMeaning& cells) {
  if (cells.ManyStates()) return ManyStatesRle(universe, cells, box, rule, generation);
  return FormatUniverseRle(universe, box, rule, generation);
}

std::string FormatUniverseRle(const Universe& universe, const PlaneBox& box, std::string_view rule,
                              std::uint64_t generation) {
  const PlaneBox where = box.Empty() ? universe.LiveBox() : box;
  std::vector<hashlife::Cell> cells;
  const std::int32_t alive = universe.AliveValue();
  universe.ForEachCellIn(where, [&](std::int64_t x, std::int64_t y, std::int32_t value) {
    if (value == alive) cells.push_back({x, y});
  });
  std::sort(cells.begin(), cells.end(), [](const hashlife::Cell& a, const hashlife::Cell& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  hashlife::PlaneBox live;
  for (const hashlife::Cell& cell : cells) {
    if (live.Empty()) {
      live = {cell.x, cell.y, cell.x, cell.y};
      continue;
    }
    live = {std::min(live.left, cell.x), std::min(live.top, cell.y), std::max(live.right, cell.x),
            std::max(live.bottom, cell.y)};
  }
  std::string text;
  WriteCellsRle(cells, live, rule, generation, [&text](std::string_view part) {
    text += part;
    return true;
  });
  return text;
}

}  // namespace life
