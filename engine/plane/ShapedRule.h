#pragma once
// A rule beyond B/S counts of the eight neighbours, as the plane's shaped
// rows read it: the counts, the neighbourhood they are taken in, and for
// lettered rules the neighbourhoods added to or taken from the counts, as
// edge patterns with the corner patterns that go with each. Worked out once
// per rule with the baseline flags, so every build of the rows reads it as
// plain data. Pure C++.

#include <cstdint>
#include <vector>

#include "engine/rules/Rule.h"

namespace life {

struct NeighbourhoodMatch {
  std::uint8_t edges;      // the edge cells' pattern (bit 0 above, 1 left, 2 right, 3 below)
  std::uint16_t corners;   // bit k for corner pattern k (bit 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right)
};

struct ShapedRule {
  std::uint16_t birth = 0;
  std::uint16_t survival = 0;
  Neighbourhood neighbourhood = Neighbourhood::kMoore;
  bool lettered = false;
  std::vector<NeighbourhoodMatch> birthsAdded, birthsDropped, survivalsAdded, survivalsDropped;
};

}  // namespace life
