// A hexagonal rule in the real window: from 4 px a cell the screen shows
// each cell as the hexagon the view maps it to (rows shifted half a cell
// per row), farther out the squares; a click lands on the hexagon under
// the pointer at every zoom, and a rule of another neighbourhood brings
// the squares back.

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "display/CellColours.h"
#include "engine/patterns/Creatures.h"
#include "engine/rules/Rule.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/view/PaintBox.h"
#include "view/HexCells.h"

namespace life {
namespace {

class HexagonViewTest : public ShownWindow {
 protected:
  PaintBox& Box() { return *form.findChild<PaintBox*>("PaintBox1"); }
  const Viewport& View() { return form.View(); }

  // Dead world, the hexagonal rule, a few live cells on odd and even rows,
  // the panel out of the way.
  void SetUpCells() {
    form.ChangeRule(ReadRule("B2/S34H").rule);
    Click(panel().ButtonDead);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 10}, {21, 11}, {25, 13}, {30, 20}, {31, 20}}) {
      form.GetSimulation().Place(x, y, kDot);
    }
    MenuItem("HideControls1")->trigger();
  }
  // The zoom levels the menu steps through, closest last.
  std::vector<int> Zooms() {
    while (form.CellSize() > 1 || View().CurrentZoom().blockCells == 1) {
      const Zoom before = View().CurrentZoom();
      MenuItem("ZoomOut1")->trigger();
      if (View().CurrentZoom() == before) break;
    }
    std::vector<int> sizes;
    for (;;) {
      if (View().CurrentZoom().blockCells == 1) sizes.push_back(form.CellSize());
      const Zoom before = View().CurrentZoom();
      MenuItem("ZoomIn1")->trigger();
      if (View().CurrentZoom() == before) break;
    }
    return sizes;
  }
  // Zoomed to `cellPixels` with the live cells about the screen's middle.
  void ZoomTo(int cellPixels) {
    while (form.CellSize() < cellPixels) MenuItem("ZoomIn1")->trigger();
    while (form.CellSize() > cellPixels || View().CurrentZoom().blockCells > 1) MenuItem("ZoomOut1")->trigger();
    ASSERT_EQ(form.CellSize(), cellPixels);
    Box().Reveal(QRect(20, 10, 12, 11));
    ASSERT_EQ(form.CellSize(), cellPixels);
  }
  // Every pixel of the world the panel does not hide, against the colour of
  // the cell HexCellAt (or, with `squares`, the view's square) puts under it.
  int DifferingPixels(bool squares) {
    const QImage screen = ScreenOfWindow(form);
    EXPECT_FALSE(screen.isNull());
    const std::vector<QRect> covers = screen_cells_detail::CoveringWidgets(form, screen.devicePixelRatio());
    int differing = 0;
    for (int y = 0; y < screen.height(); y += 2) {
      for (int x = 0; x < screen.width(); ++x) {
        if (!View().ShowsWorld(x, y)) continue;
        bool covered = false;
        for (const QRect& cover : covers) covered = covered || cover.contains(x, y);
        if (covered) continue;
        const CellPoint cell = squares ? View().CellAt(x, y) : HexCellAt(View(), x, y);
        const bool inWorld = cell.y >= 0 && cell.y < world().Rows && cell.x >= 0 && cell.x < world().Columns;
        const std::uint32_t expected =
            inWorld ? ToImagePixel(CellColour(world().CurrentWorld[cell.x][cell.y], world().TailLength)) & 0xFFFFFFu
                    : 0;
        differing += (screen.pixel(x, y) & 0xFFFFFFu) != expected;
      }
    }
    return differing;
  }
};

TEST_F(HexagonViewTest, CellsShowAsHexagonsFromFourPixelsAndAsSquaresBelow) {
  SetUpCells();
  const std::vector<int> zooms = Zooms();
  ASSERT_GE(std::count_if(zooms.begin(), zooms.end(), [](int pixels) { return pixels >= kHexagonCellPixels; }), 3);
  for (const int pixels : zooms) {
    if (pixels < kHexagonCellPixels) continue;
    ZoomTo(pixels);
    EXPECT_TRUE(Box().ShowsHexagons()) << pixels;
    EXPECT_EQ(DifferingPixels(false), 0) << pixels << " px";
    if (pixels >= 8) {
      EXPECT_GT(DifferingPixels(true), 0) << pixels << " px: hexagons are not squares";
    }
  }
  ZoomTo(2);
  EXPECT_FALSE(Box().ShowsHexagons());
  EXPECT_TRUE(ScreenShowsWorld(form));
  // A Moore rule: squares again, at any zoom.
  ZoomTo(16);
  form.ChangeRule(kConwayRule);
  EXPECT_FALSE(Box().ShowsHexagons());
  EXPECT_TRUE(ScreenShowsWorld(form));
}

// The pointer over a part of a hexagon that lies in another cell's square:
// the click places on the hexagon's cell, at every zoom showing hexagons.
TEST_F(HexagonViewTest, AClickLandsOnTheHexagonUnderThePointer) {
  SetUpCells();
  panel().ComboBoxCreature->setCurrentIndex(kDot);
  for (const int pixels : Zooms()) {
    if (pixels < kHexagonCellPixels) continue;
    ZoomTo(pixels);
    const qreal ratio = form.devicePixelRatioF();
    // The middle of the screen, then the first pixel whose hexagon and square differ.
    const int width = View().Across().Screen();
    const int height = View().Down().Screen();
    std::optional<QPoint> found;
    for (int y = height / 2; !found && y < height; ++y) {
      for (int x = width / 2; x < width; ++x) {
        if (!(HexCellAt(View(), x, y) == View().CellAt(x, y))) {
          found = QPoint(x, y);
          break;
        }
      }
    }
    ASSERT_TRUE(found.has_value()) << pixels;
    // A logical point that lands in that device pixel.
    const QPoint device = *found;
    const CellPoint hexagon = HexCellAt(View(), device.x(), device.y());
    const std::int32_t before = world().CurrentWorld[hexagon.x][hexagon.y];
    ClickWorldAt((QPointF(device) / ratio).toPoint());
    EXPECT_NE(world().CurrentWorld[hexagon.x][hexagon.y], before) << pixels << " px at " << device.x() << ","
                                                                  << device.y();
    EXPECT_EQ(DifferingPixels(false), 0) << pixels << " px after the click";
  }
}

}  // namespace
}  // namespace life
