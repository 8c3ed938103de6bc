#include "engine/plane/ShapedRows.h"

namespace life {

namespace {

// Each edge pattern with the corner patterns that go with it in `masks`.
std::vector<NeighbourhoodMatch> MatchesOf(const NeighbourhoodMasks& masks) {
  std::vector<NeighbourhoodMatch> matches;
  for (int edges = 0; edges < 16; ++edges) {
    const std::uint16_t corners = masks[static_cast<std::size_t>(edges)];
    if (corners != 0) matches.push_back({static_cast<std::uint8_t>(edges), corners});
  }
  return matches;
}

ShapedRule ShapedRuleOf(const PassRule& rule) {
  ShapedRule shaped;
  shaped.birth = rule.birth;
  shaped.survival = rule.survival;
  shaped.neighbourhood = rule.neighbourhood;
  shaped.lettered = rule.lettered;
  shaped.birthsAdded = MatchesOf(rule.birthAdded);
  shaped.birthsDropped = MatchesOf(rule.birthDropped);
  shaped.survivalsAdded = MatchesOf(rule.survivalAdded);
  shaped.survivalsDropped = MatchesOf(rule.survivalDropped);
  return shaped;
}

}  // namespace

ShapedRows::ShapedRows(const PassRule& rule, const PlaneKernel& kernel)
    : rule_(ShapedRuleOf(rule)), kernel_(&kernel) {}

LiveSummary ShapedRows::Next(const std::array<const TileRows*, 9>& block, int first, int last, TileRows& next) const {
  return kernel_->nextShaped(rule_, block, first, last, next);
}

}  // namespace life
