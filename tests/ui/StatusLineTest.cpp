// The status line in the real window: off at first, S and its menu entry
// show and hide it along the bottom of the screen; it tells the cell under
// the pointer (far out on the plane too), the selection's size and live
// cells, the universe shown, and the generation and population in full.
// The window names the universe it shows in the population box's tooltip
// and the key list too.

#include <QLabel>
#include <QMessageBox>
#include <QCursor>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <string_view>
#include <vector>

#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/view/PlanePanel.h"
#include "ui/view/StatusLine.h"

namespace life {
namespace {

constexpr std::int64_t kFar = std::int64_t{1} << 40;

TEST(StatusTextTest, SaysEachFactInFull) {
  struct Case {
    StatusFacts facts;
    QString text;
  };
  const std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
  const std::vector<Case> cases = {
      {{{}, {}, "wrap-around world 150 x 100", 0, 0},
       "Cell -  |  No selection  |  Wrap-around world 150 x 100  |  Generation 0  |  Population 0"},
      {{StatusFacts::Cell{-kFar, 7}, StatusFacts::Selected{36, 9, 24}, "unbounded plane", 5'000'000'000, huge},
       "Cell (-1,099,511,627,776, 7)  |  Selection 36 x 9, 24 live  |  Unbounded plane  |  Generation 5,000,000,000"
       "  |  Population 18,446,744,073,709,551,615"},
      {{StatusFacts::Cell{3, 4}, StatusFacts::Selected{16384, 16384, {}}, "wrap-around world 16384 x 16384", 12, 3},
       "Cell (3, 4)  |  Selection 16,384 x 16,384, live cells counted when stopped  |  Wrap-around world 16384 x 16384"
       "  |  Generation 12  |  Population 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(StatusText(c.facts), c.text);
}

class StatusLineTest : public ShownWindow {
 protected:
  QLabel* Line() { return form.findChild<QLabel*>("StatusLine"); }
  QString Shown() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return Line()->isVisible(); }, 5000));
    return Line()->text();
  }
  // Waits for the line to say `part`, as it is brought up to date.
  ::testing::AssertionResult Says(const QString& part) {
    if (QTest::qWaitFor([&] { return Line()->text().contains(part); }, 5000)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Line()->text().toStdString() << " does not say " << part.toStdString();
  }
  PlanePanel* Plane() { return form.findChild<PlanePanel*>("PlanePanel1"); }
};

TEST_F(StatusLineTest, OffAtFirstAndTheKeyShowsItAlongTheBottom) {
  ASSERT_NE(Line(), nullptr);
  EXPECT_FALSE(Line()->isVisible());
  EXPECT_FALSE(MenuItem("StatusLine1")->isChecked());
  QTest::keyClick(&form, Qt::Key_S);
  EXPECT_TRUE(MenuItem("StatusLine1")->isChecked());
  Shown();
  EXPECT_EQ(Line()->geometry().bottom(), form.height() - 1);
  EXPECT_EQ(Line()->geometry().left(), 0);
  // What it says reaches the screen: its light text over its dark strip.
  const QImage screen = ScreenOfWindow(form);
  const double ratio = form.devicePixelRatioF();
  const QRect area = QRectF(Line()->geometry().toRectF().topLeft() * ratio, Line()->size().toSizeF() * ratio).toAlignedRect();
  int light = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) light += qGray(screen.pixel(x, y)) > 160;
  }
  EXPECT_GT(light, 20);
  QTest::keyClick(&form, Qt::Key_S);
  EXPECT_FALSE(Line()->isVisible());
}

TEST_F(StatusLineTest, TellsTheCellUnderThePointerTheSelectionAndTheCountsOnTheWorld) {
  Click(panel().ButtonDead);
  form.GetSimulation().PlacePattern(10, 10, std::vector<std::string_view>{"OO", "OO"});
  MenuItem("StatusLine1")->trigger();
  form.Select(GridRect{9, 9, 5, 3});
  // Away from the control panel, over the world.
  QTest::mouseMove(form.windowHandle(), CellCentre(70, 80));
  EXPECT_TRUE(Says("Cell (70, 80)"));
  EXPECT_TRUE(Says("Selection 5 x 3, 4 live"));
  EXPECT_TRUE(Says(QString("Wrap-around world %1 x %2").arg(world().Columns).arg(world().Rows)));
  for (int i = 0; i < 3; ++i) MenuItem("Step1")->trigger();
  EXPECT_TRUE(Says("Generation 3  |  Population 4"));
}

