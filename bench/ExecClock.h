#pragma once
// Start-up measurements shared by the window benchmarks: time since the
// process was exec'd (the launching script passes its clock reading taken
// just before the exec) and the peak resident memory.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

class ExecClock {
 public:
  // `execNs`: nanoseconds since the epoch at exec; without it the clock
  // starts now, which leaves out the time spent loading libraries.
  explicit ExecClock(const char* execNs) : startNs_(execNs != nullptr ? std::atoll(execNs) : NowNs()) {}

  double MillisecondsSinceExec() const { return static_cast<double>(NowNs() - startNs_) / 1e6; }

 private:
  static long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  long long startNs_;
};

// The process's peak resident memory in kB, from the kernel's own accounting.
inline long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

}  // namespace bench
