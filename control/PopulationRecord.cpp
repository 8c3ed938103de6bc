#include "control/PopulationRecord.h"

#include <algorithm>

namespace life {

namespace {

// The counter wraps like a 32-bit integer: `a` is later than `b` when it is
// less than half the range ahead.
bool Later(int a, int b) {
  const unsigned ahead = static_cast<unsigned>(a) - static_cast<unsigned>(b);
  return ahead != 0 && ahead < 0x8000'0000u;
}

}  // namespace

PopulationRecord::PopulationRecord(int capacity) : ring_(static_cast<std::size_t>(std::max(capacity, 1))) {}

void PopulationRecord::Add(const GenerationCounts& counts) {
  DropAfter(static_cast<int>(static_cast<unsigned>(counts.generation) - 1u));
  if (size_ == Capacity()) {
    first_ = static_cast<int>(Slot(1));
    --size_;
  }
  ring_[Slot(size_)] = counts;
  ++size_;
}

void PopulationRecord::DropAfter(int generation) {
  while (size_ > 0 && Later(Newest().generation, generation)) --size_;
}

}  // namespace life
