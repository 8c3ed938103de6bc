#pragma once
// One square tile of the plane: its live cells as bits, and each cell's
// value as a byte while any cell of it holds something other than dead or
// live (a fade). Pure C++.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace life {

inline constexpr int kPlaneTileSide = 64;
inline constexpr int kPlaneTileCells = kPlaneTileSide * kPlaneTileSide;

// Row y is a word, bit x for column x.
using TileRows = std::array<std::uint64_t, kPlaneTileSide>;

// Tile coordinates: a cell's coordinate divided by the side, rounded down.
struct TileKey {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool operator==(const TileKey&) const = default;
};

struct TileKeyHash {
  std::size_t operator()(const TileKey& key) const {
    const std::uint64_t mixed = static_cast<std::uint64_t>(key.x) * 0x9E3779B97F4A7C15u ^
                                (static_cast<std::uint64_t>(key.y) + 0x632BE59BD9B4E019u) * 0xC2B2AE3D27D4EB4Fu;
    return static_cast<std::size_t>(mixed ^ (mixed >> 29));
  }
};

// Which of a tile's edges and corners hold live cells: the neighbours a
// birth may reach.
enum TileEdge : std::uint8_t {
  kEdgeNorth = 1,
  kEdgeSouth = 2,
  kEdgeWest = 4,
  kEdgeEast = 8,
  kCornerNorthWest = 16,
  kCornerNorthEast = 32,
  kCornerSouthWest = 64,
  kCornerSouthEast = 128,
};

// The TileEdge bits of a tile from its top and bottom rows and the
// columns any row has live.
inline std::uint8_t EdgesOf(std::uint64_t top, std::uint64_t bottom, std::uint64_t columns) {
  return static_cast<std::uint8_t>((top != 0 ? kEdgeNorth : 0) | (bottom != 0 ? kEdgeSouth : 0) |
                                   ((columns & 1u) != 0 ? kEdgeWest : 0) |
                                   ((columns >> (kPlaneTileSide - 1)) != 0 ? kEdgeEast : 0) |
                                   ((top & 1u) != 0 ? kCornerNorthWest : 0) |
                                   ((top >> (kPlaneTileSide - 1)) != 0 ? kCornerNorthEast : 0) |
                                   ((bottom & 1u) != 0 ? kCornerSouthWest : 0) |
                                   ((bottom >> (kPlaneTileSide - 1)) != 0 ? kCornerSouthEast : 0));
}

// What a tile's live rows hold.
struct LiveSummary {
  bool anyLive = false;
  bool anyDeath = false;  // of a step: a live cell that does not stay live
  std::uint8_t edges = 0;
  int firstRow = kPlaneTileSide;  // the first and last rows with a live cell
  int lastRow = -1;
};

// What the new rows say about the tile, gathered as they are made.
class LiveSummaryBuilder {
 public:
  void Add(int row, std::uint64_t before, std::uint64_t after) {
    deaths_ |= before & ~after;
    columns_ |= after;
    if (after != 0) {
      summary_.firstRow = std::min(summary_.firstRow, row);
      summary_.lastRow = row;
    }
  }
  LiveSummary Finish(const TileRows& next) {
    summary_.anyDeath = deaths_ != 0;
    summary_.edges = EdgesOf(next.front(), next.back(), columns_);
    summary_.anyLive = columns_ != 0;
    return summary_;
  }

 private:
  LiveSummary summary_;
  std::uint64_t deaths_ = 0;
  std::uint64_t columns_ = 0;
};

// Bits set in a word, without the library call that stands in for the
// count instruction in builds for any x86-64 processor.
inline int CountBits(std::uint64_t x) {
#if defined(__POPCNT__)
  return __builtin_popcountll(x);
#else
  x -= (x >> 1) & 0x5555555555555555u;
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<int>((x * 0x0101010101010101u) >> 56);
#endif
}

struct PlaneTile {
  static constexpr std::uint32_t kNoTile = 0xFFFFFFFFu;

  TileKey key;
  // The live cells, and during a step the next generation's: the two swap
  // places when the step is done.
  std::array<TileRows, 2> rows{};
  std::uint8_t current = 0;
  TileRows& Live() { return rows[current]; }
  const TileRows& Live() const { return rows[current]; }
  TileRows& Next() { return rows[current ^ 1]; }
  const TileRows& Next() const { return rows[current ^ 1]; }

  // Empty while every cell is dead or live (its value follows from the live
  // rows); otherwise kPlaneTileCells values, row after row.
  std::vector<std::uint8_t> values;
  LiveSummary summary;        // of the live rows, kept with them
  bool summaryStale = false;  // the live rows were edited cell by cell since
  // The tiles around that are kept, by index, in TileBlock's order (the
  // middle one unused), so a step finds its neighbours without a lookup.
  std::array<std::uint32_t, 9> neighbours{kNoTile, kNoTile, kNoTile, kNoTile, kNoTile,
                                          kNoTile, kNoTile, kNoTile, kNoTile};
  // During a step: the rows the next generation was worked out for.
  int nextFirst = 0;
  int nextLast = -1;
  LiveSummary nextSummary;
};

inline LiveSummary SummaryOf(const TileRows& live) {
  LiveSummary summary;
  std::uint64_t columns = 0;
  for (int row = 0; row < kPlaneTileSide; ++row) {
    columns |= live[row];
    if (live[row] == 0) continue;
    summary.firstRow = std::min(summary.firstRow, row);
    summary.lastRow = row;
  }
  summary.anyLive = columns != 0;
  summary.edges = EdgesOf(live.front(), live.back(), columns);
  return summary;
}

}  // namespace life
