#pragma once
// A tile's next live rows under a rule beyond B/S counts of the eight
// neighbours: counts in the hexagonal or von Neumann neighbourhood, or
// whole counts of the eight with neighbourhoods added and taken away
// (Hensel letters, or any other table). Bit-parallel like the B/S rows:
// rows of 64 cells four at a time, their neighbours counted in bit planes
// and the added neighbourhoods matched as patterns of edge and corner
// cells, in the plane kernel's build (PlaneKernels.h). Pure C++.

#include <array>

#include "engine/plane/PlaneKernels.h"
#include "engine/plane/PlaneTile.h"
#include "engine/plane/ShapedRule.h"
#include "engine/wraparound/GenerationPassRule.h"

namespace life {

class ShapedRows {
 public:
  // `rule` is never Generations here: dying cells are the caller's.
  explicit ShapedRows(const PassRule& rule, const PlaneKernel& kernel = FastestPlaneKernel());

  // The middle tile's next live rows from the block of nine tiles around it
  // (row by row from the north-west, each a tile's live rows): rows first ..
  // last worked out, the others dead (nothing live is near, and the rule
  // has no B0).
  LiveSummary Next(const std::array<const TileRows*, 9>& block, int first, int last, TileRows& next) const;

 private:
  ShapedRule rule_;
  const PlaneKernel* kernel_;
};

}  // namespace life
