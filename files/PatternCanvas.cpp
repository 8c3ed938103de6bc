#include "files/PatternCanvas.h"

#include <algorithm>

namespace life {

PatternCanvas::PatternCanvas(int maxColumns, int maxRows, std::string_view room)
    : maxColumns_(std::max(0, maxColumns)), maxRows_(std::max(0, maxRows)), room_(room) {}

void PatternCanvas::AddRun(std::int64_t column, std::int64_t row, std::int64_t count, char cell) {
  if (count <= 0) return;
  width_ = std::max(width_, column + count);
  height_ = std::max(height_, row + 1);
  if (row >= maxRows_ || column >= maxColumns_) return;
  const auto end = static_cast<std::size_t>(std::min<std::int64_t>(column + count, maxColumns_));
  const auto y = static_cast<std::size_t>(row);
  if (rows_.size() <= y) rows_.resize(y + 1);
  std::string& line = rows_[y];
  if (line.size() < end) line.resize(end, '.');
  std::fill(line.begin() + static_cast<std::ptrdiff_t>(column), line.begin() + static_cast<std::ptrdiff_t>(end), cell);
}

void PatternCanvas::Declare(std::int64_t width, std::int64_t height) {
  width_ = std::max(width_, width);
  height_ = std::max(height_, height);
}

PatternRead PatternCanvas::Finish(std::string name, std::string rule) {
  if (!Fits()) return {std::nullopt, TooLargeProblem(width_, height_, maxColumns_, maxRows_, room_)};
  Pattern pattern;
  pattern.Width = static_cast<int>(width_);
  pattern.Height = static_cast<int>(height_);
  pattern.Name = std::move(name);
  pattern.Rule = std::move(rule);
  rows_.resize(static_cast<std::size_t>(height_));
  for (std::string& line : rows_) line.resize(static_cast<std::size_t>(width_), '.');
  pattern.Rows = std::move(rows_);
  return {std::move(pattern), {}};
}

std::string TooLargeProblem(std::int64_t width, std::int64_t height, int maxColumns, int maxRows,
                            std::string_view room) {
  return "the pattern is " + std::to_string(width) + " \u00D7 " + std::to_string(height) + " cells; " +
         std::string(room) + " is " + std::to_string(maxColumns) + " \u00D7 " + std::to_string(maxRows);
}

}  // namespace life
