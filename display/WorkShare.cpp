#include "display/WorkShare.h"

namespace life {

WorkShare::WorkShare(int helpers) {
  for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Serve(); });
}

WorkShare::~WorkShare() {
  stopping_.store(true);
  // A new job word wakes every helper; it has no parts to take.
  claim_.store((Job(claim_.load()) + 1) << 32);
  claim_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void WorkShare::Run(int parts, const std::function<void(int)>& work) {
  if (parts <= 0) return;
  if (helpers_.empty() || parts == 1) {
    for (int part = 0; part < parts; ++part) work(part);
    return;
  }
  // The last job is over (every part it handed out is done), so no helper
  // reads these until it has claimed a part of the new one.
  work_ = &work;
  done_.store(0, std::memory_order_relaxed);
  const std::uint32_t job = static_cast<std::uint32_t>(Job(claim_.load(std::memory_order_relaxed)) + 1);
  claim_.store(static_cast<std::uint64_t>(job) << 32 | static_cast<std::uint64_t>(parts) << 16,
               std::memory_order_release);
  claim_.notify_all();
  while (TakePart(job)) {
  }
  for (int done = done_.load(std::memory_order_acquire); done != parts; done = done_.load(std::memory_order_acquire)) {
    done_.wait(done, std::memory_order_acquire);
  }
}

bool WorkShare::TakePart(std::uint32_t job) {
  std::uint64_t claim = claim_.load(std::memory_order_acquire);
  do {
    if (Job(claim) != job || Next(claim) >= Parts(claim)) return false;
  } while (!claim_.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel, std::memory_order_acquire));
  (*work_)(Next(claim));
  if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == Parts(claim)) done_.notify_all();
  return true;
}

void WorkShare::Serve() {
  std::uint64_t seen = 0;
  while (!stopping_.load()) {
    const auto job = static_cast<std::uint32_t>(Job(seen));
    while (TakePart(job)) {
    }
    // Sleeps until the next job (the word stays as it is once every part is
    // taken), unless one came meanwhile.
    const std::uint64_t now = claim_.load(std::memory_order_acquire);
    if (Job(now) == job) claim_.wait(now, std::memory_order_acquire);
    seen = claim_.load(std::memory_order_acquire);
  }
}

}  // namespace life
