#include "view/PlaneHexCells.h"

#include <algorithm>

#include "view/HexCells.h"

namespace life {
namespace {

using Wide = __int128;

Wide FloorDiv(Wide a, Wide b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
Wide FloorMod(Wide a, Wide b) { return a - FloorDiv(a, b) * b; }

std::int64_t Saturated(Wide value) {
  return static_cast<std::int64_t>(std::clamp<Wide>(value, -Wide{INT64_MAX} - 1, Wide{INT64_MAX}));
}

// Where device pixel x lies along row `row`'s hexagons: the column and
// twice the distance of the pixel's centre from that column's left edge
// (0 .. 2 side - 1). A row d rows below the base is shifted d half cells
// left: d = 2q + odd moves the columns by q and the pixels by odd half cells.
struct AlongRow {
  Wide column;
  int within;
};

AlongRow Along(const PlaneViewport& view, std::int64_t baseRow, int x, std::int64_t row) {
  const PlaneAxis& across = view.Across();
  const int side = across.Zoom().cellPixels;
  const Wide apart = Wide{row} - baseRow;
  const Wide whole = FloorDiv(apart, 2);
  const Wide along = 2 * (Wide{x} + across.Lead()) + 1 + (apart - 2 * whole) * side;
  return {Wide{across.FirstCell()} + whole + FloorDiv(along, 2 * side), static_cast<int>(FloorMod(along, 2 * side))};
}

// The row whose band holds device line y, and the line within the band.
struct BandLine {
  std::int64_t row;
  int line;
};

BandLine BandOf(const PlaneViewport& view, int y) {
  const PlaneAxis& down = view.Down();
  return {down.CellAt(y), static_cast<int>(FloorMod(Wide{y} + down.Lead(), down.Zoom().cellPixels))};
}

}  // namespace

bool PlaneShowsHexagons(const PlaneViewport& view) {
  return view.CurrentZoom().blockShift == 0 && view.CurrentZoom().cellPixels >= kHexagonCellPixels;
}

PlaneCell PlaneHexCellAt(const PlaneViewport& view, std::int64_t baseRow, int x, int y) {
  const BandLine band = BandOf(view, y);
  const int side = view.CurrentZoom().cellPixels;
  const int step = HexRowStep(side, band.line, Along(view, baseRow, x, band.row).within);
  const std::int64_t row = Saturated(Wide{band.row} + step);
  return {Saturated(Along(view, baseRow, x, row).column), row};
}

void PlaneHexRunsOfLine(const PlaneViewport& view, std::int64_t baseRow, int y, int first, int last,
                        std::vector<PlaneHexRun>& runs) {
  runs.clear();
  if (first >= last) return;
  const BandLine band = BandOf(view, y);
  const int side = view.CurrentZoom().cellPixels;
  if (!HexLineReachesOtherRows(side, band.line)) {
    // The band's own row alone: a run a hexagon's width for each cell.
    AlongRow along = Along(view, baseRow, first, band.row);
    for (int x = first; x < last; ++along.column, along.within = 0) {
      const int length = std::min((2 * side - along.within + 1) / 2, last - x);
      runs.push_back({x, length, {Saturated(along.column), band.row}});
      x += length;
    }
    return;
  }
  // Walked a pixel at a time along the band's own row and the rows above
  // and below, whose hexagons reach into the band.
  std::int64_t rows[3];
  AlongRow along[3];
  for (int k = 0; k < 3; ++k) {
    rows[k] = Saturated(Wide{band.row} + k - 1);
    along[k] = Along(view, baseRow, first, rows[k]);
  }
  for (int x = first; x < last; ++x) {
    const int k = 1 + HexRowStep(side, band.line, along[1].within);
    const PlaneCell cell{Saturated(along[k].column), rows[k]};
    if (!runs.empty() && runs.back().cell == cell) {
      ++runs.back().length;
    } else {
      runs.push_back({x, 1, cell});
    }
    for (AlongRow& a : along) {
      a.within += 2;
      if (a.within >= 2 * side) a.within -= 2 * side, ++a.column;
    }
  }
}

std::int64_t PlaneHexLeft(const PlaneViewport& view, std::int64_t baseRow, std::int64_t x, std::int64_t y) {
  constexpr Wide kFar = Wide{1} << 40;
  const PlaneAxis& across = view.Across();
  const int side = across.Zoom().cellPixels;
  const Wide square = (Wide{x} - across.FirstCell()) * side - across.Lead();
  // Shifted by half a pixel, the first pixel whose centre lies in the hexagon.
  const Wide left = square + FloorDiv((Wide{baseRow} - y) * side, 2);
  return static_cast<std::int64_t>(std::clamp<Wide>(left, -kFar, kFar));
}

PlaneBox PlaneHexFrame(const PlaneViewport& view, std::int64_t baseRow) {
  const PlaneAxis& down = view.Down();
  const std::int64_t top = Saturated(Wide{down.FirstCell()} - 1);
  const std::int64_t bottom = Saturated(Wide{down.FirstCell()} + down.ShownCells());
  return {Saturated(Along(view, baseRow, 0, top).column), top,
          Saturated(Along(view, baseRow, view.Across().Screen() - 1, bottom).column), bottom};
}

}  // namespace life
