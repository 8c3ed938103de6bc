// Two classics as a new user meets them, opened from their RLE files into
// the real window and run there: on the unbounded plane the Gosper gun's
// stream stays clean and the gun intact for 10,000 generations, and the
// R-pentomino settles at generation 1103 with 116 cells, six gliders flying
// away; at Fit Pattern the screen shows every live cell.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <utility>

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

}  // namespace
}  // namespace life
