#include "display/HexPainting.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "view/HexCells.h"
#include "view/PlaneHexCells.h"

namespace life {

void PaintHexagons(const Viewport& view, const QImage& cells, int firstX, int firstY, const QRect& area,
                   QImage& into) {
  if (into.size() != area.size() || into.format() != QImage::Format_RGB32) {
    into = QImage(area.size(), QImage::Format_RGB32);
  }
  if (into.isNull()) return;
  into.fill(Qt::black);
  const int columns = view.Across().Cells();
  const int rows = view.Down().Cells();
  const auto wrap = [](int value, int size) { return ((value % size) + size) % size; };
  std::vector<HexRun> runs;
  for (int line = 0; line < area.height(); ++line) {
    HexRunsOfLine(view, area.top() + line, area.left(), area.left() + area.width(), runs);
    auto* pixels = reinterpret_cast<std::uint32_t*>(into.scanLine(line));
    for (const HexRun& run : runs) {
      if (run.cell.y < 0 || run.cell.y >= rows) continue;
      const int x = wrap(run.cell.x - firstX, columns);
      const int y = wrap(run.cell.y - firstY, rows);
      if (x >= cells.width() || y >= cells.height()) continue;
      const auto colour = reinterpret_cast<const std::uint32_t*>(cells.constScanLine(y))[x];
      std::fill_n(pixels + (run.x - area.left()), run.length, colour);
    }
  }
}

void PaintPlaneHexagons(const PlaneViewport& view, std::int64_t baseRow, const QImage& cells, std::int64_t firstX,
                        std::int64_t firstY, QImage& into) {
  const QSize screen(view.Across().Screen(), view.Down().Screen());
  if (into.size() != screen || into.format() != QImage::Format_RGB32) into = QImage(screen, QImage::Format_RGB32);
  if (into.isNull()) return;
  into.fill(Qt::black);
  // Offsets from the image's first cell in unsigned arithmetic: a cell before it lands far beyond its end.
  const auto offset = [](std::int64_t cell, std::int64_t first) {
    return static_cast<std::uint64_t>(cell) - static_cast<std::uint64_t>(first);
  };
  const auto width = static_cast<std::uint64_t>(cells.width());
  const auto height = static_cast<std::uint64_t>(cells.height());
  std::vector<PlaneHexRun> runs;
  for (int line = 0; line < screen.height(); ++line) {
    PlaneHexRunsOfLine(view, baseRow, line, 0, screen.width(), runs);
    auto* pixels = reinterpret_cast<std::uint32_t*>(into.scanLine(line));
    for (const PlaneHexRun& run : runs) {
      const std::uint64_t x = offset(run.cell.x, firstX);
      const std::uint64_t y = offset(run.cell.y, firstY);
      if (x >= width || y >= height) continue;
      const auto colour = reinterpret_cast<const std::uint32_t*>(cells.constScanLine(static_cast<int>(y)))[x];
      std::fill_n(pixels + run.x, run.length, colour);
    }
  }
}

}  // namespace life
