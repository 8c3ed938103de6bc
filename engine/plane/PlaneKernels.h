#pragma once
// The builds of the plane's inner loops this program carries, one per
// instruction set: a tile's next live rows under a B/S or shaped rule, and its cell
// values, a byte each, while it holds fading cells. Tests check
// each build; the plane takes the fastest the processor runs. Pure C++.

#include <array>
#include <cstdint>
#include <span>

#include "engine/plane/PlaneTile.h"
#include "engine/plane/ShapedRule.h"

namespace life {

// A tile and the eight around it, row by row from the north-west;
// EmptyTileRows() for a tile whose live cells do not reach the middle one.
using TileBlock = std::array<const TileRows*, 9>;

// A tile of dead cells, standing in for a tile that is not kept.
const TileRows& EmptyTileRows();

// A B/S rule without B0: bit n of `birth` or `survival` for n live neighbours.
struct CountRule {
  std::uint16_t birth = 0;
  std::uint16_t survival = 0;
  bool conway = false;  // B3/S23, which has a shorter sum
};

struct FadeSettings {
  std::uint8_t alive;
  std::uint8_t tail;
  // Conway's rule leaves a cell above the live value as it is.
  bool keepAbove;
  // Generations: a dying cell (neither 0 nor live) is never born.
  bool dyingBlockBirth = false;
};

struct TileValueSummary {
  bool anyFading = false;  // a value neither 0 nor live: the bytes are still needed
  LiveSummary live;        // of the live cells after
};

struct PlaneKernel {
  const char* name;  // letters and digits only: it names tests and benchmarks
  // The middle tile's next live rows: rows first .. last worked out, the
  // others dead (nothing live is near them, and the rule has no B0).
  LiveSummary (*nextLive)(const TileBlock& block, int first, int last, TileRows& next, const CountRule& rule);
  // Each cell's next value in `values` (kPlaneTileCells, row after row),
  // from its value and whether `next` has it live; then `live` is set to
  // the cells whose value is the live one (which are not always those of
  // `next`: a value above the live one may fade into it).
  TileValueSummary (*advanceValues)(std::uint8_t* values, const TileRows& next, const FadeSettings& settings,
                                    TileRows& live);
  // The values of a tile whose cells are dead or live.
  void (*fillValues)(const TileRows& live, std::uint8_t alive, std::uint8_t* values);
  // As nextLive, under a rule beyond B/S counts of the eight (ShapedRows.h).
  LiveSummary (*nextShaped)(const ShapedRule& rule, const TileBlock& block, int first, int last, TileRows& next);
};

// The builds this processor can run, the baseline first and the fastest last.
std::span<const PlaneKernel> AvailablePlaneKernels();

// The last available one.
const PlaneKernel& FastestPlaneKernel();

// Built with the build's own flags; and with AVX2 and the bit count
// instruction on x86-64, to be called only when the processor has both.
extern const PlaneKernel kBaselinePlaneKernel;
extern const PlaneKernel kAvx2PlaneKernel;

}  // namespace life
