#include "view/HexCells.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace life {
namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

// A device line's place among the rows: its band's row, the line within
// the band, and the rows above and below where the screen shows them.
struct LineRows {
  bool inWorld = false;  // not the black above or below a world that fits
  int row = 0;
  int line = 0;
  std::optional<int> above;
  std::optional<int> below;
};

LineRows RowsOfLine(const Viewport& view, int y) {
  const ViewAxis& down = view.Down();
  const int side = down.Pixels();
  const int rows = down.Cells();
  const std::int64_t fromLead = static_cast<std::int64_t>(y) - down.Lead();
  LineRows at;
  at.row = down.CellAt(y);
  at.line = static_cast<int>(FloorMod(fromLead + down.Offset(), side));
  at.inWorld = !down.Fits() || (fromLead >= 0 && fromLead < down.Extent());
  // A world that fits shows each row once: no row above its first band or below its last.
  const std::int64_t band = FloorDiv(fromLead, side);
  if (!down.Fits() || band >= 1) at.above = static_cast<int>(FloorMod(at.row - 1, rows));
  if (!down.Fits() || band + 1 < rows) at.below = static_cast<int>(FloorMod(at.row + 1, rows));
  return at;
}

// Twice the position of device pixel x's centre along row `row`'s
// hexagons: column c covers [2 c side, 2 (c + 1) side).
std::int64_t Along(const ViewAxis& across, int x, int row) {
  return 2 * (static_cast<std::int64_t>(x) - across.Lead() + across.Offset()) + 1 +
         static_cast<std::int64_t>(row) * across.Pixels();
}

// The part of line y showing the world, from `first` up to `last`.
struct Span {
  int from;
  int to;
};

Span WorldPart(const ViewAxis& across, int first, int last) {
  if (!across.Fits()) return {first, last};
  return {std::max(first, across.Lead()), std::min(last, across.Lead() + across.Extent())};
}

}  // namespace

bool ShowsHexagons(const Viewport& view) { return view.CurrentZoom().cellPixels >= kHexagonCellPixels; }

bool HexLineReachesOtherRows(int side, int line) {
  // HexRowStep at its farthest from a hexagon's middle.
  const int centreLine = 2 * line + 1;
  return 3 * centreLine < side || 3 * (2 * side - centreLine) < side;
}

int HexRowStep(int side, int line, int along) {
  // In the band's top sixth the hexagon's sloping sides meet those of the
  // row above: below the slope is this row, above it that one.
  const int centreLine = 2 * line + 1;
  const int fromMiddle = along > side ? along - side : side - along;
  if (3 * centreLine < 2 * fromMiddle - side) return -1;
  if (3 * (2 * side - centreLine) < 2 * fromMiddle - side) return 1;
  return 0;
}

HexRowPosition HexRowAt(const Viewport& view, int y) {
  const LineRows at = RowsOfLine(view, y);
  return {at.row, at.line};
}

CellPoint HexCellAt(const Viewport& view, int x, int y) {
  if (!view.ShowsWorld(x, y)) return view.CellAt(x, y);
  const ViewAxis& across = view.Across();
  const int side = across.Pixels();
  const LineRows at = RowsOfLine(view, y);
  const std::int64_t own = Along(across, x, at.row);
  const int step = HexRowStep(side, at.line, static_cast<int>(FloorMod(own, 2 * side)));
  const auto column = [&](int row) {
    return static_cast<int>(FloorMod(FloorDiv(Along(across, x, row), 2 * side), across.Cells()));
  };
  if (step == 0) return {column(at.row), at.row};
  const std::optional<int>& next = step < 0 ? at.above : at.below;
  if (!next) return {column(at.row), step < 0 ? -1 : view.Down().Cells()};
  return {column(*next), *next};
}

