#pragma once
// A Life-like rule: which counts of live neighbours (Moore neighbourhood,
// 0 to 8) bring a dead or fading cell to life, and which keep a live cell
// alive. Read from and written as rule strings such as "B3/S23".

#include <cstdint>
#include <string>
#include <string_view>

namespace life {

struct Rule {
  std::uint16_t birth = 0;     // bit n set: a cell that is not live and has n live neighbours is born
  std::uint16_t survival = 0;  // bit n set: a live cell with n live neighbours stays live

  bool Births(int neighbours) const { return ((birth >> neighbours) & 1u) != 0; }
  bool Survives(int neighbours) const { return ((survival >> neighbours) & 1u) != 0; }

  bool operator==(const Rule&) const = default;
};

inline constexpr Rule kConwayRule{1u << 3, (1u << 2) | (1u << 3)};                  // B3/S23
inline constexpr Rule kHighLifeRule{(1u << 3) | (1u << 6), (1u << 2) | (1u << 3)};  // B36/S23

// The outcome of reading a rule string: `error` is empty when `rule` holds
// what the text says, otherwise it names the offending character and what
// was expected there.
struct RuleReading {
  Rule rule;
  std::string error;

  bool ok() const { return error.empty(); }
};

// Accepts "B3/S23", "B3S23", "S23/B3" and the older "23/3" (survival counts
// first, then birth counts); letters in either case, spaces anywhere. Either
// set may be empty ("B2/S"), B0 included; a count named twice counts once.
RuleReading ReadRule(std::string_view text);

// The usual form: "B" and the birth counts, "/S" and the survival counts,
// counts in rising order ("B3/S23", "B2/S").
std::string RuleString(const Rule& rule);

}  // namespace life
