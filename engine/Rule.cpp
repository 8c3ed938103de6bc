#include "engine/Rule.h"

#include <cctype>
#include <optional>
#include <sstream>

namespace life {
namespace {

constexpr int kMaxNeighbours = 8;

// Walks the text one character at a time, passing over spaces, and keeps the
// position (1-based, counted in the text as written) for messages.
class RuleScanner {
 public:
  explicit RuleScanner(std::string_view text) : text_(text) { SkipSpaces(); }

  bool AtEnd() const { return index_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[index_]; }
  char PeekUpper() const { return static_cast<char>(std::toupper(static_cast<unsigned char>(Peek()))); }
  void Advance() {
    ++index_;
    SkipSpaces();
  }

  // A message about the character at hand (or the end of the text).
  std::string Unexpected(std::string_view expected) const {
    std::ostringstream text;
    if (AtEnd()) {
      text << "the rule ends";
    } else {
      text << '\'' << Peek() << "' at position " << index_ + 1;
    }
    text << ": expected " << expected;
    return text.str();
  }

  // Neighbour counts 0 to 8 up to the next character that is not a digit.
  // Returns the message when a digit is out of range.
  std::optional<std::string> ReadCounts(std::uint16_t& counts) {
    while (std::isdigit(static_cast<unsigned char>(Peek())) != 0) {
      const int count = Peek() - '0';
      if (count > kMaxNeighbours) return Unexpected("a neighbour count from 0 to 8");
      counts = static_cast<std::uint16_t>(counts | (1u << count));
      Advance();
    }
    return std::nullopt;
  }

 private:
  void SkipSpaces() {
    while (index_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[index_])) != 0) ++index_;
  }

  std::string_view text_;
  std::size_t index_ = 0;
};

// "23/3": survival counts, a slash, birth counts.
RuleReading ReadSurvivalSlashBirth(RuleScanner& scan) {
  RuleReading reading;
  if (auto error = scan.ReadCounts(reading.rule.survival)) return {{}, *error};
  if (scan.Peek() != '/') return {{}, scan.Unexpected("a survival count from 0 to 8 or '/'")};
  scan.Advance();
  if (auto error = scan.ReadCounts(reading.rule.birth)) return {{}, *error};
  if (!scan.AtEnd()) return {{}, scan.Unexpected("a birth count from 0 to 8 or the end of the rule")};
  return reading;
}

// "B3/S23", "S23/B3", "B3S23": each letter once, then its counts; a slash
// may stand between the two parts.
RuleReading ReadLetteredParts(RuleScanner& scan) {
  RuleReading reading;
  const char first = scan.PeekUpper();
  const char second = first == 'B' ? 'S' : 'B';
  const auto countsOf = [&](char letter) -> std::uint16_t& {
    return letter == 'B' ? reading.rule.birth : reading.rule.survival;
  };
  scan.Advance();
  if (auto error = scan.ReadCounts(countsOf(first))) return {{}, *error};
  const bool slash = scan.Peek() == '/';
  if (slash) scan.Advance();
  if (scan.PeekUpper() != second) {
    const std::string_view expected = first == 'B' ? (slash ? "'S'" : "a birth count from 0 to 8, '/' or 'S'")
                                                   : (slash ? "'B'" : "a survival count from 0 to 8, '/' or 'B'");
    return {{}, scan.Unexpected(expected)};
  }
  scan.Advance();
  if (auto error = scan.ReadCounts(countsOf(second))) return {{}, *error};
  if (!scan.AtEnd()) return {{}, scan.Unexpected("a neighbour count from 0 to 8 or the end of the rule")};
  return reading;
}

}  // namespace

RuleReading ReadRule(std::string_view text) {
  RuleScanner scan(text);
  if (scan.AtEnd()) return {{}, "the rule is empty: expected a rule such as B3/S23"};
  const char first = scan.PeekUpper();
  if (first == 'B' || first == 'S') return ReadLetteredParts(scan);
  if (std::isdigit(static_cast<unsigned char>(first)) != 0 || first == '/') return ReadSurvivalSlashBirth(scan);
  return {{}, scan.Unexpected("'B', 'S' or a neighbour count from 0 to 8")};
}

std::string RuleString(const Rule& rule) {
  std::string text = "B";
  for (int n = 0; n <= kMaxNeighbours; ++n) {
    if (rule.Births(n)) text += static_cast<char>('0' + n);
  }
  text += "/S";
  for (int n = 0; n <= kMaxNeighbours; ++n) {
    if (rule.Survives(n)) text += static_cast<char>('0' + n);
  }
  return text;
}

}  // namespace life
