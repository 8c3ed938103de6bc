#pragma once
// Life-like rules that Life enthusiasts know by name.

#include <optional>
#include <span>
#include <string>

#include "engine/Rule.h"

namespace life {

struct NamedRule {
  const char* name;
  const char* rule;  // as RuleString writes it
};

std::span<const NamedRule> WellKnownRules();

// The name `rule` is known by, or nothing for a rule without one.
std::optional<std::string> WellKnownRuleName(const Rule& rule);

}  // namespace life
