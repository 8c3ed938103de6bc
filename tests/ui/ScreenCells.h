#pragma once
// "The screen equals the world": reads the window's pixels as the platform
// shows them (its backing store, filled only by real paint events) and
// compares every square of the world on the screen that the panel does not
// cover with the colour of the CurrentWorld value the view finds under it.
// A missing repaint, a wrong colour or a misplaced square all show up as a
// differing cell.

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "display/CellColours.h"
#include "display/MostAlive.h"
#include "ui/window/MainWindow.h"
#include "ui/view/PaintBox.h"
#include "ui/view/WorldOverlay.h"

namespace life {

// Delivers the paints already requested, without asking for new ones.
inline void DeliverPendingPaints() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// What the platform currently shows of the window, one pixel per device
// pixel: the window's backing store, which only paint events write into.
inline QImage ScreenOfWindow(QWidget& window) {
  DeliverPendingPaints();
  if (!window.isVisible() || window.backingStore() == nullptr) return {};
  QPaintDevice* device = window.backingStore()->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return {};
  return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
}

namespace screen_cells_detail {

inline std::string Hex(std::uint32_t rgb) {
  std::ostringstream out;
  out << '#' << std::hex << std::uppercase;
  out.width(6);
  out.fill('0');
  out << (rgb & 0xFFFFFFu);
  return out.str();
}


// Points inside a cell's device square: its centre and, when the square is
// big enough to stay clear of rounding at its edges, a point near each corner.
inline std::vector<QPoint> SamplePoints(std::pair<int, int> xs, std::pair<int, int> ys) {
  std::vector<QPoint> points{{(xs.first + xs.second - 1) / 2, (ys.first + ys.second - 1) / 2}};
  if (xs.second - xs.first >= 4 && ys.second - ys.first >= 4) {
    for (int px : {xs.first + 1, xs.second - 2}) {
      for (int py : {ys.first + 1, ys.second - 2}) points.emplace_back(px, py);
    }
  }
  return points;
}

// Device pixel rectangles of the window's visible children other than the world panel.
inline std::vector<QRect> CoveringWidgets(QWidget& window, double ratio) {
  std::vector<QRect> covers;
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible() && !child->isWindow() && child->objectName() != "PaintBox1") {
      const QRectF area = child->geometry().toRectF();
      covers.push_back(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
    }
  }
  return covers;
}

// A cell's colour with the preview's tint painted over it, as the panel paints it.
inline std::uint32_t Tinted(std::uint32_t rgb) {
  QImage square(1, 1, QImage::Format_RGB32);
  square.fill(QColor::fromRgb(rgb));
  QPainter(&square).fillRect(0, 0, 1, 1, WorldOverlay::PreviewTint());
  return square.pixel(0, 0) & 0xFFFFFFu;
}

// What the panel draws over the world: cells the preview tints, and cells
// along the selection's edges, which the outline covers in part.
struct OverlayCells {
  std::set<std::pair<int, int>> tinted;
  std::set<std::pair<int, int>> outlined;
};

inline OverlayCells OverlayOf(TForm1& form) {
  const World& world = form.GetWorld();
  const WorldOverlay& overlay = form.findChild<PaintBox*>("PaintBox1")->Overlay();
  OverlayCells cells;
  const std::optional<QPoint> pointer = overlay.Pointer();
  if (pointer && world.Contains(pointer->x(), pointer->y())) {
    const std::vector<std::string>& rows = overlay.Preview();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      for (int j = 0; j < static_cast<int>(rows[i].size()); ++j) {
        if (rows[i][j] == 'O') cells.tinted.insert({(pointer->x() + j) % world.Columns, (pointer->y() + i) % world.Rows});
      }
    }
  }
  if (const std::optional<GridRect>& rect = overlay.Selection()) {
    for (int i = 0; i < rect->width; ++i) {
      for (int j = 0; j < rect->height; ++j) {
        if (i == 0 || j == 0 || i == rect->width - 1 || j == rect->height - 1) {
          cells.outlined.insert({(rect->x + i) % world.Columns, (rect->y + j) % world.Rows});
        }
      }
    }
  }
  return cells;
}

}  // namespace screen_cells_detail

// The white (live) device pixels on the screen: how many, and the smallest
// rectangle holding them all.
struct WhiteArea {
  int pixels = 0;
  QRect bounds;
};

