// Life 1.05 patterns, still common in old collections: "#Life 1.05", then
// "#P x y" blocks whose rows of '.' (dead) and '*' (live) start at (x, y).
// "#N" names Conway's rule, "#R s/b" another; "#D" lines describe and are skipped.
#include <algorithm>
#include <string>

#include "files/PatternCanvas.h"
#include "files/PatternFormats.h"
#include "files/PatternText.h"

namespace life {

using namespace pattern_text;

namespace {

// "#P x y": the block's top-left cell. Returns a problem or "".
std::string ReadBlockStart(std::string_view line, int number, PlanePosition& at) {
  std::string_view rest = TrimFront(line.substr(2));
  for (std::int64_t* value : {&at.x, &at.y}) {
    const int column = static_cast<int>(rest.data() - line.data()) + 1;
    const NumberStatus status = TakeNumber(rest, *value, true, kFarthestPosition);
    if (status == NumberStatus::TooLarge) return At(number, column) + "the coordinate is too large";
    if (status == NumberStatus::Missing) return At(number, column) + "expected \"#P x y\" with two whole numbers";
    rest = TrimFront(rest);
  }
  if (!rest.empty()) {
    return At(number, static_cast<int>(rest.data() - line.data()) + 1) + "expected the end of the line after \"#P x y\"";
  }
  return {};
}

}  // namespace

std::string ReadLife105Cells(std::string_view text, PatternCells& cells, std::string& rule) {
  LineReader lines(text);
  std::string_view line;
  lines.Next(line);  // "#Life 1.05"
  PlanePosition block;
  std::int64_t row = 0;
  while (lines.Next(line)) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) continue;
    if (trimmed.starts_with("#P")) {
      std::string problem = ReadBlockStart(trimmed, lines.Number(), block);
      if (!problem.empty()) return problem;
      row = 0;
      continue;
    }
    if (trimmed.starts_with("#N")) {
      rule = "B3/S23";
      continue;
    }
    if (trimmed.starts_with("#R")) {
      rule = std::string(Trim(trimmed.substr(2)));
      continue;
    }
    if (trimmed.starts_with('#')) {
      continue;
    }
    const auto indent = static_cast<int>(trimmed.data() - line.data());
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
      const char c = trimmed[i];
      if (c == '*') {
        cells.AddLiveRun(block.x + static_cast<std::int64_t>(i), block.y + row, 1);
      } else if (c != '.') {
        return At(lines.Number(), indent + static_cast<int>(i) + 1) + "expected '.' or '*', found " + Describe(c);
      }
    }
    ++row;
  }
  return {};
}

PatternRead ReadLife105(std::string_view text, int maxColumns, int maxRows, std::string_view room) {
  // The blocks may lie anywhere: their extent first, so nothing is stored
  // for a pattern that cannot fit, then the cells from its corner.
  class Extent : public PatternCells {
   public:
    void AddRun(std::int64_t x, std::int64_t y, std::int64_t, char) override {
      left = any ? std::min(left, x) : x;
      right = any ? std::max(right, x) : x;
      top = any ? std::min(top, y) : y;
      bottom = any ? std::max(bottom, y) : y;
      any = true;
    }
    void Declare(std::int64_t, std::int64_t) override {}
    std::int64_t left = 0, top = 0, right = -1, bottom = -1;
    bool any = false;
  } extent;
  std::string name;
  std::string rule;
  std::string problem = ReadLife105Cells(text, extent, rule);
  if (!problem.empty()) return {std::nullopt, std::move(problem)};
  PatternCanvas canvas(maxColumns, maxRows, room);
  if (extent.any) canvas.Declare(extent.right - extent.left + 1, extent.bottom - extent.top + 1);
  if (canvas.Fits()) {
    class Moved : public PatternCells {
     public:
      Moved(PatternCells& to, std::int64_t left, std::int64_t top) : to_(to), left_(left), top_(top) {}
      void AddRun(std::int64_t x, std::int64_t y, std::int64_t count, char cell) override {
        to_.AddRun(x - left_, y - top_, count, cell);
      }
      void Declare(std::int64_t, std::int64_t) override {}

     private:
      PatternCells& to_;
      std::int64_t left_, top_;
    } moved(canvas, extent.left, extent.top);
    ReadLife105Cells(text, moved, rule);
  }
  return canvas.Finish(std::move(name), std::move(rule));
}

}  // namespace life
