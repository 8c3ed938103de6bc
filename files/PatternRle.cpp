// Run-length encoded patterns: # lines, the header "x = m, y = n[, rule = r]",
// then runs such as "3o2b$" up to "!". Patterns of more states write '.'
// for dead, 'A' for live and 'B' .. 'X', then "pA" .. "yO", for states 2 .. 255.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "files/PatternCanvas.h"
#include "files/PatternFormats.h"
#include "files/PatternText.h"

namespace life {

namespace {

using namespace pattern_text;

// Adds without passing `far`: positions stop growing there.
std::int64_t AddUpTo(std::int64_t position, std::int64_t n, std::int64_t far) {
  return n > far - position ? far : position + n;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Reads the header into the canvas's declared size and `rule`; returns a problem or "".
std::string ReadHeader(std::string_view line, int number, PatternCells& canvas, std::string& rule,
                       const RleLimits& limits) {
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
      const NumberStatus status = TakeNumber(rest, value, false, limits.largestCount);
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

// How a state of a pattern of more states is spelled (CellSpelling.h).
// LifeHistory's odd states are live, its states 2 and 4 (cells once alive,
// marked or not) history and the rest dead; otherwise 1 is live and the
// states after it dying states, as far as a rule may have them.
char SpellState(int state, bool lifeHistory) {
  if (lifeHistory) return state % 2 == 1 ? kLiveCell : (state == 2 || state == 4 ? kHistoryCell : kDeadCell);
  if (state == 1) return kLiveCell;
  return state < kMaxStates ? DyingCell(state) : kDeadCell;
}

// "A" .. "X" are states 1 .. 24, "pA" .. "yO" the states after; 0 when the
// text at `i` is none of them. `i` moves past a two-letter state.
int StateAt(std::string_view line, std::size_t& i) {
  const char c = line[i];
  if (c >= 'A' && c <= 'X') return c - 'A' + 1;
  if (c < 'p' || c > 'y' || i + 1 >= line.size() || line[i + 1] < 'A' || line[i + 1] > 'X') return 0;
  const int state = 24 * (c - 'p' + 1) + (line[i + 1] - 'A' + 1);
  if (state > 255) return 0;
  ++i;
  return state;
}

// The runs after the header, which may spread over any number of lines.
class RleBody {
 public:
  RleBody(PatternCells& canvas, const RleLimits& limits, bool lifeHistory)
      : canvas_(canvas), limits_(limits), lifeHistory_(lifeHistory) {}

  // Returns a problem or ""; sets Ended() at '!'.
  std::string ReadLine(std::string_view line, int number);
  bool Ended() const { return ended_; }
  bool CountPending() const { return count_ >= 0; }

 private:
  std::string Run(char tag, int state, int number, int column);

  PatternCells& canvas_;
  const RleLimits& limits_;
  bool lifeHistory_;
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
      const std::int64_t sofar = std::max<std::int64_t>(count_, 0);
      if (sofar > (limits_.largestCount - (c - '0')) / 10) return At(number, column) + "the run count is too large";
      count_ = sofar * 10 + (c - '0');
      continue;
    }
    const int state = StateAt(line, i);
    std::string problem = Run(c, state, number, column);
    if (!problem.empty()) return problem;
  }
  return {};
}

std::string RleBody::Run(char tag, int state, int number, int column) {
  if (count_ == 0) return At(number, column) + "a run count must be at least 1";
  const bool counted = count_ > 0;
  const std::int64_t n = counted ? count_ : 1;
  count_ = -1;
  if (tag == '!') {
    if (counted) return At(number, column) + "expected a cell letter or '$' after the run count, found '!'";
    ended_ = true;
  } else if (tag == '$') {
    y_ = AddUpTo(y_, n, limits_.farthest);
    x_ = 0;
  } else if (tag == 'b' || tag == '.') {
    x_ = AddUpTo(x_, n, limits_.farthest);
  } else if (IsLetter(tag)) {
    // 'o', a state, or any other letter, which some collections use for live cells of another colour.
    const char cell = state > 0 ? SpellState(state, lifeHistory_) : kLiveCell;
    if (cell != kDeadCell) canvas_.AddRun(x_, y_, n, cell);
    x_ = AddUpTo(x_, n, limits_.farthest);
  } else {
    return At(number, column) + "expected a run count, a cell letter (b, o, A to X), '$' or '!', found " +
           Describe(tag);
  }
  return {};
}

// "#CXRLE Pos=x,y": where the pattern's top-left cell lies; other entries
// (Gen=) are read past. Returns a problem or "".
std::string ReadPosition(std::string_view line, int number, std::optional<PlanePosition>& position) {
  for (std::string_view rest = TrimFront(line.substr(6)); !rest.empty(); rest = TrimFront(rest)) {
    const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    std::string_view entry = rest.substr(0, end);
    rest.remove_prefix(end);
    if (!entry.starts_with("Pos=")) continue;
    entry.remove_prefix(4);
    PlanePosition at;
    const auto column = [&] { return static_cast<int>(entry.data() - line.data()) + 1; };
    if (TakeNumber(entry, at.x, true, kFarthestPosition) != NumberStatus::Ok || !entry.starts_with(',')) {
      return At(number, column()) + "expected \"Pos=x,y\" with whole numbers within \u00B12^62";
    }
    entry.remove_prefix(1);
    if (TakeNumber(entry, at.y, true, kFarthestPosition) != NumberStatus::Ok || !entry.empty()) {
      return At(number, column()) + "expected \"Pos=x,y\" with whole numbers within \u00B12^62";
    }
    position = at;
  }
  return {};
}

// LifeHistory runs as Life: the rule becomes B3/S23, a bounded-grid suffix kept.
bool TakeLifeHistory(std::string& rule) {
  constexpr std::string_view kName = "lifehistory";
  if (rule.size() < kName.size() || (rule.size() > kName.size() && rule[kName.size()] != ':')) return false;
  for (std::size_t i = 0; i < kName.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(rule[i])) != kName[i]) return false;
  }
  rule.replace(0, kName.size(), "B3/S23");
  return true;
}

}  // namespace

