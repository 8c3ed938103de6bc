// Two classics as a new user meets them, opened from their RLE files into
// the real window and run there: on the unbounded plane the Gosper gun's
// stream stays clean and the gun intact for 10,000 generations, and the
// R-pentomino settles at generation 1103 with 116 cells, six gliders flying
// away; at Fit Pattern the screen shows every live cell, none of them
// under the control panel.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <utility>

#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/view/PlanePanel.h"

namespace life {
namespace {

using Cells = std::set<std::pair<std::int64_t, std::int64_t>>;

class PlaneClassicsTest : public ShownWindow {
 protected:
  void Open(const char* name, const QByteArray& rle) {
    const QString path = folder.filePath(name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rle);
    file.close();
    form.OpenCurrentWorld(path);
    ASSERT_TRUE(form.OnPlane());
    MenuItem("FitWorld1")->trigger();
  }
  PlanePanel& Panel() { return *form.findChild<PlanePanel*>("PlanePanel1"); }
  std::int64_t Generation() { return form.GetSimulation().Iterations(); }
  // Runs with Run until at least `generation`, then steps to it exactly.
  void RunTo(std::int64_t generation) {
    bool stopped = false;
    watchdog.Expect("ButtonStop");
    When([&] { return Generation() >= generation - 100; }, [&] {
      Click(panel().ButtonStop);
      stopped = true;
    });
    Click(panel().ButtonRun);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped && !form.GetSimulation().Running(); }, 60000));
    ASSERT_LE(Generation(), generation);
    StepTo(generation);
  }
  void StepTo(std::int64_t generation) {
    while (Generation() < generation) MenuItem("Step1")->trigger();
  }
  Cells Live() {
    Cells live;
    const Universe& plane = form.GetUniverse();
    plane.ForEachCellIn(plane.LiveBox(), [&](std::int64_t x, std::int64_t y, std::int32_t value) {
      if (value == plane.AliveValue()) live.insert({x, y});
    });
    return live;
  }
  // Live cells the panel does not show white at Fit Pattern (zoomed out, a
  // pixel shows its block of cells white when any of them lives).
  std::size_t UnshownAtFitPattern(const Cells& live) {
    MenuItem("FitWorld1")->trigger();
    const QImage shot = Panel().grab().toImage();
    const PlaneViewport& view = Panel().View();
    const int side = view.CurrentZoom().blockShift > 0 ? 1 : view.CurrentZoom().cellPixels;
    std::size_t unshown = 0;
    for (const auto& [x, y] : live) {
      // The middle of the cell's square; zoomed out, the pixel itself.
      const QPointF device(static_cast<double>(view.Across().PixelOf(x) + side / 2),
                           static_cast<double>(view.Down().PixelOf(y) + side / 2));
      const QPointF point = device / Panel().devicePixelRatioF();
      unshown += shot.pixel(static_cast<int>(point.x()), static_cast<int>(point.y())) != qRgb(255, 255, 255);
    }
    return unshown;
  }

  // Live cells the window's screen, control panel and all, does not show
  // white at Fit Pattern.
  std::size_t HiddenAtFitPattern(const Cells& live) {
    MenuItem("FitWorld1")->trigger();
    const QImage screen = ScreenOfWindow(form);
    const PlaneViewport& view = Panel().View();
    const int side = view.CurrentZoom().blockShift > 0 ? 1 : view.CurrentZoom().cellPixels;
    const QPoint corner = Panel().mapTo(&form, QPoint(0, 0)) * form.devicePixelRatioF();
    std::size_t hidden = 0;
    for (const auto& [x, y] : live) {
      const QPoint pixel = corner + QPoint(static_cast<int>(view.Across().PixelOf(x) + side / 2),
                                           static_cast<int>(view.Down().PixelOf(y) + side / 2));
      hidden += !screen.rect().contains(pixel) || (screen.pixel(pixel) & 0xFFFFFFu) != 0xFFFFFFu;
    }
    return hidden;
  }

  QTemporaryDir folder;
};

TEST_F(PlaneClassicsTest, TheGosperGunsStreamStaysCleanAndTheGunIntact) {
  Open("gosper-gun.rle",
       "#N Gosper glider gun\nx = 36, y = 9, rule = B3/S23\n"
       "24bo$22bobo$12b2o6b2o12b2o$11bo3bo4b2o12b2o$2o8bo5bo3b2o$2o8bo3bob2o4b\n"
       "obo$10bo5bo7bo$11bo3bo$12b2o!\n");
  const auto inGun = [](const std::pair<std::int64_t, std::int64_t>& cell) {
    return cell.first >= 0 && cell.first < 36 && cell.second >= 0 && cell.second < 9;
  };
  const auto gunPart = [&](const Cells& cells) {
    Cells part;
    for (const auto& cell : cells) {
      if (inGun(cell)) part.insert(cell);
    }
    return part;
  };
  // Generation 10 is the gun's phase at 10,000, before any glider has left it.
  StepTo(10);
  const Cells gunAtPhase = gunPart(Live());
  RunTo(9940);
  const Cells before = Live();
  StepTo(10000);
  const Cells after = Live();
  EXPECT_EQ(panel().EditPop->text(), "1713");
  EXPECT_EQ(gunPart(after), gunAtPhase);
  // Sixty generations move each glider 15 cells down and right: beyond the
  // gun the stream is the one before moved on, and near it the same again.
  constexpr std::int64_t kNearGun = 80;
  const auto near = [](const std::pair<std::int64_t, std::int64_t>& cell) { return cell.first + cell.second < kNearGun; };
  Cells nearBefore, nearAfter, farAfter, movedOn;
  for (const auto& cell : before) {
    if (near(cell)) nearBefore.insert(cell);
    const std::pair<std::int64_t, std::int64_t> moved{cell.first + 15, cell.second + 15};
    if (!near(moved)) movedOn.insert(moved);
  }
  for (const auto& cell : after) (near(cell) ? nearAfter : farAfter).insert(cell);
  EXPECT_EQ(nearAfter, nearBefore);
  EXPECT_EQ(farAfter, movedOn);
  const PlaneBox box = form.GetUniverse().LiveBox();
  EXPECT_EQ(box.right - box.left + 1, 2518);
  EXPECT_EQ(box.bottom - box.top + 1, 2505);
  EXPECT_EQ(UnshownAtFitPattern(after), 0u);
}

