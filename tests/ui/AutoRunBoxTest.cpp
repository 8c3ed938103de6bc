// The "Auto Run" box and Timer1 in the real window: the box switches the
// timer, a tick builds a scene that reaches the screen, and unticking leaves
// the scene running.

#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "control/AutoRun.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"

namespace life {
namespace {

using AutoRunBoxTest = ShownWindow;

TEST_F(AutoRunBoxTest, BoxStartsTimer1At10MsAndUntickingStopsItButNotTheScene) {
  QTimer* timer = Timer();
  QCheckBox* box = panel().CheckBoxAutoRun;
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(box->isChecked()) << "CheckBoxAutoRun starts unticked";
  EXPECT_FALSE(timer->isActive()) << "Timer1 starts stopped";
  form.GetSimulation().Random().Seed(2024);
  Click(panel().ButtonStep);
  Click(panel().ButtonStep);
  // A pause longer than a display frame presents every generation of the scene.
  for (int i = 0; i < 2; ++i) QTest::keyClick(panel().TrackBar1, Qt::Key_PageUp);

  Click(box);
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(timer->isActive()) << "ticking CheckBoxAutoRun starts Timer1";
  EXPECT_EQ(timer->interval(), 10) << "Timer1's first interval";

  // The first tick builds its scene and runs it; the checks below happen inside that run.
  int intervalOfScene = -1;
  bool timerStoppedByUntick = false;
  int iterationsAtUntick = -1;
  bool stillRunningLater = false;
  ::testing::AssertionResult sceneOnScreen = ::testing::AssertionFailure() << "no scene ran";
  watchdog.Expect("ButtonStop");
  // From the second generation on, each one is presented before the next pump.
  When([&] { return form.GetSimulation().Running() && world().Iterations >= 2; }, [&] {
    intervalOfScene = timer->interval();
    sceneOnScreen = ScreenShowsWorld(form);
    Click(box);
    timerStoppedByUntick = !timer->isActive();
    iterationsAtUntick = world().Iterations;
    When([&] { return world().Iterations >= iterationsAtUntick + 3; }, [&] {
      stillRunningLater = form.GetSimulation().Running();
      Click(panel().ButtonStop);
    });
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return iterationsAtUntick >= 0 && !form.GetSimulation().Running(); }, 20000));

  EXPECT_GE(intervalOfScene, 2000) << "a scene sets Timer1's next interval";
  EXPECT_LT(intervalOfScene, 102000);
  EXPECT_TRUE(sceneOnScreen) << "the screen shows the scene the tick built";
  EXPECT_LT(iterationsAtUntick, 1000) << "the scene's world starts from iteration 0";
  const auto& tails = kAutoRunTailChoices;
  EXPECT_NE(std::find(tails.begin(), tails.end(), world().TailLength), tails.end()) << world().TailLength;
  EXPECT_EQ(panel().TrackBarTail->value(), world().TailLength) << "TrackBarTail shows the scene's tail length";
  EXPECT_FALSE(box->isChecked());
  EXPECT_TRUE(timerStoppedByUntick) << "unticking CheckBoxAutoRun stops Timer1";
  EXPECT_TRUE(stillRunningLater) << "unticking CheckBoxAutoRun leaves the scene running";
  EXPECT_FALSE(timer->isActive());
  EXPECT_TRUE(ScreenShowsWorld(form)) << "after the scene was stopped";
}

}  // namespace
}  // namespace life
