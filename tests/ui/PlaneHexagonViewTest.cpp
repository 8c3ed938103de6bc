// A hexagonal rule on the unbounded plane in the real window, far from the
// origin: from 4 px a cell the panel paints each cell as the hexagon the
// view maps it to, farther out the squares; the picture moves with the
// view as its pixels do; Fit Pattern shows every cell's hexagon; a click
// and a Shift drag land on the hexagons under the pointer; a rule of
// another neighbourhood brings the squares back.

#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "display/CellColours.h"
#include "engine/patterns/Creatures.h"
#include "engine/rules/Rule.h"
#include "tests/ui/ShownWindow.h"
#include "ui/view/PlanePanel.h"
#include "view/HexCells.h"
#include "view/PlaneHexCells.h"

namespace life {
namespace {

using Cell = std::pair<std::int64_t, std::int64_t>;
constexpr std::int64_t kFar = std::int64_t{1} << 40;

class PlaneHexagonViewTest : public ShownWindow {
 protected:
  void SetUp() override {
    ShownWindow::SetUp();
    QTest::keyClick(&form, Qt::Key_U);
    ASSERT_TRUE(form.OnPlane());
    form.ChangeRule(ReadRule("B2/S34H").rule);
    QTest::keyClick(&form, Qt::Key_D);
    MenuItem("HideControls1")->trigger();
  }
  PlanePanel& Panel() { return *form.findChild<PlanePanel*>("PlanePanel1"); }
  const PlaneViewport& View() { return Panel().View(); }
  // Live cells on odd and even rows far out, a generation on so some fade.
  void PlaceCells() {
    const std::string_view rows[] = {"O.O..OO", ".O....O", "...O...", "OO...O.", "......O"};
    form.GetSimulation().PlacePattern(kFar, -kFar, rows);
    MenuItem("Step1")->trigger();
    MenuItem("FitWorld1")->trigger();
  }
  void ZoomTo(int cellPixels) {
    for (int guard = 0; guard < 40 && View().CurrentZoom() < PlaneZoom{cellPixels, 0}; ++guard) MenuItem("ZoomIn1")->trigger();
    for (int guard = 0; guard < 40 && PlaneZoom{cellPixels, 0} < View().CurrentZoom(); ++guard) MenuItem("ZoomOut1")->trigger();
  }
  // The cell sizes the menu steps through from 1 px to the closest.
  std::vector<int> Zooms() {
    ZoomTo(1);
    std::vector<int> sizes{View().CurrentZoom().cellPixels};
    for (;;) {
      const PlaneZoom before = View().CurrentZoom();
      MenuItem("ZoomIn1")->trigger();
      if (View().CurrentZoom() == before) break;
      sizes.push_back(View().CurrentZoom().cellPixels);
    }
    return sizes;
  }
  QPoint Logical(QPoint device) { return (QPointF(device) / Panel().devicePixelRatioF()).toPoint(); }
  std::uint32_t ColourOf(const PlaneCell& cell) {
    const Universe& plane = form.GetUniverse();
    return ToImagePixel(CellColour(plane.Cell(cell.x, cell.y), plane.TailLength())) & 0xFFFFFFu;
  }
  // Pixels of the panel's own painting whose colour is not the one of the
  // cell the hexagons (or, with `squares`, the view's squares) put there.
  int DifferingPixels(bool squares) {
    const QImage shot = Panel().grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<Cell, std::uint32_t> colours;
    int differing = 0;
    for (int y = 0; y < shot.height(); y += 2) {
      for (int x = 0; x < shot.width(); ++x) {
        const PlaneCell cell = squares ? View().CellAt(x, y) : PlaneHexCellAt(View(), Panel().HexBaseRow(), x, y);
        const auto [at, added] = colours.try_emplace({cell.x, cell.y}, 0);
        if (added) at->second = ColourOf(cell);
        differing += (shot.pixel(x, y) & 0xFFFFFFu) != at->second;
      }
    }
    return differing;
  }
  // The middle of the first pixel run, from the screen's middle on, whose
  // hexagon is not the square there.
  QPoint WhereHexagonAndSquareDiffer() {
    const int width = View().Across().Screen(), height = View().Down().Screen();
    for (int y = height / 2; y < height; ++y) {
      for (int x = width / 2; x < width; ++x) {
        if (!(PlaneHexCellAt(View(), Panel().HexBaseRow(), x, y) == View().CellAt(x, y))) return {x, y};
      }
    }
    return {-1, -1};
  }
};

TEST_F(PlaneHexagonViewTest, CellsShowAsHexagonsFromFourPixelsAndAsSquaresBelow) {
  PlaceCells();
  const std::vector<int> zooms = Zooms();
  ASSERT_GE(zooms.size(), 5u);
  for (const int pixels : zooms) {
    ZoomTo(pixels);
    const bool hexagons = pixels >= kHexagonCellPixels;
    EXPECT_EQ(Panel().ShowsHexagons(), hexagons) << pixels;
    EXPECT_EQ(DifferingPixels(!hexagons), 0) << pixels << " px";
    if (pixels >= 8) {
      EXPECT_GT(DifferingPixels(true), 0) << pixels << " px: hexagons are not squares";
    }
  }
  // A Moore rule: squares again, at any zoom.
  ZoomTo(16);
  form.ChangeRule(kConwayRule);
  EXPECT_FALSE(Panel().ShowsHexagons());
  EXPECT_EQ(DifferingPixels(true), 0);
}

// Looking about moves the hexagons with the screen, a whole number of
// pixels, whichever way: no row slides along as the rows go by.
TEST_F(PlaneHexagonViewTest, ThePictureMovesWithTheViewAsItsPixelsDo) {
  PlaceCells();
  ZoomTo(16);
  const int stepAcross = std::max(View().Across().Screen() / 10, 1), stepDown = std::max(View().Down().Screen() / 10, 1);
  for (const auto& [key, across, down] : std::vector<std::tuple<Qt::Key, int, int>>{
           {Qt::Key_Down, 0, 1}, {Qt::Key_Down, 0, 1}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Left, -1, 0}}) {
    const QImage before = Panel().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QTest::keyClick(&form, key);
    const QImage after = Panel().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int dx = across * stepAcross, dy = down * stepDown;
    int differing = 0, compared = 0;
    for (int y = 0; y < after.height(); ++y) {
      for (int x = 0; x < after.width(); ++x) {
        if (x + dx < 0 || x + dx >= before.width() || y + dy < 0 || y + dy >= before.height()) continue;
        ++compared;
        differing += after.pixel(x, y) != before.pixel(x + dx, y + dy);
      }
    }
    EXPECT_GT(compared, 0);
    EXPECT_EQ(differing, 0) << "after key " << key;
    EXPECT_EQ(DifferingPixels(false), 0) << "after key " << key;
  }
}

// A pattern whose squares would just fit across the screen at 8 px a
// cell, and whose rows' shifts reach well beyond them: Fit Pattern zooms
// to show every live cell's hexagon.
TEST_F(PlaneHexagonViewTest, FitPatternShowsEveryCellsHexagon) {
  const int width = View().Across().Screen() / 8 - 2;
  std::vector<std::string> rows;
  for (int y = 0; y < 60; ++y) {
    std::string row(width, '.');
    row[y % 2 == 0 ? 0 : width / 2] = 'O';
    if (y % 2 == 0) row.back() = 'O';
    rows.push_back(row);
  }
  const std::vector<std::string_view> views(rows.begin(), rows.end());
  form.GetSimulation().PlacePattern(-kFar, kFar, views);
  MenuItem("FitWorld1")->trigger();
  ASSERT_TRUE(Panel().ShowsHexagons());
  std::set<Cell> shown;
  for (int y = 0; y < View().Down().Screen(); ++y) {
    for (int x = 0; x < View().Across().Screen(); ++x) {
      const PlaneCell cell = PlaneHexCellAt(View(), Panel().HexBaseRow(), x, y);
      shown.insert({cell.x, cell.y});
    }
  }
  const Universe& plane = form.GetUniverse();
  int live = 0;
  plane.ForEachCellIn(plane.OccupiedBox(), [&](std::int64_t x, std::int64_t y, std::int32_t value) {
    if (value != plane.AliveValue()) return;
    ++live;
    EXPECT_TRUE(shown.count({x, y})) << x + kFar << "," << y - kFar;
  });
  EXPECT_EQ(live, 30 * 2 + 30);
  EXPECT_EQ(DifferingPixels(false), 0);
}

// The pointer over a part of a hexagon that lies in another cell's square:
// a click places on the hexagon's cell, and a Shift drag between two such
// points selects the box between their hexagons' cells.
TEST_F(PlaneHexagonViewTest, ClicksAndSelectionsLandOnTheHexagonsUnderThePointer) {
  PlaceCells();
  panel().ComboBoxCreature->setCurrentIndex(kDot);
  for (const int pixels : Zooms()) {
    if (pixels < kHexagonCellPixels) continue;
    ZoomTo(pixels);
    const QPoint device = WhereHexagonAndSquareDiffer();
    ASSERT_GE(device.x(), 0) << pixels;
    const PlaneCell hexagon = PlaneHexCellAt(View(), Panel().HexBaseRow(), device.x(), device.y());
    const std::int32_t before = form.GetUniverse().Cell(hexagon.x, hexagon.y);
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, Logical(device));
    EXPECT_NE(form.GetUniverse().Cell(hexagon.x, hexagon.y), before) << pixels << " px at " << device.x() << "," << device.y();
    EXPECT_EQ(DifferingPixels(false), 0) << pixels << " px after the click";
  }
  // Every cell of a block live, then a box of it selected by its hexagons and cleared.
  ZoomTo(16);
  QTest::keyClick(&form, Qt::Key_D);
  const PlaneCell middle = PlaneHexCellAt(View(), Panel().HexBaseRow(), View().Across().Screen() / 2, View().Down().Screen() / 2);
  const std::string full(12, 'O');
  const std::vector<std::string_view> block(12, full);
  form.GetSimulation().PlacePattern(middle.x - 6, middle.y - 6, block);
  const QPoint from = WhereHexagonAndSquareDiffer();
  const QPoint to = from + QPoint(-3 * 16 - 5, -3 * 16 - 3);
  const PlaneCell a = PlaneHexCellAt(View(), Panel().HexBaseRow(), from.x(), from.y());
  const PlaneCell b = PlaneHexCellAt(View(), Panel().HexBaseRow(), to.x(), to.y());
  QTest::mousePress(&Panel(), Qt::LeftButton, Qt::ShiftModifier, Logical(from));
  QTest::mouseMove(&Panel(), Logical(to));
  QTest::mouseRelease(&Panel(), Qt::LeftButton, Qt::ShiftModifier, Logical(to));
  QTest::keyClick(&form, Qt::Key_Delete);
  const PlaneBox box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  ASSERT_GT(box.right - box.left, 1);
  ASSERT_GT(box.bottom - box.top, 1);
  for (std::int64_t y = middle.y - 6; y < middle.y + 6; ++y) {
    for (std::int64_t x = middle.x - 6; x < middle.x + 6; ++x) {
      EXPECT_EQ(form.GetUniverse().Cell(x, y) == form.GetUniverse().AliveValue(), !box.Contains(x, y)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace life
