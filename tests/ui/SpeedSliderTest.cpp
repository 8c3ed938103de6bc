// The speed slider sets the pause after each generation, in milliseconds,
// recorded through the simulation's sleeper instead of waited for.

#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/control/RecordingSleeper.h"
#include "tests/ui/ShownWindow.h"

namespace life {
namespace {

class SpeedSliderTest : public ShownWindow {
 protected:
  void SetUp() override {
    ShownWindow::SetUp();
    watchdog.PassPausesTo(sleeper);
  }
  RecordingSleeper sleeper;
};

TEST_F(SpeedSliderTest, SliderPositionIsThePauseAfterEachGeneration) {
  struct Case {
    const char* keys;  // pressed on the speed slider, in order
    std::vector<Qt::Key> presses;
    int position;
    std::string pause;
  };
  const std::vector<Case> cases = {
      {"none", {}, 0, "yield"},
      {"Right", {Qt::Key_Right}, 1, "1 ms"},
      {"PageUp PageUp Right", {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Right}, 21, "21 ms"},
      {"End", {Qt::Key_End}, 100, "100 ms"},
      {"End Left", {Qt::Key_End, Qt::Key_Left}, 99, "99 ms"},
      {"End Home", {Qt::Key_End, Qt::Key_Home}, 0, "yield"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("TrackBar1 after keys: ") + c.keys);
    QSlider* speed = panel().TrackBar1;
    for (Qt::Key key : c.presses) QTest::keyClick(speed, key);
    EXPECT_EQ(speed->value(), c.position);
    sleeper.Pauses.clear();
    Click(panel().ButtonStep);
    EXPECT_EQ(sleeper.Pauses, std::vector<std::string>{c.pause});
    EXPECT_EQ(panel().TrackBarTail->value(), 50) << "the tail slider stays where it was";
    QTest::keyClick(speed, Qt::Key_Home);
  }
}

TEST_F(SpeedSliderTest, AMoveDuringARunPacesTheFollowingGenerations) {
  std::vector<std::string> pausesBeforeMove;
  int movedAt = -1;
  watchdog.Expect("ButtonStop");
  When([&] { return world().Iterations >= 2; }, [&] {
    pausesBeforeMove = sleeper.Pauses;
    for (int i = 0; i < 3; ++i) QTest::keyClick(panel().TrackBar1, Qt::Key_PageUp);
    sleeper.Pauses.clear();
    movedAt = world().Iterations;
    When([&] { return world().Iterations >= movedAt + 2; }, [&] { Click(panel().ButtonStop); });
  });
  Click(panel().ButtonRun);
  ASSERT_GE(pausesBeforeMove.size(), 2u);
  for (const std::string& pause : pausesBeforeMove) EXPECT_EQ(pause, "yield");
  ASSERT_GE(sleeper.Pauses.size(), 2u);
  for (const std::string& pause : sleeper.Pauses) EXPECT_EQ(pause, "30 ms");
}

}  // namespace
}  // namespace life
