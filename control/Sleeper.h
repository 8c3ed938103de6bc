#pragma once
// How the pause after a generation is spent, behind an interface so tests can
// record the pauses instead of waiting for them.

#include <chrono>
#include <thread>

namespace life {

class Sleeper {
 public:
  virtual ~Sleeper() = default;
  // Blocks the thread for `duration`.
  virtual void Sleep(std::chrono::nanoseconds duration) = 0;
  // Gives up the rest of the time slice only.
  virtual void Yield() = 0;
};

// The real pause: the user-interface thread sleeps or yields.
class ThreadSleeper : public Sleeper {
 public:
  void Sleep(std::chrono::nanoseconds duration) override { std::this_thread::sleep_for(duration); }
  void Yield() override { std::this_thread::yield(); }
};

}  // namespace life
