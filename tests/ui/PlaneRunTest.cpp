// Running the unbounded plane from the real window, far from the origin:
// Run and Stop, the tail slider's length as the screen shows a dying cell
// fade, and Random World filling the cells on screen as one Undo step.

#include <QTest>
#include <gtest/gtest.h>

#include "display/CellColours.h"
#include "tests/ui/ShownWindow.h"
#include "ui/view/PlanePanel.h"

namespace life {
namespace {

constexpr std::int64_t kFar = std::int64_t{1} << 40;

class PlaneRunTest : public ShownWindow {
 protected:
  void SetUp() override {
    ShownWindow::SetUp();
    QTest::keyClick(&form, Qt::Key_U);
    ASSERT_TRUE(form.OnPlane());
    MenuItem("HideControls1")->trigger();  // the screen then shows only the plane
    // The view far out: a cell placed alone there, fitted, taken away.
    QTest::keyClick(&form, Qt::Key_D);
    const std::string_view one[] = {"O"};
    form.GetSimulation().PlacePattern(kFar, -kFar, one);
    MenuItem("FitWorld1")->trigger();
    QTest::keyClick(&form, Qt::Key_D);
    ASSERT_TRUE(Panel().View().Shown().Contains(kFar, -kFar));
  }
  PlanePanel& Panel() { return *form.findChild<PlanePanel*>("PlanePanel1"); }
  std::int64_t Generation() { return form.GetSimulation().Iterations(); }
  // The colour the panel shows at the middle of plane cell (x, y).
  QRgb ScreenAt(std::int64_t x, std::int64_t y) {
    const PlaneViewport& view = Panel().View();
    const int side = view.CurrentZoom().cellPixels;
    const QPointF device(static_cast<double>(view.Across().PixelOf(x)) + side / 2.0,
                         static_cast<double>(view.Down().PixelOf(y)) + side / 2.0);
    return Panel().grab().toImage().pixel((device / Panel().devicePixelRatioF()).toPoint());
  }
};

TEST_F(PlaneRunTest, RunGoesOnUntilStop) {
  const std::string_view blinker[] = {"OOO"};
  form.GetSimulation().PlacePattern(kFar, -kFar, blinker);
  std::int64_t stoppedAt = -1;
  watchdog.Expect("ButtonStop");
  When([&] { return Generation() >= 25; }, [&] {
    Click(panel().ButtonStop);
    stoppedAt = Generation();
  });
  Click(panel().ButtonRun);
  ASSERT_TRUE(QTest::qWaitFor([&] { return stoppedAt >= 0 && !form.GetSimulation().Running(); }, 20000));
  EXPECT_EQ(Generation(), stoppedAt);
  EXPECT_EQ(form.GetUniverse().Population(), 3u);
  // A blinker: upright on odd generations.
  const PlaneBox live = form.GetUniverse().LiveBox();
  EXPECT_EQ(live.right - live.left, stoppedAt % 2 == 0 ? 2 : 0);
  EXPECT_EQ(panel().EditIterations->text(), QString::number(stoppedAt));
}

// A lone cell dies at once; it then shows on screen for as many generations
// as the tail is long, in the tail's colours, and is black after.
TEST_F(PlaneRunTest, TheTailSlidersLengthIsHowLongADeadCellShows) {
  for (const int tail : {0, 1, 4, 12}) {
    SCOPED_TRACE(tail);
    panel().TrackBarTail->triggerAction(QAbstractSlider::SliderToMinimum);
    for (int i = 0; i < tail; ++i) QTest::keyClick(&form, Qt::Key_BracketRight);
    ASSERT_EQ(form.GetUniverse().TailLength(), tail);
    QTest::keyClick(&form, Qt::Key_D);
    const std::string_view one[] = {"O"};
    form.GetSimulation().PlacePattern(kFar + 3, -kFar + 3, one);
    MenuItem("Step1")->trigger();
    EXPECT_EQ(form.GetUniverse().Population(), 0u);
    for (int generation = 1; generation <= tail; ++generation) {
      const QRgb shown = ScreenAt(kFar + 3, -kFar + 3);
      EXPECT_NE(shown, qRgb(0, 0, 0)) << "generation " << generation;
      EXPECT_EQ(shown & 0xFFFFFFu, ToImagePixel(CellColour(tail + 1 - generation, tail)) & 0xFFFFFFu)
          << "generation " << generation;
      MenuItem("Step1")->trigger();
    }
    EXPECT_EQ(ScreenAt(kFar + 3, -kFar + 3), qRgb(0, 0, 0));
    EXPECT_TRUE(form.GetUniverse().OccupiedBox().Empty());
  }
}

TEST_F(PlaneRunTest, RandomWorldFillsTheCellsOnScreenAsOneStep) {
  for (int i = 0; i < 3; ++i) MenuItem("ZoomOut1")->trigger();
  const PlaneBox shown = Panel().View().Shown();
  const std::uint64_t area = static_cast<std::uint64_t>(shown.right - shown.left + 1) *
                             static_cast<std::uint64_t>(shown.bottom - shown.top + 1);
  QTest::keyClick(&form, Qt::Key_R);
  const Universe& plane = form.GetUniverse();
  const PlaneBox live = plane.LiveBox();
  EXPECT_GE(live.left, shown.left);
  EXPECT_LE(live.right, shown.right);
  EXPECT_GE(live.top, shown.top);
  EXPECT_LE(live.bottom, shown.bottom);
  // Half of them at random, reaching every edge of the screen.
  EXPECT_GT(plane.Population(), area * 2 / 5);
  EXPECT_LT(plane.Population(), area * 3 / 5);
  EXPECT_LE(live.left - shown.left + shown.right - live.right + live.top - shown.top + shown.bottom - live.bottom, 8);
  EXPECT_EQ(Generation(), 0);
  QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(plane.Population(), 0u);
}

}  // namespace
}  // namespace life
