#include "display/HexPainting.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "view/HexCells.h"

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

}  // namespace life
