#include "engine/patterns/SelectionEdits.h"

#include "engine/patterns/CellSpelling.h"

#include <algorithm>
#include <cstdint>

namespace life {

namespace {

// Visits every cell inside as (column, row of the grid, i, j from the corner).
template <typename Visit>
void ForEachCell(const World& world, const GridRect& rect, Visit visit) {
  for (int i = 0; i < rect.width; ++i) {
    const int x = (rect.x + i) % world.Columns;
    for (int j = 0; j < rect.height; ++j) visit(x, (rect.y + j) % world.Rows, i, j);
  }
}

// Cells of a rectangle kept row by row.
std::size_t At(int i, int j, int width) {
  return static_cast<std::size_t>(j) * static_cast<std::size_t>(width) + static_cast<std::size_t>(i);
}

void SetCell(World& world, int x, int y, std::int32_t value) {
  world.CurrentWorld[x][y] = value;
  world.NextWorld[x][y] = value;
}

}  // namespace

std::vector<std::string> SelectedRows(const World& world, const GridRect& selection) {
  const GridRect rect = FitToGrid(selection, world.Columns, world.Rows);
  std::vector<std::string> rows(static_cast<std::size_t>(rect.height),
                                std::string(static_cast<std::size_t>(rect.width), '.'));
  const CellMeaning meaning = MeaningOf(world);
  ForEachCell(world, rect, [&](int x, int y, int i, int j) {
    rows[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = meaning.Spelling(world.CurrentWorld[x][y]);
  });
  return rows;
}

void ClearInside(World& world, const GridRect& selection) {
  ForEachCell(world, FitToGrid(selection, world.Columns, world.Rows),
              [&](int x, int y, int, int) { SetCell(world, x, y, 0); });
  world.Population = world.CountLiveCells();
}

void ClearOutside(World& world, const GridRect& selection) {
  const GridRect rect = FitToGrid(selection, world.Columns, world.Rows);
  for (int x = 0; x < world.Columns; ++x) {
    for (int y = 0; y < world.Rows; ++y) {
      if (!RectContains(rect, x, y, world.Columns, world.Rows)) SetCell(world, x, y, 0);
    }
  }
  world.Population = world.CountLiveCells();
}

void FillRandom(World& world, const GridRect& selection, int percent, RandomSource& random) {
  percent = std::clamp(percent, 0, 100);
  const std::int32_t alive = world.AliveValue();
  ForEachCell(world, FitToGrid(selection, world.Columns, world.Rows),
              [&](int x, int y, int, int) { SetCell(world, x, y, random.RandomBelow(100) < percent ? alive : 0); });
  world.Population = world.CountLiveCells();
}

void TurnInside(World& world, const GridRect& selection, const Orientation& orientation) {
  const GridRect rect = FitToGrid(selection, world.Columns, world.Rows);
  std::vector<std::int32_t> before(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
  ForEachCell(world, rect,
              [&](int x, int y, int i, int j) { before[At(i, j, rect.width)] = world.CurrentWorld[x][y]; });
  const int turnedWidth = orientation.SwapsSides() ? rect.height : rect.width;
  const int turnedHeight = orientation.SwapsSides() ? rect.width : rect.height;
  // Where the turned rectangle's corner lands, keeping the centres together.
  const int dx = (rect.width - turnedWidth) / 2;
  const int dy = (rect.height - turnedHeight) / 2;
  std::vector<std::int32_t> after(before.size(), 0);
  for (int j = 0; j < rect.height; ++j) {
    for (int i = 0; i < rect.width; ++i) {
      const Orientation::Cell to = orientation.Map(i, j, rect.width, rect.height);
      const int ti = to.x + dx;
      const int tj = to.y + dy;
      if (ti < 0 || tj < 0 || ti >= rect.width || tj >= rect.height) continue;
      after[At(ti, tj, rect.width)] = before[At(i, j, rect.width)];
    }
  }
  ForEachCell(world, rect, [&](int x, int y, int i, int j) { SetCell(world, x, y, after[At(i, j, rect.width)]); });
  world.Population = world.CountLiveCells();
}

}  // namespace life
