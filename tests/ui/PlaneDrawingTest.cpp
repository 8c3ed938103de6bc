// Drawing on the unbounded plane in the real window: a drag with the
// single-cell tool draws every cell the pointer crosses, far from the origin
// too, and the screen shows them; the line tools reach across the screen;
// one Undo takes a stroke back.

#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <utility>

#include "engine/patterns/Creatures.h"
#include "tests/ui/ShownWindow.h"
#include "ui/view/PlanePanel.h"
#include "view/PlaneAxis.h"

namespace life {
namespace {

using Cells = std::set<std::pair<std::int64_t, std::int64_t>>;

class PlaneDrawingTest : public ShownPlane {
 protected:
  PlanePanel& Panel() { return *form.findChild<PlanePanel*>("PlanePanel1"); }
  // The middle of plane cell (x, y) on the panel, in its own pixels.
  QPoint At(std::int64_t x, std::int64_t y) {
    const PlaneViewport& view = Panel().View();
    const int side = view.CurrentZoom().cellPixels;
    const QPointF device(static_cast<double>(view.Across().PixelOf(x)) + side / 2.0,
                         static_cast<double>(view.Down().PixelOf(y)) + side / 2.0);
    return (device / Panel().devicePixelRatioF()).toPoint();
  }
  Cells Live() {
    Cells live;
    const Universe& plane = form.GetUniverse();
    plane.ForEachCellIn(plane.OccupiedBox(), [&](std::int64_t x, std::int64_t y, std::int32_t value) {
      if (value == plane.AliveValue()) live.insert({x, y});
    });
    return live;
  }
  bool ScreenShowsLive(const Cells& cells) {
    const QImage shot = Panel().grab().toImage();
    for (const auto& [x, y] : cells) {
      if (shot.pixel(At(x, y)) != qRgb(255, 255, 255)) return false;
    }
    return true;
  }
};

TEST_F(PlaneDrawingTest, ADragDrawsEveryCellItCrossesWhereverThePlaneIs) {
  panel().ComboBoxCreature->setCurrentIndex(kDot);
  for (const std::int64_t far : {std::int64_t{0}, std::int64_t{1} << 40}) {
    QTest::keyClick(&form, Qt::Key_D);
    // The view taken far out: a cell placed there and fitted.
    const std::string_view one[] = {"O"};
    form.GetSimulation().PlacePattern(far, -far, one);
    MenuItem("FitWorld1")->trigger();
    QTest::keyClick(&form, Qt::Key_D);
    const PlaneBox shown = Panel().View().Shown();
    ASSERT_TRUE(shown.Contains(far, -far));
    const std::int64_t left = far - 6, top = -far - 3;
    QTest::mousePress(&Panel(), Qt::LeftButton, {}, At(left, top));
    QTest::mouseMove(&Panel(), At(left + 1, top));
    // A jump of many cells between two mouse events leaves no gap.
    QTest::mouseMove(&Panel(), At(left + 12, top));
    QTest::mouseMove(&Panel(), At(left + 12, top + 6));
    QTest::mouseRelease(&Panel(), Qt::LeftButton, {}, At(left + 12, top + 6));
    // Moving without the button draws nothing.
    QTest::mouseMove(&Panel(), At(left + 3, top + 5));

    Cells expected;
    for (std::int64_t x = left; x <= left + 12; ++x) expected.insert({x, top});
    for (std::int64_t y = top; y <= top + 6; ++y) expected.insert({left + 12, y});
    EXPECT_EQ(Live(), expected) << far;
    EXPECT_EQ(panel().EditPop->text(), QString::number(expected.size()));
    EXPECT_TRUE(ScreenShowsLive(expected)) << far;
    // The stroke is one edit: Undo takes it back whole.
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Live().empty()) << far;
  }
}

TEST_F(PlaneDrawingTest, TheLineToolsReachAcrossTheScreen) {
  panel().ComboBoxCreature->setCurrentIndex(kCrossedLines);
  const PlaneBox shown = Panel().View().Shown();
  const std::int64_t x = (shown.left + shown.right) / 2, y = (shown.top + shown.bottom) / 2;
  QTest::mouseClick(&Panel(), Qt::LeftButton, {}, At(x, y));
  const Universe& plane = form.GetUniverse();
  EXPECT_EQ(plane.LiveBox(), shown);
  EXPECT_EQ(plane.Population(),
            static_cast<std::uint64_t>(shown.right - shown.left + 1) + static_cast<std::uint64_t>(shown.bottom - shown.top));
  EXPECT_TRUE(ScreenShowsLive({{shown.left, y}, {shown.right, y}, {x, shown.top}, {x, shown.bottom}}));
}

// At the plane's reach (2^62 cells from its middle) a click past it places
// nothing and says why, and a drag draws only the cells within: cells past
// it could be saved but never opened again.
TEST_F(PlaneDrawingTest, NothingIsPlacedPastThePlanesReach) {
  panel().ComboBoxCreature->setCurrentIndex(kDot);
  Panel().View().CentreAt(kPlaneReach, kPlaneReach, Panel().View().StartZoom());
  Panel().Redraw();
  const std::int64_t edge = kPlaneReach;
  ASSERT_TRUE(Panel().View().Shown().Contains(edge + 3, edge + 3));
  QTest::mouseClick(&Panel(), Qt::LeftButton, {}, At(edge + 3, edge));
  EXPECT_TRUE(Live().empty());
  auto* said = form.findChild<QMessageBox*>("FileProblem");
  ASSERT_NE(said, nullptr);
  EXPECT_TRUE(said->text().contains("2^62")) << said->text().toStdString();
  said->close();
  QTest::mouseClick(&Panel(), Qt::LeftButton, {}, At(edge, edge + 1));
  EXPECT_TRUE(Live().empty());
  QTest::mousePress(&Panel(), Qt::LeftButton, {}, At(edge - 2, edge));
  QTest::mouseMove(&Panel(), At(edge + 4, edge));
  QTest::mouseMove(&Panel(), At(edge, edge));
  QTest::mouseRelease(&Panel(), Qt::LeftButton, {}, At(edge, edge));
  EXPECT_EQ(Live(), (Cells{{edge - 2, edge}, {edge - 1, edge}, {edge, edge}}));
  EXPECT_TRUE(ScreenShowsLive(Live()));
}

}  // namespace
}  // namespace life