TEST_F(StatusLineTest, OnThePlaneTellsFarCellsAndTheSelectionOfTheBoxSelected) {
  MenuItem("StatusLine1")->trigger();
  QTest::keyClick(&form, Qt::Key_U);
  QTest::keyClick(&form, Qt::Key_D);
  form.GetSimulation().PlacePattern(kFar, -kFar, std::vector<std::string_view>{"OOO"});
  MenuItem("FitWorld1")->trigger();
  ASSERT_NE(Plane(), nullptr);
  EXPECT_TRUE(Says("Unbounded plane"));
  EXPECT_TRUE(Says("Population 3"));
  const QPoint middle(Plane()->width() / 2, Plane()->height() / 2);
  QTest::mouseMove(Plane(), middle);
  const PlaneCell under = Plane()->CellAt(middle);
  ASSERT_GT(under.x, kFar - 100);
  EXPECT_TRUE(Says(QString("Cell (%1, %2)")
                       .arg(QLocale(QLocale::English).toString(static_cast<qlonglong>(under.x)),
                            QLocale(QLocale::English).toString(static_cast<qlonglong>(under.y)))));
  // A Shift drag over the blinker and the cell to its right.
  const PlaneViewport& view = Plane()->View();
  const auto at = [&](std::int64_t x, std::int64_t y) {
    const int side = view.CurrentZoom().cellPixels;
    return (QPointF(static_cast<double>(view.Across().PixelOf(x)) + side / 2.0,
                    static_cast<double>(view.Down().PixelOf(y)) + side / 2.0) /
            Plane()->devicePixelRatioF())
        .toPoint();
  };
  QTest::mousePress(Plane(), Qt::LeftButton, Qt::ShiftModifier, at(kFar, -kFar));
  QTest::mouseMove(Plane(), at(kFar + 3, -kFar));
  QTest::mouseRelease(Plane(), Qt::LeftButton, Qt::ShiftModifier, at(kFar + 3, -kFar));
  EXPECT_TRUE(Says("Selection 4 x 1, 3 live"));
}

// The line turned on, or the plane shown, under a pointer that has not
// moved since: it tells the cell there at once.
TEST_F(StatusLineTest, TellsTheCellUnderAStillPointerAtOnce) {
  Click(panel().ButtonDead);
  QTest::mouseMove(form.windowHandle(), CellCentre(70, 80));
  const QPoint still = form.mapToGlobal(CellCentre(70, 80));
  QCursor::setPos(still);
  ASSERT_EQ(QCursor::pos(), still);
  MenuItem("StatusLine1")->trigger();
  EXPECT_TRUE(Says("Cell (70, 80)"));
  QTest::keyClick(&form, Qt::Key_U);
  ASSERT_NE(Plane(), nullptr);
  const PlaneCell under = Plane()->CellAt(Plane()->mapFromGlobal(still));
  EXPECT_TRUE(Says(QString("Cell (%1, %2)").arg(under.x).arg(under.y)));
  // A dialog over the still pointer takes it away, and gives it back on closing.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(Plane(), &leave);
  EXPECT_TRUE(Says("Cell -"));
  const QPointF local = Plane()->mapFromGlobal(QPointF(still));
  QEnterEvent enter(local, local, QPointF(still));
  QCoreApplication::sendEvent(Plane(), &enter);
  EXPECT_TRUE(Says(QString("Cell (%1, %2)").arg(under.x).arg(under.y)));
}

TEST_F(StatusLineTest, ThePopulationTipAndTheKeyListNameTheUniverseShown) {
  EXPECT_TRUE(panel().EditPop->toolTip().contains("wrap-around world"));
  QTest::keyClick(&form, Qt::Key_F1);
  auto* keys = form.findChild<QMessageBox*>("KeyOverview");
  ASSERT_NE(keys, nullptr);
  EXPECT_TRUE(keys->text().contains("Shown now: the wrap-around world")) << keys->text().toStdString();
  EXPECT_TRUE(keys->text().contains("Status Line"));
  keys->close();
  delete keys;
  MenuItem("SwitchUniverse1")->trigger();
  EXPECT_EQ(panel().EditPop->toolTip(), "Live cells on the unbounded plane.");
  MenuItem("Keys1")->trigger();
  keys = form.findChild<QMessageBox*>("KeyOverview");
  ASSERT_NE(keys, nullptr);
  EXPECT_TRUE(keys->text().contains("Shown now: the unbounded plane")) << keys->text().toStdString();
}

}  // namespace
}  // namespace life
