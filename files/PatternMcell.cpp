// MCell files: "#MCell" first, then # lines: #GAME (Life or Generations),
// #RULE (S/B, or S/B/C for Generations; long rules over several lines),
// #BOARD WxH and #WRAP 1 for a wrap-around world, #D comments, and the cells
// in #L lines: run counts, '.' dead, 'A' .. 'X' for states 1 .. 24 and "aA"
// .. "jX" for the states after, '$' ending a row.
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

std::int64_t AddUpTo(std::int64_t position, std::int64_t n, std::int64_t far) {
  return n > far - position ? far : position + n;
}

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The cells of the #L lines, read on from one line to the next.
class McellCells {
 public:
  McellCells(PatternCells& cells, const RleLimits& limits) : cells_(cells), limits_(limits) {}

  // Returns a problem or "".
  std::string Read(std::string_view data, int number, int firstColumn);
  bool CountPending() const { return count_ >= 0; }

 private:
  PatternCells& cells_;
  const RleLimits& limits_;
  std::int64_t x_ = 0;
  std::int64_t y_ = 0;
  std::int64_t count_ = -1;  // -1: no count written before the next cell
};

std::string McellCells::Read(std::string_view data, int number, int firstColumn) {
  for (std::size_t i = 0; i < data.size(); ++i) {
    const char c = data[i];
    const int column = firstColumn + static_cast<int>(i);
    if (IsBlank(c)) continue;
    if (c >= '0' && c <= '9') {
      const std::int64_t sofar = std::max<std::int64_t>(count_, 0);
      if (sofar > (limits_.largestCount - (c - '0')) / 10) return At(number, column) + "the run count is too large";
      count_ = sofar * 10 + (c - '0');
      continue;
    }
    int state = -1;
    if (c == '.') {
      state = 0;
    } else if (c >= 'A' && c <= 'X') {
      state = c - 'A' + 1;
    } else if (c >= 'a' && c <= 'j' && i + 1 < data.size() && data[i + 1] >= 'A' && data[i + 1] <= 'X') {
      state = 24 * (c - 'a' + 1) + (data[++i] - 'A' + 1);
    } else if (c != '$') {
      return At(number, column) + "expected a run count, '.', a state (A to X, or a to j before one) or '$', found " +
             Describe(c);
    }
    if (count_ == 0) return At(number, column) + "a run count must be at least 1";
    const std::int64_t n = count_ > 0 ? count_ : 1;
    count_ = -1;
    if (state < 0) {
      y_ = AddUpTo(y_, n, limits_.farthest);
      x_ = 0;
      continue;
    }
    const char cell = state == 0 ? kDeadCell : (state == 1 ? kLiveCell : (state < kMaxStates ? DyingCell(state) : kDeadCell));
    if (cell != kDeadCell) cells_.AddRun(x_, y_, n, cell);
    x_ = AddUpTo(x_, n, limits_.farthest);
  }
  return {};
}

// "300x300": returns a problem or "".
std::string ReadBoard(std::string_view text, int number, std::int64_t& width, std::int64_t& height) {
  const std::string expected = At(number) + "expected the board's size as \"#BOARD <width>x<height>\"";
  if (TakeNumber(text, width, false) != NumberStatus::Ok || width == 0) return expected;
  text = TrimFront(text);
  if (text.empty() || (text.front() != 'x' && text.front() != 'X')) return expected;
  text = TrimFront(text.substr(1));
  if (TakeNumber(text, height, false) != NumberStatus::Ok || height == 0 || !Trim(text).empty()) return expected;
  return {};
}

}  // namespace

std::string ReadMcellCells(std::string_view text, PatternCells& cells, RleFacts& facts, const RleLimits& limits) {
  LineReader lines(text);
  std::string_view line;
  McellCells body(cells, limits);
  std::string game = "Life";
  std::string rule;
  std::optional<std::pair<std::int64_t, std::int64_t>> board;
  bool wrap = false;
  int lastCells = 0;  // the last #L line
  while (lines.Next(line)) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) continue;
    const int number = lines.Number();
    if (trimmed.front() != '#') return At(number) + "expected a line starting with '#', such as \"#L\" with cells";
    const std::size_t end = std::min(trimmed.find_first_of(" \t"), trimmed.size());
    const std::string_view key = trimmed.substr(0, end);
    const std::string_view value = Trim(trimmed.substr(end));
    if (SameWord(key, "#L")) {
      lastCells = number;
      const int column = static_cast<int>(value.data() - line.data()) + 1;
      std::string problem = body.Read(value, number, column);
      if (!problem.empty()) return problem;
    } else if (SameWord(key, "#GAME")) {
      game = value;
      if (!SameWord(game, "Life") && !SameWord(game, "Generations")) {
        return At(number) + "the game \"" + CleanName(value) + "\" is not one this viewer runs: it runs Life and Generations";
      }
    } else if (SameWord(key, "#RULE")) {
      rule += value;
    } else if (SameWord(key, "#BOARD")) {
      std::pair<std::int64_t, std::int64_t> size;
      std::string problem = ReadBoard(value, number, size.first, size.second);
      if (!problem.empty()) return problem;
      board = size;
    } else if (SameWord(key, "#WRAP")) {
      wrap = value == "1";
    }
    // #MCell, #D, #SPEED, #CCOLORS, #PALETTE and the rest say nothing a pattern needs.
  }
  if (body.CountPending()) return At(lastCells) + "the cells end after a run count, where a cell was expected";
  if (rule.empty()) {
    if (SameWord(game, "Generations")) return "the Generations game gives no #RULE";
    rule = "23/3";
  }
  // A board without wrap-around has edges, which no universe here has: the pattern opens without it.
  if (board && wrap) rule += ":T" + std::to_string(board->first) + "," + std::to_string(board->second);
  facts.rule = std::move(rule);
  return {};
}

PatternRead ReadMcell(std::string_view text, int maxColumns, int maxRows, std::string_view room) {
  PatternCanvas canvas(maxColumns, maxRows, room);
  RleFacts facts;
  std::string problem = ReadMcellCells(text, canvas, facts);
  if (!problem.empty()) return {std::nullopt, std::move(problem)};
  return canvas.Finish({}, std::move(facts.rule));
}

}  // namespace life