std::string ReadRleCells(std::string_view text, PatternCells& cells, RleFacts& facts, const RleLimits& limits) {
  LineReader lines(text);
  std::string_view line;
  bool haveHeader = false;
  while (!haveHeader && lines.Next(line)) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) continue;
    if (trimmed.front() != '#') {
      haveHeader = true;
    } else if (trimmed.starts_with("#N")) {
      facts.name = CleanName(trimmed.substr(2));
    } else if (trimmed.starts_with("#CXRLE")) {
      std::string problem = ReadPosition(trimmed, lines.Number(), facts.position);
      if (!problem.empty()) return problem;
    }
    // #C, #c, #O, #r, #P, #R and the rest say nothing a placed pattern needs.
  }
  if (!haveHeader) return At(lines.Number()) + "expected the header \"x = <columns>, y = <rows>\"";

  std::string problem = ReadHeader(line, lines.Number(), cells, facts.rule, limits);
  if (!problem.empty()) return problem;
  facts.lifeHistory = TakeLifeHistory(facts.rule);

  RleBody body(cells, limits, facts.lifeHistory);
  while (!body.Ended() && lines.Next(line)) {
    problem = body.ReadLine(line, lines.Number());
    if (!problem.empty()) return problem;
  }
  // A missing '!' is forgiven: pasted text often loses its last character.
  if (body.CountPending()) {
    return At(lines.Number()) + "the text ends after a run count, where a cell letter was expected";
  }
  return {};
}

PatternRead ReadRle(std::string_view text, int maxColumns, int maxRows, std::string_view room) {
  PatternCanvas canvas(maxColumns, maxRows, room);
  RleFacts facts;
  std::string problem = ReadRleCells(text, canvas, facts);
  if (!problem.empty()) return {std::nullopt, std::move(problem)};
  PatternRead read = canvas.Finish(std::move(facts.name), std::move(facts.rule));
  if (read.pattern) read.pattern->LifeHistory = facts.lifeHistory;
  return read;
}

}  // namespace life
