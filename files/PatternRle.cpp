// Run-length encoded patterns: # lines, the header "x = m, y = n[, rule = r]",
// then runs such as "3o2b$" up to "!".
#include <algorithm>
#include <cctype>
#include <string>

#include "files/PatternCanvas.h"
#include "files/PatternFormats.h"
#include "files/PatternText.h"

namespace life {

namespace {

using namespace pattern_text;

// Positions stop growing here; any grid is far smaller, and sums stay in 64 bits.
constexpr std::int64_t kFarAway = std::int64_t{1} << 50;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Reads the header into the canvas's declared size and `rule`; returns a problem or "".
std::string ReadHeader(std::string_view line, int number, PatternCanvas& canvas, std::string& rule) {
  std::string_view rest = line;
  auto column = [&] { return static_cast<int>(line.size() - rest.size()) + 1; };
  std::int64_t width = -1;
  std::int64_t height = -1;
  for (rest = TrimFront(rest); !rest.empty(); rest = TrimFront(rest)) {
    std::size_t length = 0;
    while (length < rest.size() && IsLetter(rest[length])) ++length;
    if (length == 0) return At(number, column()) + "expected a header entry such as \"x = 3\", found " + Describe(rest[0]);
    std::string key(rest.substr(0, length));
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    rest = TrimFront(rest.substr(length));
    if (rest.empty() || rest.front() != '=') return At(number, column()) + "expected '=' after \"" + key + "\"";
    rest = TrimFront(rest.substr(1));
    if (key == "rule") {
      // The rule is the last entry and may itself hold commas ("B3/S23:T10,10").
      rule = std::string(Trim(rest));
      break;
    }
    if (key == "x" || key == "y") {
      std::int64_t value = 0;
      const int at = column();
      const NumberStatus status = TakeNumber(rest, value, false);
      const char* what = key == "x" ? "columns" : "rows";
      if (status == NumberStatus::Missing) {
        return At(number, at) + "expected the number of " + what + " after \"" + key + " =\"";
      }
      if (status == NumberStatus::TooLarge) return At(number, at) + "the number of " + what + " is too large";
      (key == "x" ? width : height) = value;
    } else {
      // Entries other programs add are read and ignored.
      rest = rest.substr(std::min(rest.find(','), rest.size()));
    }
    rest = TrimFront(rest);
    if (rest.empty()) break;
    if (rest.front() != ',') return At(number, column()) + "expected ',' between header entries, found " + Describe(rest[0]);
    rest.remove_prefix(1);
  }
  if (width < 0 || height < 0) return At(number) + "expected the header \"x = <columns>, y = <rows>\"";
  canvas.Declare(width, height);
  return {};
}

// The runs after the header, which may spread over any number of lines.
class RleBody {
 public:
  explicit RleBody(PatternCanvas& canvas) : canvas_(canvas) {}

  // Returns a problem or ""; sets Ended() at '!'.
  std::string ReadLine(std::string_view line, int number);
  bool Ended() const { return ended_; }
  bool CountPending() const { return count_ >= 0; }

 private:
  std::string Run(char tag, int number, int column);

  PatternCanvas& canvas_;
  std::int64_t x_ = 0;
  std::int64_t y_ = 0;
  std::int64_t count_ = -1;  // -1: no count written before the next tag
  bool ended_ = false;
};

std::string RleBody::ReadLine(std::string_view line, int number) {
  if (count_ < 0 && TrimFront(line).starts_with('#')) return {};
  for (std::size_t i = 0; i < line.size() && !ended_; ++i) {
    const char c = line[i];
    const int column = static_cast<int>(i) + 1;
    if (IsBlank(c)) continue;
    if (c >= '0' && c <= '9') {
      count_ = std::max<std::int64_t>(count_, 0) * 10 + (c - '0');
      if (count_ > kLargestNumber) return At(number, column) + "the run count is too large";
      continue;
    }
    // Multi-state letters: p to y before A to X name one state, a live cell.
    if (c >= 'p' && c <= 'y' && i + 1 < line.size() && line[i + 1] >= 'A' && line[i + 1] <= 'X') ++i;
    std::string problem = Run(c, number, column);
    if (!problem.empty()) return problem;
  }
  return {};
}

std::string RleBody::Run(char tag, int number, int column) {
  if (count_ == 0) return At(number, column) + "a run count must be at least 1";
  const bool counted = count_ > 0;
  const std::int64_t n = counted ? count_ : 1;
  count_ = -1;
  if (tag == '!') {
    if (counted) return At(number, column) + "expected a cell letter or '$' after the run count, found '!'";
    ended_ = true;
  } else if (tag == '$') {
    y_ = std::min(y_ + n, kFarAway);
    x_ = 0;
  } else if (tag == 'b' || tag == '.') {
    x_ = std::min(x_ + n, kFarAway);
  } else if (IsLetter(tag)) {
    // 'o' in two-state patterns; any other letter is a live state of a multi-state one.
    canvas_.AddLiveRun(x_, y_, n);
    x_ = std::min(x_ + n, kFarAway);
  } else {
    return At(number, column) + "expected a run count, a cell letter (b, o, A to X), '$' or '!', found " +
           Describe(tag);
  }
  return {};
}

}  // namespace

PatternRead ReadRle(std::string_view text, int maxColumns, int maxRows) {
  LineReader lines(text);
  std::string_view line;
  std::string name;
  bool haveHeader = false;
  while (!haveHeader && lines.Next(line)) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) continue;
    if (trimmed.front() != '#') {
      haveHeader = true;
    } else if (trimmed.starts_with("#N")) {
      name = CleanName(trimmed.substr(2));
    }
    // #C, #c, #O, #r, #P, #R and the rest say nothing a placed pattern needs.
  }
  if (!haveHeader) return {std::nullopt, At(lines.Number()) + "expected the header \"x = <columns>, y = <rows>\""};

  PatternCanvas canvas(maxColumns, maxRows);
  std::string rule;
  std::string problem = ReadHeader(line, lines.Number(), canvas, rule);
  if (!problem.empty()) return {std::nullopt, std::move(problem)};

  RleBody body(canvas);
  while (!body.Ended() && lines.Next(line)) {
    problem = body.ReadLine(line, lines.Number());
    if (!problem.empty()) return {std::nullopt, std::move(problem)};
  }
  // A missing '!' is forgiven: pasted text often loses its last character.
  if (body.CountPending()) {
    return {std::nullopt, At(lines.Number()) + "the text ends after a run count, where a cell letter was expected"};
  }
  return canvas.Finish(std::move(name), std::move(rule));
}

}  // namespace life
