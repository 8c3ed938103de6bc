// The pause after each generation, recorded instead of waited for: the speed
// setting in milliseconds, zero only yields, one pause per generation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlRig.h"
#include "tests/control/RecordingSleeper.h"

namespace life::controltest {
namespace {

TEST(PauseTest, SpeedSettingIsThePauseInMillisecondsAndZeroOnlyYields) {
  struct Case {
    int speed;
    std::string pause;
  };
  for (const Case& c : std::vector<Case>{{0, "yield"}, {1, "1 ms"}, {37, "37 ms"}, {100, "100 ms"},
                                         {-5, "yield"}, {250, "100 ms"}}) {
    SCOPED_TRACE(c.speed);
    Rig rig;
    RecordingSleeper sleeper;
    rig.watchdog.PassPausesTo(sleeper);
    rig.simulation.Reset(ResetKind::Random);
    rig.simulation.SetSpeed(c.speed);
    rig.simulation.Step();
    EXPECT_EQ(sleeper.Pauses, std::vector<std::string>{c.pause});
  }
}

TEST(PauseTest, ARunPausesOnceAfterEveryGenerationAtTheSpeedThenSet) {
  Rig rig;
  RecordingSleeper sleeper;
  rig.watchdog.PassPausesTo(sleeper);
  rig.simulation.Reset(ResetKind::Random);
  EXPECT_EQ(rig.simulation.StepDelay(), 0) << "a new simulation runs at full speed";
  rig.view.OnPump = [&] {
    if (rig.view.Pumps == 2) rig.simulation.SetSpeed(12);
    if (rig.view.Pumps == 4) rig.simulation.Stop();
  };
  rig.simulation.Run();
  EXPECT_EQ(rig.world->Iterations, 4);
  EXPECT_EQ(sleeper.Pauses, (std::vector<std::string>{"yield", "yield", "12 ms", "12 ms"}));
}

}  // namespace
}  // namespace life::controltest
