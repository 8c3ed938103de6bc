#pragma once
// The two rules the viewer runs, recognised in a pattern header's rule text.

#include <string_view>

namespace life {

enum class KnownRule { Conway, HighLife, Other };

// "B3/S23", "S23/B3", "23/3" (survival/birth) and the same for B36/S23, in
// any case, spacing and digit order. Anything else is Other.
KnownRule RecogniseRule(std::string_view rule);

// The header spelling of the rule the world runs under.
std::string_view RuleText(bool conwayRules);

}  // namespace life