inline WhiteArea WhiteOnScreen(QWidget& window) {
  const QImage screen = ScreenOfWindow(window);
  WhiteArea white;
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      if ((screen.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) continue;
      ++white.pixels;
      white.bounds |= QRect(x, y, 1, 1);
    }
  }
  return white;
}

// The value a square of the screen should show: its cell's, or zoomed out
// the most alive of its block's.
inline std::int32_t ShownValue(const World& world, CellPoint first, int block) {
  std::int32_t shown = world.CurrentWorld[first.x][first.y];
  for (int x = first.x; x < std::min(first.x + block, world.Columns); ++x) {
    for (int y = first.y; y < std::min(first.y + block, world.Rows); ++y) {
      shown = MoreAlive(shown, world.CurrentWorld[x][y], world.TailLength);
    }
  }
  return shown;
}

// Succeeds when every uncovered square of the world on the screen shows the
// colour of the cell (zoomed out: the most alive cell of the block) that
// the view finds under it, tinted where the preview of what a click places
// lies over it (cells under the selection's outline are left out);
// otherwise names the first differing square and counts all of them.
inline ::testing::AssertionResult ScreenShowsWorld(TForm1& form) {
  using namespace screen_cells_detail;
  const QImage screen = ScreenOfWindow(form);
  if (screen.isNull()) return ::testing::AssertionFailure() << "the window shows nothing (not visible)";
  const double ratio = screen.devicePixelRatio();
  const World& world = form.GetWorld();
  const Viewport& view = form.View();
  const int side = view.CurrentZoom().cellPixels;
  const int block = view.CurrentZoom().blockCells;
  const std::vector<QRect> covers = CoveringWidgets(form, ratio);
  const QRect visible(QPoint(0, 0), screen.size());
  // Zoomed out, the overlay covers the blocks its cells lie in.
  OverlayCells overlay;
  for (const auto& [x, y] : OverlayOf(form).tinted) overlay.tinted.insert({x / block * block, y / block * block});
  for (const auto& [x, y] : OverlayOf(form).outlined) overlay.outlined.insert({x / block * block, y / block * block});

  // The squares along one direction: device pixel ranges, cut by the runs.
  const auto squares = [side](const ViewAxis& axis, int length) {
    std::vector<std::pair<int, int>> spans;
    for (const AxisRun& run : axis.Runs(0, length)) {
      for (int start = run.origin; start < run.device + run.length; start += side) {
        spans.emplace_back(std::max(start, run.device), std::min(start + side, run.device + run.length));
      }
    }
    return spans;
  };
  int differing = 0;
  int compared = 0;
  std::ostringstream first;
  for (const std::pair<int, int>& ys : squares(view.Down(), screen.height())) {
    for (const std::pair<int, int>& xs : squares(view.Across(), screen.width())) {
      const QRect square(QPoint(xs.first, ys.first), QPoint(xs.second - 1, ys.second - 1));
      bool covered = false;
      for (const QRect& cover : covers) covered = covered || cover.intersects(square);
      const CellPoint cell = view.CellAt(xs.first, ys.first);
      if (covered || overlay.outlined.contains({cell.x, cell.y})) continue;
      const std::int32_t value = ShownValue(world, cell, block);
      std::uint32_t expected = ToImagePixel(CellColour(value, world.TailLength, world.ConwayRules.rule.IsGenerations())) & 0xFFFFFFu;
      if (overlay.tinted.contains({cell.x, cell.y})) expected = Tinted(expected);
      ++compared;
      for (const QPoint& point : SamplePoints(xs, ys)) {
        const std::uint32_t shown = visible.contains(point) ? screen.pixel(point) & 0xFFFFFFu : 0xFFFFFFFFu;
        if (shown == expected) continue;
        if (differing++ == 0) {
          first << "cell (" << cell.x << ", " << cell.y << ") showing value " << value << " should be "
                << Hex(expected) << " but the screen shows "
                << (shown == 0xFFFFFFFFu ? std::string("nothing") : Hex(shown)) << " at device pixel ("
                << point.x() << ", " << point.y() << ")";
        }
        break;
      }
    }
  }
  if (compared == 0) return ::testing::AssertionFailure() << "no cell of the grid is uncovered on the screen";
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << first.str() << "; " << differing << " of " << compared
                                       << " uncovered squares differ";
}

}  // namespace life
