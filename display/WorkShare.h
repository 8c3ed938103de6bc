#pragma once
// Shares the parts of one job between the calling thread and helper threads
// that wait between jobs. Parts are claimed one at a time, so a helper the
// system has not woken yet (on a busy machine) holds nothing up: the caller
// waits only for parts already under way. Pure C++.

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace life {

class WorkShare {
 public:
  explicit WorkShare(int helpers);
  ~WorkShare();
  WorkShare(const WorkShare&) = delete;
  WorkShare& operator=(const WorkShare&) = delete;

  // Calls work(part) once for every part from 0 to parts - 1 (fewer than
  // kMostParts), on this thread and on any helper free to take some; returns
  // when all are done.
  void Run(int parts, const std::function<void(int)>& work);

  static constexpr int kMostParts = 1 << 16;

 private:
  void Serve();
  // Takes the next part of job `job` if that job is still the current one
  // and has parts left; runs it and reports it done.
  bool TakePart(std::uint32_t job);

  // One word says which job is current, how many parts it has and the next
  // part to take: a claim succeeds only on the job it was made for.
  static std::uint64_t Job(std::uint64_t claim) { return claim >> 32; }
  static int Parts(std::uint64_t claim) { return static_cast<int>((claim >> 16) & 0xFFFF); }
  static int Next(std::uint64_t claim) { return static_cast<int>(claim & 0xFFFF); }

  std::atomic<std::uint64_t> claim_{0};
  std::atomic<int> done_{0};
  std::atomic<bool> stopping_{false};
  const std::function<void(int)>* work_ = nullptr;
  std::vector<std::thread> helpers_;
};

}  // namespace life
