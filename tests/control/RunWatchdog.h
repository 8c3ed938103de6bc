#pragma once
// Keeps a run that should have ended from hanging the test. Installed as the
// simulation's pause, it looks at the clock after every generation; a run
// still going `limit` after its first generation fails the test at once,
// naming the command that should have ended it, and is then ended from here:
// by a stop request, or if the loop goes on regardless, by closing the
// simulation.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

#include "control/Simulation.h"
#include "control/Sleeper.h"

namespace life {

class RunWatchdog : public Sleeper {
 public:
  using Clock = std::chrono::steady_clock;
  // Ample for any run a test means to end after a few generations, on a busy
  // machine and in the sanitizer build alike.
  static constexpr std::chrono::seconds kLimit{5};

  explicit RunWatchdog(Simulation& simulation, Clock::duration limit = kLimit)
      : simulation_(simulation), limit_(limit) {
    simulation_.UseSleeper(*this);
  }
  RunWatchdog(const RunWatchdog&) = delete;
  RunWatchdog& operator=(const RunWatchdog&) = delete;

  // Names the command that is to end the runs from now on ("Close", "a tail change").
  void Expect(std::string command) { ending_ = std::move(command) + " should have ended it"; }
  // From now on no run is to begin at all, for `reason`.
  void ExpectNoRun(const std::string& reason) { ending_ = "no run was to begin (" + reason + ")"; }
  // The pauses themselves are spent by `pause` (a recording one, say).
  void PassPausesTo(Sleeper& pause) { pause_ = &pause; }

  void Sleep(std::chrono::nanoseconds duration) override {
    Check();
    pause_->Sleep(duration);
  }
  void Yield() override {
    Check();
    pause_->Yield();
  }

 private:
  void Check() {
    if (!simulation_.Running()) return;
    const Clock::time_point now = Clock::now();
    if (simulation_.RunsBegun() != run_) {
      run_ = simulation_.RunsBegun();
      runStart_ = now;
      failed_ = false;
    }
    const Clock::duration ran = now - runStart_;
    if (!failed_ && ran >= limit_) {
      failed_ = true;
      ADD_FAILURE() << "the run was still going " << std::chrono::duration<double>(ran).count()
                    << " s after it began, at iteration " << simulation_.GetWorld().Iterations << ": " << ending_;
      simulation_.RequestStop();
    } else if (failed_ && ran >= limit_ + std::chrono::seconds(1)) {
      simulation_.Close();  // the loop ignored the stop request
    }
  }

  Simulation& simulation_;
  Clock::duration limit_;
  ThreadSleeper threadSleeper_;
  Sleeper* pause_ = &threadSleeper_;
  std::string ending_ = "the test's own Stop should have ended it";
  int run_ = 0;  // the run being timed, by its number
  Clock::time_point runStart_;
  bool failed_ = false;
};

}  // namespace life