void HexRunsOfLine(const Viewport& view, int y, int first, int last, std::vector<HexRun>& runs) {
  runs.clear();
  const ViewAxis& across = view.Across();
  const LineRows at = RowsOfLine(view, y);
  const Span span = WorldPart(across, first, last);
  if (!at.inWorld || span.from >= span.to) return;
  const int side = across.Pixels();
  const int columns = across.Cells();
  if (!HexLineReachesOtherRows(side, at.line)) {
    // The band's own row alone: a run a hexagon's width for each cell.
    const std::int64_t start = Along(across, span.from, at.row);
    int column = static_cast<int>(FloorMod(FloorDiv(start, 2 * side), columns));
    int within = static_cast<int>(FloorMod(start, 2 * side));
    for (int x = span.from; x < span.to; within = 0) {
      const int length = std::min((2 * side - within + 1) / 2, span.to - x);
      // A world one column wide: the same cell again.
      if (!runs.empty() && runs.back().cell == CellPoint{column, at.row}) {
        runs.back().length += length;
      } else {
        runs.push_back({x, length, {column, at.row}});
      }
      x += length;
      if (++column == columns) column = 0;
    }
    return;
  }
  const int rowsOutside[2] = {-1, view.Down().Cells()};
  // Walked a pixel at a time: the column and the position in it of the
  // band's own row, and for each row next to it how its columns stand
  // against the own row's (the rows are shifted by half a cell each, more
  // across the wrap).
  const std::int64_t start = Along(across, span.from, at.row);
  int column = static_cast<int>(FloorMod(FloorDiv(start, 2 * side), columns));
  int within = static_cast<int>(FloorMod(start, 2 * side));
  struct Beside {
    std::optional<int> row;
    int columnsAhead = 0;  // modulo the world's columns
    int within = 0;        // the rest, 0 .. 2 side - 1
  };
  const auto beside = [&](const std::optional<int>& row) {
    Beside b{row};
    if (!row) return b;
    const std::int64_t shift = static_cast<std::int64_t>(*row - at.row) * side;
    b.columnsAhead = static_cast<int>(FloorMod(FloorDiv(shift, 2 * side), columns));
    b.within = static_cast<int>(FloorMod(shift, 2 * side));
    return b;
  };
  const Beside next[2] = {beside(at.above), beside(at.below)};
  for (int x = span.from; x < span.to; ++x) {
    const int step = HexRowStep(side, at.line, within);
    CellPoint cell{column, at.row};
    if (step != 0) {
      const Beside& b = next[step < 0 ? 0 : 1];
      if (!b.row) {
        cell.y = rowsOutside[step < 0 ? 0 : 1];
      } else {
        int other = column + b.columnsAhead + (within + b.within >= 2 * side ? 1 : 0);
        while (other >= columns) other -= columns;
        cell = {other, *b.row};
      }
    }
    if (!runs.empty() && runs.back().cell == cell && runs.back().x + runs.back().length == x) {
      ++runs.back().length;
    } else {
      runs.push_back({x, 1, cell});
    }
    within += 2;
    if (within >= 2 * side) {
      within -= 2 * side;
      if (++column == columns) column = 0;
    }
  }
}

std::vector<DeviceRect> HexagonsOnScreen(const Viewport& view, int x, int y, int width, int height) {
  std::vector<DeviceRect> rects;
  const ViewAxis& across = view.Across();
  const ViewAxis& down = view.Down();
  const int side = across.Pixels();
  const std::int64_t period = static_cast<std::int64_t>(across.Cells()) * side;
  const int reach = (side + 5) / 6;  // the pointed parts beyond the row's band
  width = std::min(width, across.Cells());
  for (int row = y; row < y + height; ++row) {
    const int wrapped = static_cast<int>(FloorMod(row, down.Cells()));
    // The row's cells from column x, in device pixels before the view's pan:
    // half a cell left for each row down.
    const std::int64_t from = static_cast<std::int64_t>(x) * side - FloorDiv(static_cast<std::int64_t>(wrapped) * side, 2) - 1;
    const std::int64_t length = static_cast<std::int64_t>(width) * side + 2;
    std::vector<std::pair<std::int64_t, std::int64_t>> spans;  // device [first, last)
    if (across.Fits()) {
      // Rolled inside the world's place, cut where the place ends.
      const std::int64_t start = FloorMod(from - across.Offset(), period);
      const std::int64_t end = std::min(start + length, start + period);
      spans.emplace_back(start, std::min(end, period));
      if (end > period) spans.emplace_back(0, end - period);
      for (auto& [first, last] : spans) first += across.Lead(), last += across.Lead();
    } else {
      const std::int64_t first = from - across.Offset();
      for (std::int64_t k = FloorDiv(-first - length, period); first + k * period < across.Screen(); ++k) {
        spans.emplace_back(first + k * period, first + k * period + length);
      }
    }
    for (const AxisSpan& band : down.Spans(wrapped, 1)) {
      for (const auto& [first, last] : spans) {
        const std::int64_t left = std::max<std::int64_t>(first, 0);
        const std::int64_t right = std::min<std::int64_t>(last, across.Screen());
        if (left >= right) continue;
        rects.push_back({static_cast<int>(left), band.first - reach, static_cast<int>(right - left),
                         band.length + 2 * reach});
      }
    }
  }
  return rects;
}

HexFrame HexFrameOf(const Viewport& view) {
  const ViewAxis& across = view.Across();
  const ViewAxis& down = view.Down();
  const int rows = down.Cells();
  const int columns = across.Cells();
  HexFrame frame{0, down.FirstShown(), columns, rows};
  if (!down.Fits()) {
    frame.firstY = static_cast<int>(FloorMod(down.FirstShown() - 1, rows));
    frame.height = std::min(rows, down.ShownCount() + 2);
  }
  if (across.Fits()) {
    frame.firstX = across.FirstShown();
    return frame;
  }
  // Rows in rising order without the wrap between them: the first row's
  // leftmost column to the last row's rightmost.
  const std::int64_t lastRow = static_cast<std::int64_t>(frame.firstY) + frame.height - 1;
  if (lastRow >= rows) return frame;
  const int side = across.Pixels();
  const std::int64_t left = FloorDiv(Along(across, 0, frame.firstY), 2 * side);
  const std::int64_t right = FloorDiv(Along(across, across.Screen() - 1, static_cast<int>(lastRow)), 2 * side);
  if (right - left + 1 >= columns) return frame;
  frame.firstX = static_cast<int>(FloorMod(left, columns));
  frame.width = static_cast<int>(right - left + 1);
  return frame;
}

}  // namespace life
