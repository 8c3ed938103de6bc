#pragma once
// A fixture with the real window shown under the offscreen platform, and the
// ways a user drives it: clicks, menu entries and runs stopped from inside,
// each run watched so that one nothing ends fails the test instead of hanging.

#include <QAction>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string_view>
#include <utility>
#include <gtest/gtest.h>

#include "tests/control/RunWatchdog.h"
#include "tests/ui/WhenHolds.h"
#include "ui/window/MainWindow.h"

namespace life {

class ShownWindow : public ::testing::Test {
 public:
  void SetUp() override {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  // Runs `action` from the event pump once `condition` holds, however long that takes.
  void When(std::function<bool()> condition, std::function<void()> action) {
    WhenHolds(&form, std::move(condition), std::move(action));
  }

  // Presses Run and, from inside its loop once `generations` more have passed,
  // calls `whileRunning` and then presses Stop.
  void RunFor(int generations, std::function<void()> whileRunning = [] {}) {
    watchdog.Expect("Stop");
    const int target = world().Iterations + generations;
    When([this, target] { return world().Iterations >= target; },
         [this, whileRunning] {
           whileRunning();
           QTest::mouseClick(panel().ButtonStop, Qt::LeftButton);
         });
    QTest::mouseClick(panel().ButtonRun, Qt::LeftButton);
  }

  void ClickWorldAt(QPoint pixel) { QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, pixel); }
  // The middle of cell (x, y) in window pixels, at the start view, whose cells
  // measure CellSize() device pixels.
  QPoint CellCentre(int x, int y) const {
    const int side = form.CellSize();
    const QPointF middle(x * side + side / 2.0, y * side + side / 2.0);
    return (middle / form.devicePixelRatioF()).toPoint();
  }
  void ClickCell(int x, int y) { ClickWorldAt(CellCentre(x, y)); }
  void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // A live cell at each corner of the cells [x, x + width) x [y, y + height).
  void LiveCorners(int x, int y, int width, int height) {
    const std::string_view live[] = {"O"};
    for (const auto& [i, j] : {std::pair{0, 0}, std::pair{width - 1, 0}, std::pair{0, height - 1},
                               std::pair{width - 1, height - 1}}) {
      form.GetSimulation().PlacePattern(x + i, y + j, live);
    }
  }

  World& world() { return form.GetWorld(); }
  ControlPanel& panel() { return form.Panel(); }
  QAction* MenuItem(const char* name) { return form.findChild<QAction*>(name); }
  QTimer* Timer() { return form.findChild<QTimer*>("Timer1"); }

  TForm1 form;
  RunWatchdog watchdog{form.GetSimulation()};
};

// The window on the unbounded plane, its cells cleared: U, then D.
class ShownPlane : public ShownWindow {
 public:
  void SetUp() override {
    ShownWindow::SetUp();
    QTest::keyClick(&form, Qt::Key_U);
    ASSERT_TRUE(form.OnPlane());
    QTest::keyClick(&form, Qt::Key_D);
  }
};

}  // namespace life
