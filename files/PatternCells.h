#pragma once
// Where a pattern reader puts what it finds: the dense canvas a grid
// places, or the sparse cells the plane takes.

#include <cstdint>

#include "engine/patterns/CellSpelling.h"

namespace life {

class PatternCells {
 public:
  virtual ~PatternCells() = default;
  // `count` cells spelled `cell` (never '.': see CellSpelling.h) from
  // (column, row) to the right.
  virtual void AddRun(std::int64_t column, std::int64_t row, std::int64_t count, char cell) = 0;
  void AddLiveRun(std::int64_t column, std::int64_t row, std::int64_t count) { AddRun(column, row, count, kLiveCell); }
  // The size a header gives; the pattern is at least this big.
  virtual void Declare(std::int64_t width, std::int64_t height) = 0;
};

}  // namespace life
