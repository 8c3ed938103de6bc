#include "control/StillWorldWatch.h"

#include <chrono>
#include <memory>

namespace life {

namespace {

// Two independent 32-bit keys per cell, fixed for the program's life.
struct CellKeys {
  std::array<std::array<std::uint32_t, kMaxRows>, kMaxColumns> low;
  std::array<std::array<std::uint32_t, kMaxRows>, kMaxColumns> high;
};

std::uint32_t Mix(std::uint32_t v) {
  v ^= v >> 16;
  v *= 0x7feb352dU;
  v ^= v >> 15;
  v *= 0x846ca68bU;
  v ^= v >> 16;
  return v;
}

const CellKeys& Keys() {
  static const auto keys = [] {
    auto made = std::make_unique<CellKeys>();
    for (int x = 0; x < kMaxColumns; ++x) {
      for (int y = 0; y < kMaxRows; ++y) {
        const auto index = static_cast<std::uint32_t>(x * kMaxRows + y);
        made->low[x][y] = Mix(2 * index + 1);
        made->high[x][y] = Mix(2 * index + 0x9e3779b9U);
      }
    }
    return made;
  }();
  return *keys;
}

}  // namespace

std::int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Zobrist-style: the keys of the live cells combined by exclusive or in one
// half and by sum in the other, which the compiler turns into vector code.
std::uint64_t LiveCellsHash(const World& world) {
  const CellKeys& keys = Keys();
  const std::int32_t alive = world.AliveValue();
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  for (int x = 0; x < world.Columns; ++x) {
    const std::int32_t* column = world.CurrentWorld[x].data();
    const std::uint32_t* lowKeys = keys.low[x].data();
    const std::uint32_t* highKeys = keys.high[x].data();
    for (int y = 0; y < world.Rows; ++y) {
      const std::uint32_t mask = column[y] == alive ? ~0u : 0u;
      low ^= lowKeys[y] & mask;
      high += highKeys[y] & mask;
    }
  }
  return (static_cast<std::uint64_t>(high) << 32) | low;
}

void StillWorldWatch::Reset() {
  seen_ = 0;
  next_ = 0;
  repeating_ = false;
}

bool StillWorldWatch::Observe(const World& world) {
  const std::int64_t now = clock_();
  if (seen_ > 0 && now - lastSeen_ > kWatchGapMilliseconds) Reset();
  lastSeen_ = now;

  const std::uint64_t hash = LiveCellsHash(world);
  const bool repeats = RepeatsEarlier(hash);
  if (repeats && !repeating_) repeatingSince_ = now;
  repeating_ = repeats;

  // After a reset the ring fills from slot 0, so the first seen_ slots are in use.
  ring_[static_cast<std::size_t>(next_)] = hash;
  next_ = (next_ + 1) % kLongestStillPeriod;
  if (seen_ < kLongestStillPeriod) ++seen_;
  return repeating_ && now - repeatingSince_ >= kStillForMilliseconds;
}

bool StillWorldWatch::RepeatsEarlier(std::uint64_t hash) const {
  for (int i = 0; i < seen_; ++i) {
    if (ring_[static_cast<std::size_t>(i)] == hash) return true;
  }
  return false;
}

}  // namespace life
