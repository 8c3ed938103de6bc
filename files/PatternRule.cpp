#include "files/PatternRule.h"

#include <optional>
#include <string>

namespace life {

namespace {

struct NeighbourCounts {
  unsigned birth = 0;     // bit n: a dead cell with n live neighbours is born
  unsigned survival = 0;  // bit n: a live cell with n live neighbours stays
};

std::optional<unsigned> DigitSet(std::string_view digits) {
  unsigned set = 0;
  for (const char c : digits) {
    if (c < '0' || c > '8') return std::nullopt;
    set |= 1u << (c - '0');
  }
  return set;
}

// "B3/S23", "S23/B3" or "23/3"; spaces dropped, letters in any case.
std::optional<NeighbourCounts> ParseRule(std::string_view rule) {
  std::string text;
  for (const char c : rule) {
    if (c != ' ' && c != '\t') text += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return std::nullopt;
  std::string_view left = std::string_view(text).substr(0, slash);
  std::string_view right = std::string_view(text).substr(slash + 1);
  // Without letters the survival counts come first.
  bool birthFirst = false;
  if (left.starts_with('B') && right.starts_with('S')) {
    birthFirst = true;
    left.remove_prefix(1);
    right.remove_prefix(1);
  } else if (left.starts_with('S') && right.starts_with('B')) {
    left.remove_prefix(1);
    right.remove_prefix(1);
  }
  const auto first = DigitSet(left);
  const auto second = DigitSet(right);
  if (!first || !second) return std::nullopt;
  return birthFirst ? NeighbourCounts{*first, *second} : NeighbourCounts{*second, *first};
}

}  // namespace

KnownRule RecogniseRule(std::string_view rule) {
  const auto counts = ParseRule(rule);
  if (!counts) return KnownRule::Other;
  constexpr unsigned kStay = (1u << 2) | (1u << 3);
  if (counts->survival != kStay) return KnownRule::Other;
  if (counts->birth == 1u << 3) return KnownRule::Conway;
  if (counts->birth == ((1u << 3) | (1u << 6))) return KnownRule::HighLife;
  return KnownRule::Other;
}

std::string_view RuleText(bool conwayRules) { return conwayRules ? "B3/S23" : "B36/S23"; }

}  // namespace life
