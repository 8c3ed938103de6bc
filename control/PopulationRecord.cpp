#include "control/PopulationRecord.h"

#include <algorithm>
#include <bit>

namespace life {

namespace {

// The counter wraps like a 32-bit integer: `a` is later than `b` when it is
// less than half the range ahead.
bool Later(int a, int b) {
  const unsigned ahead = static_cast<unsigned>(a) - static_cast<unsigned>(b);
  return ahead != 0 && ahead < 0x8000'0000u;
}

}  // namespace

PopulationRecord::PopulationRecord(int capacity)
    : ring_(std::bit_ceil(static_cast<unsigned>(std::clamp(capacity, 1, 1 << 30)))),
      mask_(static_cast<int>(ring_.size()) - 1) {}

void PopulationRecord::DropLaterThan(int generation) {
  const int before = size_;
  while (size_ > 0 && Later(Newest().generation, generation)) --size_;
  if (size_ != before) ++changes_;
}

}  // namespace life
