#include "engine/WellKnownRules.h"

namespace life {

namespace {

constexpr NamedRule kWellKnownRules[] = {
    {"Conway's Life", "B3/S23"},
    {"HighLife", "B36/S23"},
    {"Day & Night", "B3678/S34678"},
    {"Seeds", "B2/S"},
    {"Life without Death", "B3/S012345678"},
    {"Maze", "B3/S12345"},
    {"2x2", "B36/S125"},
    {"Move", "B368/S245"},
    {"Diamoeba", "B35678/S5678"},
    {"Replicator", "B1357/S1357"},
    {"34 Life", "B34/S34"},
    {"Coral", "B3/S45678"},
};

}  // namespace

std::span<const NamedRule> WellKnownRules() { return kWellKnownRules; }

std::optional<std::string> WellKnownRuleName(const Rule& rule) {
  const std::string text = RuleString(rule);
  for (const NamedRule& known : kWellKnownRules) {
    if (text == known.rule) return known.name;
  }
  return std::nullopt;
}

}  // namespace life
