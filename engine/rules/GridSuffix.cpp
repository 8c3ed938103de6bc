#include "engine/rules/GridSuffix.h"

#include <cctype>

namespace life {

namespace {

// Far beyond any grid this program builds; keeps the numbers small.
constexpr std::int64_t kLargestSize = 1'000'000'000;

bool TakeSize(std::string_view& text, std::int64_t& value) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return false;
  value = 0;
  while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
    value = value * 10 + (text.front() - '0');
    if (value > kLargestSize) return false;
    text.remove_prefix(1);
  }
  return true;
}

const char* KindName(char letter) {
  switch (letter) {
    case 'K': return "a Klein bottle";
    case 'C': return "a cross-surface";
    case 'S': return "a sphere";
    default: return nullptr;
  }
}

}  // namespace

RuleAndGrid SplitGridSuffix(std::string_view text) {
  const std::size_t colon = text.find(':');
  RuleAndGrid result{text.substr(0, colon), std::nullopt, {}};
  if (colon == std::string_view::npos) return result;
  std::string_view rest = text.substr(colon + 1);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  std::string written = ":";
  written.append(rest);
  const char letter = rest.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(rest.front())));
  if (const char* other = KindName(letter)) {
    result.error = "the bounded grid \"" + written + "\" (" + other +
                   ") is not supported; \":T<width>,<height>\" (a wrap-around world) is";
    result.otherGrid = true;
    return result;
  }
  if (letter != 'T' && letter != 'P') {
    result.error = "expected a bounded grid such as \":T200,150\" after ':', found \"" + written + "\"";
    return result;
  }
  rest.remove_prefix(1);
  GridSuffix grid;
  grid.kind = letter == 'T' ? GridSuffix::Kind::Torus : GridSuffix::Kind::Plane;
  grid.text = written;
  bool ok = TakeSize(rest, grid.width);
  grid.height = grid.width;
  if (ok && !rest.empty() && rest.front() == ',') {
    rest.remove_prefix(1);
    ok = TakeSize(rest, grid.height);
  }
  if (!ok || !rest.empty()) {
    result.error = "expected \":";
    result.error += letter;
    result.error += "<width>,<height>\" with whole numbers up to " + std::to_string(kLargestSize) + ", found \"";
    result.error += written;
    result.error += '"';
    return result;
  }
  result.grid = grid;
  return result;
}

RuleWithGrid ReadRuleWithGrid(std::string_view text) {
  const RuleAndGrid split = SplitGridSuffix(text);
  RuleWithGrid result;
  const RuleReading reading = ReadRule(split.rule);
  if (!reading.ok()) {
    result.error = reading.error;
    return result;
  }
  if (!split.ok()) {
    result.error = split.error;
    result.otherGrid = split.otherGrid;
    return result;
  }
  result.rule = reading.rule;
  result.grid = split.grid;
  return result;
}

std::optional<std::string> TorusGridProblem(const GridSuffix& grid, int maxColumns, int maxRows) {
  if (grid.kind == GridSuffix::Kind::Plane || !grid.Bounded()) {
    return "the bounded grid \"" + grid.text + "\" is not supported; \":T<width>,<height>\" (a wrap-around world) is";
  }
  if (grid.width > maxColumns || grid.height > maxRows) {
    return "the world \"" + grid.text + "\" is larger than " + std::to_string(maxColumns) + " x " +
           std::to_string(maxRows);
  }
  return std::nullopt;
}

}  // namespace life
