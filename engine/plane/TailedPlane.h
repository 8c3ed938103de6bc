#pragma once
// The unbounded plane with the rainbow tail: cells live, fading or dead at
// 64-bit coordinates, each generation what the wrap-around pass gives on a
// torus too large ever to wrap. Cells are kept in square tiles, and a tile
// exists only while a cell of it is live or still fading, so the cost
// follows the cells, not the area they span. Pure C++.
//
// Coordinates wrap at 2^64 (the plane is a torus of that size); a pattern
// spread over +-2^62 never meets its wrap.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/plane/PlaneKernels.h"
#include "engine/plane/PlaneTile.h"
#include "engine/plane/TileNextLive.h"
#include "engine/rules/NeighbourhoodTable.h"
#include "engine/universe/PlaneBox.h"

namespace life {

class TailedPlane {
 public:
  // Empty when the rule can run on the plane; otherwise why not.
  static std::string RuleProblem(const NeighbourhoodTable& table);

  // An empty plane. The rule must pass RuleProblem; `tailLength` is 0 to 100
  // as on the wrap-around world. `lookUpOnly` takes the table path for
  // every rule (for tests).
  explicit TailedPlane(const NeighbourhoodTable& table, int tailLength = 0, bool lookUpOnly = false);

  // A new rule for the next generations; the cells stay.
  void SetRule(const NeighbourhoodTable& table);
  // The build of the inner loops that runs (for tests and benchmarks); the
  // fastest this processor has unless told.
  void UseKernel(const PlaneKernel& kernel);
  // Under a Generations rule the fading cells are its dying states: they
  // cannot be born (and, not being live, count as no neighbour). The tail
  // length is then the rule's states less two.
  void SetGenerations(bool generations);
  bool Generations() const { return generations_; }
  const NeighbourhoodTable& Table() const { return table_; }

  int TailLength() const { return tail_; }
  int AliveValue() const { return tail_ + 1; }
  // As the wrap-around world's tail change: cells live now stay live under
  // the new tail, every other cell becomes dead.
  void ChangeTailLength(int newTail);

  // 0 dead, AliveValue() live, 1 .. TailLength() fading; odd values up to
  // 255 behave as on the wrap-around world, beyond it are kept as 255 (and
  // below 0 as 0).
  std::int32_t Cell(std::int64_t x, std::int64_t y) const;
  void SetCell(std::int64_t x, std::int64_t y, std::int32_t value);
  void Clear();

  // One generation: births, survivals and every fade one step further.
  void Step();

  std::int64_t Population() const;
  // Of the latest generation: cells that came alive, and live cells that
  // did not stay so; counted only while asked for (it costs a step some time).
  void SetCountChanges(bool count) { countChanges_ = count; }
  std::int64_t Births() const { return births_; }
  std::int64_t Deaths() const { return deaths_; }

  // The smallest rectangles holding every live cell, and every cell not dead.
  PlaneBox LiveBox() const;
  PlaneBox OccupiedBox() const;

  // Calls visit(x, y, value) for each cell inside `box` that is not dead,
  // in no particular order.
  template <typename Visit>
  void ForEachCellIn(const PlaneBox& box, Visit&& visit) const;

  std::size_t TileCount() const { return tiles_.size(); }
  // Where the tiles are, in no particular order: for going through the
  // cells row by row without visiting the empty space between them.
  std::vector<TileKey> TileKeys() const;

 private:
  PlaneTile* Find(const TileKey& key);
  const PlaneTile* Find(const TileKey& key) const;
  PlaneTile& FindOrAdd(const TileKey& key);
  std::size_t FindOrAddIndex(const TileKey& key);
  void RefreshSummaries();
  void ReleaseEmptyTiles();
  void AddNeighboursDue();
  void ComputeNextLive();
  void CommitNext();

  NeighbourhoodTable table_;
  bool lookUpOnly_ = false;
  const PlaneKernel* kernel_ = &FastestPlaneKernel();
  TileNextLive next_;
  bool keepAbove_ = false;
  bool generations_ = false;
  int tail_ = 0;
  std::vector<PlaneTile> tiles_;
  std::unordered_map<TileKey, std::size_t, TileKeyHash> index_;
  // Counted when asked for after a step that did not count changes.
  mutable std::int64_t population_ = 0;
  mutable bool populationKnown_ = true;
  bool countChanges_ = false;
  std::int64_t births_ = 0;
  std::int64_t deaths_ = 0;
};

// Where a cell lies: its tile, and its column or row inside the tile.
inline std::int64_t TileOfCell(std::int64_t cell) { return cell >> 6; }
inline int InTile(std::int64_t cell) { return static_cast<int>(cell & (kPlaneTileSide - 1)); }
// A tile's first column or row.
inline std::int64_t FirstCellOfTile(std::int64_t tile) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(tile) << 6);
}

template <typename Visit>
void TailedPlane::ForEachCellIn(const PlaneBox& box, Visit&& visit) const {
  if (box.Empty()) return;
  const auto visitTile = [&](const PlaneTile& tile) {
    const std::int64_t left = FirstCellOfTile(tile.key.x);
    const std::int64_t top = FirstCellOfTile(tile.key.y);
    for (int row = 0; row < kPlaneTileSide; ++row) {
      const std::int64_t y = top + row;
      if (y < box.top || y > box.bottom) continue;
      if (tile.values.empty()) {
        for (std::uint64_t bits = tile.Live()[row]; bits != 0; bits &= bits - 1) {
          const std::int64_t x = left + __builtin_ctzll(bits);
          if (x >= box.left && x <= box.right) visit(x, y, AliveValue());
        }
        continue;
      }
      const std::uint8_t* values = tile.values.data() + row * kPlaneTileSide;
      for (int column = 0; column < kPlaneTileSide; ++column) {
        const std::int64_t x = left + column;
        if (values[column] != 0 && x >= box.left && x <= box.right) visit(x, y, std::int32_t{values[column]});
      }
    }
  };
  // Few tiles in the box: look each up; otherwise go through the tiles there are.
  const std::uint64_t columns = static_cast<std::uint64_t>(TileOfCell(box.right) - TileOfCell(box.left)) + 1;
  const std::uint64_t rows = static_cast<std::uint64_t>(TileOfCell(box.bottom) - TileOfCell(box.top)) + 1;
  if (columns <= tiles_.size() && rows <= tiles_.size() && columns * rows <= tiles_.size()) {
    for (std::uint64_t ty = 0; ty < rows; ++ty) {
      for (std::uint64_t tx = 0; tx < columns; ++tx) {
        const PlaneTile* tile = Find({TileOfCell(box.left) + static_cast<std::int64_t>(tx),
                                     TileOfCell(box.top) + static_cast<std::int64_t>(ty)});
        if (tile != nullptr) visitTile(*tile);
      }
    }
    return;
  }
  for (const PlaneTile& tile : tiles_) {
    const std::int64_t left = FirstCellOfTile(tile.key.x);
    const std::int64_t top = FirstCellOfTile(tile.key.y);
    if (left > box.right || left + (kPlaneTileSide - 1) < box.left) continue;
    if (top > box.bottom || top + (kPlaneTileSide - 1) < box.top) continue;
    visitTile(tile);
  }
}

}  // namespace life