TEST_F(PlaneClassicsTest, TheRPentominoSettlesAt1103WithSixGlidersFlyingAway) {
  Open("r-pentomino.rle", "#N R-pentomino\nx = 3, y = 3, rule = B3/S23\nb2o$2o$bo!\n");
  RunTo(1102);
  EXPECT_NE(panel().EditPop->text(), "116");
  for (std::int64_t generation = 1103; generation <= 2003; ++generation) {
    StepTo(generation);
    ASSERT_EQ(panel().EditPop->text(), "116") << "generation " << generation;
  }
  // Far from where it began only the gliders are left, each flying away:
  // 40 generations carry it 10 cells further out on both axes.
  const auto far = [](const Cells& cells) {
    Cells out;
    for (const auto& [x, y] : cells) {
      if (std::max(std::abs(x), std::abs(y)) > 250) out.insert({x, y});
    }
    return out;
  };
  const Cells gliders = far(Live());
  EXPECT_EQ(gliders.size(), 6u * 5u);
  Cells flown;
  for (const auto& [x, y] : gliders) flown.insert({x + (x > 0 ? 10 : -10), y + (y > 0 ? 10 : -10)});
  StepTo(2043);
  EXPECT_EQ(far(Live()), flown);
  EXPECT_EQ(panel().EditPop->text(), "116");
  EXPECT_EQ(UnshownAtFitPattern(Live()), 0u);
}

// The control panel stands over the screen's top-left corner: Fit Pattern
// keeps a pattern it would hide part of beside or below it, and leaves a
// pattern it does not reach in the middle of the screen.
TEST_F(PlaneClassicsTest, FitPatternKeepsThePatternClearOfTheControlPanel) {
  const struct {
    const char* what;
    QByteArray rle;
    Cells live;
  } cases[] = {
      {"two cells on a diagonal", "#CXRLE Pos=-500,-500\nx = 1001, y = 1001\no1000$1000bo!\n", {{-500, -500}, {500, 500}}},
      {"a row across", "#CXRLE Pos=-3000,7\nx = 6001, y = 1\no5999bo!\n", {{-3000, 7}, {3000, 7}}},
      {"a column down", "#CXRLE Pos=7,-3000\nx = 1, y = 6001\no$5999$o!\n", {{7, -3000}, {7, 3000}}},
  };
  ASSERT_TRUE(panel().GroupBoxControls->isVisible());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open("pattern.rle", c.rle);
    ASSERT_EQ(Live(), c.live);
    EXPECT_EQ(HiddenAtFitPattern(c.live), 0u);
    // Without the panel the pattern has the whole screen.
    MenuItem("HideControls1")->trigger();
    const PlaneZoom clear = Panel().View().CurrentZoom();
    EXPECT_EQ(HiddenAtFitPattern(c.live), 0u);
    EXPECT_FALSE(Panel().View().CurrentZoom() < clear) << "at least as close without the panel";
    MenuItem("ShowControls1")->trigger();
  }
  // Spread to the plane's reach, the pattern cannot move clear of the panel:
  // it is fitted to the whole screen, the far end showing as it does with
  // the panel hidden.
  Open("far.lif",
       "#Life 1.06\n-4611686018427387904 -4611686018427387904\n"
       "4611686018427387901 4611686018427387900\n4611686018427387902 4611686018427387901\n"
       "4611686018427387900 4611686018427387902\n4611686018427387901 4611686018427387902\n"
       "4611686018427387902 4611686018427387902\n");
  Cells glider = Live();
  glider.erase({-4611686018427387904, -4611686018427387904});
  ASSERT_EQ(glider.size(), 5u);
  MenuItem("HideControls1")->trigger();
  const std::size_t hiddenWithoutPanel = HiddenAtFitPattern(glider);
  MenuItem("ShowControls1")->trigger();
  EXPECT_EQ(HiddenAtFitPattern(glider), hiddenWithoutPanel);
  // A small pattern in the middle is left where the whole screen centres it.
  Open("blinker.rle", "x = 3, y = 1\n3o!\n");
  MenuItem("FitWorld1")->trigger();
  const PlaneViewport& view = Panel().View();
  const QPoint middle(view.Across().Screen() / 2, view.Down().Screen() / 2);
  const PlaneCell centre = view.CellAt(middle.x(), middle.y());
  EXPECT_EQ(centre.x, 1);
  EXPECT_EQ(centre.y, 0);
}

}  // namespace
}  // namespace life
