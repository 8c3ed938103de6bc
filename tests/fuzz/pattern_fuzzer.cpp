// Feeds arbitrary bytes to the pattern reader on a grid chosen by the first
// two bytes. Traps if a pattern comes back larger than the grid or malformed,
// if writing it as RLE and reading that again loses or adds a live cell, or
// if writing every state it has (dying, history) and reading that again
// changes a cell. Macrocell text goes through the hashed plane and back
// instead, and traps if the tree written and read again differs, or the
// pattern readers of the grid and the plane find other cells in it.
// The same bytes are read for the unbounded plane (Life 1.05, #CXRLE
// positions and gzip included): the plane's RLE read back must give the
// same cells at the same places.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/patterns/CellSpelling.h"
#include "engine/plane/TailedPlane.h"
#include "engine/rules/NeighbourhoodTable.h"
#include "files/Macrocell.h"
#include "files/Pattern.h"
#include "files/PatternWriter.h"
#include "files/PlaneRle.h"
#include "files/SparsePattern.h"

namespace {

constexpr std::int32_t kAlive = 51;
// The layer written into; the grids the input chooses fit in it.
constexpr int kLayerColumns = 256;
constexpr int kLayerRows = 256;
// Few cells, so a pattern spread far apart stays a few MB of tiles.
constexpr std::int64_t kMostPlaneCells = 4096;

bool WellFormed(const life::Pattern& pattern, int columns, int rows) {
  if (pattern.Width < 0 || pattern.Height < 0 || pattern.Width > columns || pattern.Height > rows) return false;
  if (static_cast<int>(pattern.Rows.size()) != pattern.Height) return false;
  return std::all_of(pattern.Rows.begin(), pattern.Rows.end(), [&](const std::string& row) {
    return static_cast<int>(row.size()) == pattern.Width &&
           std::all_of(row.begin(), row.end(), [](char c) {
             return c == life::kLiveCell || c == life::kDeadCell || c == life::kHistoryCell || life::DyingState(c) > 0;
           });
  });
}

void FuzzMacrocell(std::string_view text) {
  const life::MacrocellRead read = life::ReadMacrocell(text);
  if (!read.ok()) {
    if (!read.lines.empty()) __builtin_trap();
    return;
  }
  life::hashlife::HashedPlane plane(life::NeighbourhoodTable::Of(life::kConwayRule), std::size_t{16} << 20);
  if (const std::string problem = plane.LoadQuadtree(read.lines); !problem.empty()) {
    // Only the budget may refuse a tree the reader accepted.
    if (problem.find("memory") == std::string::npos) __builtin_trap();
    return;
  }
  const std::string written = life::FormatMacrocell(plane.Quadtree(), read.rule, read.generation);
  const life::MacrocellRead again = life::ReadMacrocell(written);
  if (!again.ok() || again.generation != read.generation || again.rule != read.rule) __builtin_trap();
  life::hashlife::HashedPlane copy(life::NeighbourhoodTable::Of(life::kConwayRule), std::size_t{16} << 20);
  if (!copy.LoadQuadtree(again.lines).empty() || copy.Quadtree() != plane.Quadtree()) __builtin_trap();
  if (copy.Population() != plane.Population()) __builtin_trap();
  // As a pattern on a grid and on the plane: the same cells, or a reason.
  const life::PatternRead grid = life::ReadPattern(text, kLayerColumns, kLayerRows);
  if (grid.pattern ? static_cast<std::uint64_t>(grid.pattern->LiveCount()) != plane.Population() : grid.problem.empty()) {
    __builtin_trap();
  }
  const life::SparsePatternRead sparse = life::ReadSparsePattern(text, kMostPlaneCells);
  if (sparse.pattern ? static_cast<std::uint64_t>(sparse.pattern->LiveCells) != plane.Population() : sparse.problem.empty()) {
    __builtin_trap();
  }
}


life::TailedPlane PlaneOf(const life::SparsePattern& pattern) {
  life::TailedPlane plane(life::NeighbourhoodTable::Of(life::kConwayRule));
  for (const life::CellRun& run : pattern.Runs) {
    if (run.cell != life::kLiveCell) continue;
    for (std::int64_t i = 0; i < run.length; ++i) plane.SetCell(run.x + i, run.y, plane.AliveValue());
  }
  return plane;
}

void CheckPlaneReading(std::string_view text) {
  const life::SparsePatternRead read = life::ReadSparsePattern(text, kMostPlaneCells);
  if (!read.pattern) {
    if (read.problem.empty()) __builtin_trap();
    return;
  }
  const life::TailedPlane plane = PlaneOf(*read.pattern);
  const std::string written = life::FormatPlaneRle(plane, read.pattern->Name, 0, "B3/S23");
  const life::SparsePatternRead again = life::ReadSparsePattern(written, kMostPlaneCells);
  if (!again.pattern) __builtin_trap();
  const life::TailedPlane copy = PlaneOf(*again.pattern);
  if (copy.Population() != plane.Population() || !(copy.LiveBox() == plane.LiveBox())) __builtin_trap();
  plane.ForEachCellIn(plane.LiveBox(), [&](std::int64_t x, std::int64_t y, std::int32_t) {
    if (copy.Cell(x, y) != copy.AliveValue()) __builtin_trap();
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int columns = 1 + data[0] % kLayerColumns;
  const int rows = 1 + data[1] % kLayerRows;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  if (life::IsMacrocell(text)) {
    FuzzMacrocell(text);
    return 0;
  }
  CheckPlaneReading(text);

  const life::PatternRead read = life::ReadPattern(text, columns, rows);
  if (!read.pattern) {
    if (read.problem.empty()) __builtin_trap();
    return 0;
  }
  const life::Pattern& pattern = *read.pattern;
  if (!read.problem.empty() || !WellFormed(pattern, columns, rows)) __builtin_trap();

  static auto layer = std::make_unique<life::Layer>(kLayerColumns, kLayerRows);
  layer->Fill(0);
  int left = pattern.Width;
  int top = pattern.Height;
  for (int y = 0; y < pattern.Height; ++y) {
    for (int x = 0; x < pattern.Width; ++x) {
      if (pattern.Rows[y][x] != 'O') continue;
      (*layer)[x][y] = kAlive;
      left = std::min(left, x);
      top = std::min(top, y);
    }
  }
  const std::string written = life::FormatPatternRle(*layer, columns, rows, kAlive, pattern.Name, 0, pattern.Rule);
  const life::PatternRead again = life::ReadPattern(written, columns, rows);
  if (!again.pattern || again.pattern->LiveCount() != pattern.LiveCount()) __builtin_trap();
  const life::Pattern& copy = *again.pattern;
  for (int y = 0; y < copy.Height; ++y) {
    for (int x = 0; x < copy.Width; ++x) {
      if ((copy.Rows[y][x] == 'O') != (pattern.Rows[top + y][left + x] == 'O')) __builtin_trap();
    }
  }

  // Every state, written with the letters of patterns with more states, reads back as it was.
  const std::string states = life::FormatRowsRle(pattern.Rows, pattern.Name, 0,
                                                 pattern.LifeHistory ? "LifeHistory" : "B3/S23",
                                                 life::RleLetters::ManyStates);
  const life::PatternRead back = life::ReadPattern(states, columns, rows);
  if (!back.pattern || back.pattern->Rows != pattern.Rows) __builtin_trap();
  return 0;
}
