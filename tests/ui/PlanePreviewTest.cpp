// What a left click places on the unbounded plane, seen before it lands:
// the tinted cells read back from the window's screen at any zoom and far
// from the origin, turned by the turning keys, and the click stamping what
// the preview showed; nothing is previewed for the drawing tools, while a
// Shift drag selects, or once the pointer has left.

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/patterns/Creatures.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/view/PlanePanel.h"

namespace life {
namespace {

using Cells = std::set<std::pair<std::int64_t, std::int64_t>>;
using Rows = std::vector<std::string>;

class PlanePreviewTest : public ShownPlane {
 protected:
  void SetUp() override {
    ShownPlane::SetUp();
    MenuItem("HideControls1")->trigger();  // the screen then shows only the plane
  }
  PlanePanel& Panel() { return *form.findChild<PlanePanel*>("PlanePanel1"); }
  const PlaneViewport& View() { return Panel().View(); }

  // The middle of plane cell (x, y) in the panel's own pixels.
  QPoint At(std::int64_t x, std::int64_t y) {
    const PlaneZoom zoom = View().CurrentZoom();
    const double side = zoom.blockShift > 0 ? 0.5 : zoom.cellPixels / 2.0;
    const QPointF device(static_cast<double>(View().Across().PixelOf(x)) + side,
                         static_cast<double>(View().Down().PixelOf(y)) + side);
    return (device / Panel().devicePixelRatioF()).toPoint();
  }
  void PointAt(std::int64_t x, std::int64_t y) { QTest::mouseMove(&Panel(), At(x, y)); }
  // What shows under device pixels: the cell, or zoomed out the first cell of its block.
  std::pair<std::int64_t, std::int64_t> ShownAs(std::int64_t x, std::int64_t y) {
    const PlaneCell cell = View().CellAt(static_cast<int>(View().Across().PixelOf(x)),
                                         static_cast<int>(View().Down().PixelOf(y)));
    return {cell.x, cell.y};
  }
  Cells ShownAs(const Cells& cells) {
    Cells shown;
    for (const auto& [x, y] : cells) shown.insert(ShownAs(x, y));
    return shown;
  }
  // The cells (blocks zoomed out) whose pixels the window's screen shows in
  // the preview's tint over the dead plane.
  Cells ScreenTinted() {
    const QImage screen = ScreenOfWindow(form);
    const std::uint32_t tint = screen_cells_detail::Tinted(0);
    const QPoint corner = Panel().mapTo(&form, QPoint(0, 0)) * form.devicePixelRatioF();
    Cells tinted;
    for (int py = 0; py < View().Down().Screen(); ++py) {
      for (int px = 0; px < View().Across().Screen(); ++px) {
        const QPoint pixel = corner + QPoint(px, py);
        if (!screen.rect().contains(pixel) || (screen.pixel(pixel) & 0xFFFFFFu) != tint) continue;
        const PlaneCell cell = View().CellAt(px, py);
        tinted.insert({cell.x, cell.y});
      }
    }
    return tinted;
  }
  Cells Live() {
    Cells live;
    const Universe& plane = form.GetUniverse();
    plane.ForEachCellIn(plane.OccupiedBox(), [&](std::int64_t x, std::int64_t y, std::int32_t value) {
      if (value == plane.AliveValue()) live.insert({x, y});
    });
    return live;
  }
  static Cells Stamped(const Rows& rows, std::int64_t x, std::int64_t y) {
    Cells live;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (std::size_t j = 0; j < rows[i].size(); ++j) {
        if (rows[i][j] == 'O') live.insert({x + static_cast<std::int64_t>(j), y + static_cast<std::int64_t>(i)});
      }
    }
    return live;
  }
  // The view about cell (x, y): a cell placed there, fitted, taken away,
  // then zoomed out `steps` times.
  void LookAt(std::int64_t x, std::int64_t y, int steps) {
    const std::string_view one[] = {"O"};
    form.GetSimulation().PlacePattern(x, y, one);
    MenuItem("FitWorld1")->trigger();
    QTest::keyClick(&form, Qt::Key_D);
    for (int i = 0; i < steps; ++i) MenuItem("ZoomOut1")->trigger();
    ASSERT_TRUE(View().Shown().Contains(x, y));
  }
};

TEST_F(PlanePreviewTest, TheTurnedCreatureShowsWhereAClickPutsItAtEveryZoomAndPlace) {
  const std::int64_t far = std::int64_t{1} << 40;
  const struct {
    const char* what;
    int index;
    std::vector<Qt::Key> keys;
    Rows placed;
    std::int64_t x, y;
    int zoomOutSteps;
  } cases[] = {
      {"the NW glider as drawn", kNwGlider, {}, {"OO.", "O.O", "O.."}, 0, 0, 0},
      {"rabbits turned clockwise and mirrored, far out",
       kRabbits,
       {Qt::Key_Greater, Qt::Key_X},
       {"OO.", ".OO", ".O.", "...", "O..", "OO.", "O.."},
       far,
       -far,
       0},
      {"the replicator turned anticlockwise, zoomed out to blocks of cells",
       kHighLifeReplicator,
       {Qt::Key_Less},
       {".OOO", "O...", "O...", "O...", "...."},
       -far,
       far,
       8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LookAt(c.x, c.y, c.zoomOutSteps);
    panel().ComboBoxCreature->setCurrentIndex(kChemist);
    panel().ComboBoxCreature->setCurrentIndex(c.index);
    for (Qt::Key key : c.keys) QTest::keyClick(&form, key);
    ASSERT_EQ(Panel().Preview(), c.placed);
    // The preview follows the pointer from one cell to the next.
    for (const std::int64_t along : {0, 1}) {
      PointAt(c.x + along, c.y);
      ASSERT_TRUE(Panel().PreviewCell().has_value());
      const PlaneCell at = *Panel().PreviewCell();
      EXPECT_EQ(ScreenTinted(), ShownAs(Stamped(c.placed, at.x, at.y)));
      EXPECT_TRUE(Live().empty()) << "the preview is not part of the plane";
    }
    // The click stamps what the preview showed.
    const PlaneCell at = *Panel().PreviewCell();
    QTest::mouseClick(&Panel(), Qt::LeftButton, {}, At(c.x + 1, c.y));
    EXPECT_EQ(Live(), Stamped(c.placed, at.x, at.y));
    QTest::keyClick(&form, Qt::Key_D);
  }
}

TEST_F(PlanePreviewTest, APastedPatternShowsAsItWillBePlaced) {
  QGuiApplication::clipboard()->setText("x = 4, y = 2\n4o$o!\n");
  MenuItem("PastePattern1")->trigger();
  MenuItem("RotateClockwise1")->trigger();
  const Rows turned = {"OO", ".O", ".O", ".O"};
  LookAt(-3, 2, 0);
  PointAt(-3, 2);
  EXPECT_EQ(ScreenTinted(), Stamped(turned, -3, 2));
  QTest::mouseClick(&Panel(), Qt::LeftButton, {}, At(-3, 2));
  EXPECT_EQ(Live(), Stamped(turned, -3, 2));
}

TEST_F(PlanePreviewTest, NothingIsPreviewedForDrawingToolsWhileSelectingOrWithThePointerAway) {
  panel().ComboBoxCreature->setCurrentIndex(kNwGlider);
  PointAt(2, 2);
  ASSERT_FALSE(ScreenTinted().empty());
  // A Shift drag selects: the preview gives way to the outline, and comes back after.
  QTest::mousePress(&Panel(), Qt::LeftButton, Qt::ShiftModifier, At(2, 2));
  QTest::mouseMove(&Panel(), At(6, 6));
  EXPECT_TRUE(ScreenTinted().empty());
  QTest::mouseRelease(&Panel(), Qt::LeftButton, Qt::ShiftModifier, At(6, 6));
  EXPECT_EQ(ScreenTinted(), Stamped({"OO.", "O.O", "O.."}, 6, 6));
  QTest::keyClick(&form, Qt::Key_Escape);

  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&Panel(), &leave);
  EXPECT_TRUE(ScreenTinted().empty());

  PointAt(2, 2);
  panel().ComboBoxCreature->setCurrentIndex(kDot);
  EXPECT_TRUE(ScreenTinted().empty());
  panel().ComboBoxCreature->setCurrentIndex(kVerticalLine);
  EXPECT_TRUE(ScreenTinted().empty());
}

}  // namespace
}  // namespace life
