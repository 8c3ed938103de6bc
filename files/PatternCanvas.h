#pragma once
// Where a pattern reader puts live cells. Cells beyond the largest size
// allowed are measured but never stored, so what a text claims cannot make
// memory grow past the grid.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/Pattern.h"
#include "files/PatternCells.h"

namespace life {

class PatternCanvas : public PatternCells {
 public:
  // `room` names what the largest size is, for the problem of a pattern too large.
  PatternCanvas(int maxColumns, int maxRows, std::string_view room = "the grid");

  // `count` cells from (column, row) to the right; positions are >= 0.
  void AddRun(std::int64_t column, std::int64_t row, std::int64_t count, char cell) override;
  // The size a header gives; the pattern is at least this big.
  void Declare(std::int64_t width, std::int64_t height) override;
  bool Fits() const { return width_ <= maxColumns_ && height_ <= maxRows_; }

  // The pattern, or why it does not fit.
  PatternRead Finish(std::string name, std::string rule);

 private:
  int maxColumns_;
  int maxRows_;
  std::string room_;
  std::int64_t width_ = 0;
  std::int64_t height_ = 0;
  std::vector<std::string> rows_;  // grows with the cells, never past the maximum
};

// "the pattern is 320 × 200 cells; the grid is 192 × 108", `room` naming the grid
std::string TooLargeProblem(std::int64_t width, std::int64_t height, int maxColumns, int maxRows,
                            std::string_view room = "the grid");

}  // namespace life
