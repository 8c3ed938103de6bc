#include "engine/plane/TailedPlane.h"

#include <algorithm>
#include <bit>

#include "engine/wraparound/World.h"

namespace life {

namespace {

// Tile coordinates keep 58 bits, so a tile's cells keep 64: stepping past
// the last tile comes back at the first, as the cells' coordinates do.
std::int64_t WrapTile(std::uint64_t tile) { return static_cast<std::int64_t>(tile << 6) >> 6; }

TileKey Neighbour(const TileKey& key, int dx, int dy) {
  return {WrapTile(static_cast<std::uint64_t>(key.x) + static_cast<std::uint64_t>(static_cast<std::int64_t>(dx))),
          WrapTile(static_cast<std::uint64_t>(key.y) + static_cast<std::uint64_t>(static_cast<std::int64_t>(dy)))};
}

struct Direction {
  int dx;
  int dy;
  std::uint8_t reaching;  // the edge of a tile whose live cells reach this neighbour
};

// North-west first, row by row, as TileBlock.
constexpr std::array<Direction, 9> kDirections = {{
    {-1, -1, kCornerNorthWest},
    {0, -1, kEdgeNorth},
    {1, -1, kCornerNorthEast},
    {-1, 0, kEdgeWest},
    {0, 0, 0},
    {1, 0, kEdgeEast},
    {-1, 1, kCornerSouthWest},
    {0, 1, kEdgeSouth},
    {1, 1, kCornerSouthEast},
}};
constexpr std::size_t kMiddle = 4;

// The direction back: north-west for south-east, and so on.
constexpr std::size_t Opposite(std::size_t direction) { return kDirections.size() - 1 - direction; }

bool Empty(const PlaneTile& tile) { return tile.values.empty() && !tile.summary.anyLive; }


void DropValues(PlaneTile& tile) { std::vector<std::uint8_t>().swap(tile.values); }

// Columns and rows of a tile that hold a marked cell, as bits.
struct Extent {
  std::uint64_t columns = 0;
  std::uint64_t rows = 0;
};

void Widen(PlaneBox& box, const PlaneTile& tile, const Extent& extent) {
  if (extent.columns == 0) return;
  const std::int64_t left = FirstCellOfTile(tile.key.x);
  const std::int64_t top = FirstCellOfTile(tile.key.y);
  const PlaneBox here{left + std::countr_zero(extent.columns), top + std::countr_zero(extent.rows),
                      left + (kPlaneTileSide - 1 - std::countl_zero(extent.columns)),
                      top + (kPlaneTileSide - 1 - std::countl_zero(extent.rows))};
  if (box.Empty()) {
    box = here;
    return;
  }
  box = {std::min(box.left, here.left), std::min(box.top, here.top), std::max(box.right, here.right),
         std::max(box.bottom, here.bottom)};
}

Extent LiveExtent(const PlaneTile& tile) {
  Extent extent;
  for (int row = 0; row < kPlaneTileSide; ++row) {
    extent.columns |= tile.Live()[row];
    if (tile.Live()[row] != 0) extent.rows |= std::uint64_t{1} << row;
  }
  return extent;
}

Extent OccupiedExtent(const PlaneTile& tile) {
  if (tile.values.empty()) return LiveExtent(tile);
  Extent extent;
  for (int row = 0; row < kPlaneTileSide; ++row) {
    const std::uint8_t* values = tile.values.data() + row * kPlaneTileSide;
    for (int column = 0; column < kPlaneTileSide; ++column) {
      if (values[column] == 0) continue;
      extent.columns |= std::uint64_t{1} << column;
      extent.rows |= std::uint64_t{1} << row;
    }
  }
  return extent;
}

}  // namespace

std::string TailedPlane::RuleProblem(const NeighbourhoodTable& table) {
  if (!table.BirthOnEmpty()) return {};
  return "A rule with B0 (birth with no live neighbour) would fill the whole unbounded plane at once; "
         "it runs only on a wrap-around world.";
}

TailedPlane::TailedPlane(const NeighbourhoodTable& table, int tailLength, bool lookUpOnly)
    : table_(table),
      lookUpOnly_(lookUpOnly),
      next_(table, lookUpOnly, *kernel_),
      keepAbove_(table == NeighbourhoodTable::Of(kConwayRule)),
      tail_(std::clamp(tailLength, 0, kMaxTailLength)) {}

void TailedPlane::SetRule(const NeighbourhoodTable& table) {
  table_ = table;
  next_ = TileNextLive(table, lookUpOnly_, *kernel_);
  keepAbove_ = !generations_ && table == NeighbourhoodTable::Of(kConwayRule);
}

void TailedPlane::SetGenerations(bool generations) {
  generations_ = generations;
  keepAbove_ = !generations_ && table_ == NeighbourhoodTable::Of(kConwayRule);
}

void TailedPlane::UseKernel(const PlaneKernel& kernel) {
  kernel_ = &kernel;
  next_ = TileNextLive(table_, lookUpOnly_, kernel);
}

void TailedPlane::ChangeTailLength(int newTail) {
  tail_ = std::clamp(newTail, 0, kMaxTailLength);
  for (PlaneTile& tile : tiles_) DropValues(tile);
  RefreshSummaries();
  ReleaseEmptyTiles();
  births_ = deaths_ = 0;
}

PlaneTile* TailedPlane::Find(const TileKey& key) {
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : &tiles_[found->second];
}

const PlaneTile* TailedPlane::Find(const TileKey& key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : &tiles_[found->second];
}

PlaneTile& TailedPlane::FindOrAdd(const TileKey& key) { return tiles_[FindOrAddIndex(key)]; }

std::size_t TailedPlane::FindOrAddIndex(const TileKey& key) {
  const auto [found, added] = index_.try_emplace(key, tiles_.size());
  if (!added) return found->second;
  const auto index = static_cast<std::uint32_t>(tiles_.size());
  tiles_.emplace_back();
  PlaneTile& tile = tiles_.back();
  tile.key = key;
  for (std::size_t d = 0; d < kDirections.size(); ++d) {
    if (d == kMiddle) continue;
    const auto neighbour = index_.find(Neighbour(key, kDirections[d].dx, kDirections[d].dy));
    if (neighbour == index_.end()) continue;
    tile.neighbours[d] = static_cast<std::uint32_t>(neighbour->second);
    tiles_[neighbour->second].neighbours[Opposite(d)] = index;
  }
  return index;
}

std::int32_t TailedPlane::Cell(std::int64_t x, std::int64_t y) const {
  const PlaneTile* tile = Find({TileOfCell(x), TileOfCell(y)});
  if (tile == nullptr) return 0;
  if (!tile->values.empty()) return tile->values[InTile(y) * kPlaneTileSide + InTile(x)];
  return ((tile->Live()[InTile(y)] >> InTile(x)) & 1u) != 0 ? AliveValue() : 0;
}

void TailedPlane::SetCell(std::int64_t x, std::int64_t y, std::int32_t value) {
  const std::uint8_t stored = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
  const TileKey key{TileOfCell(x), TileOfCell(y)};
  if (stored == 0 && Find(key) == nullptr) return;
  PlaneTile& tile = FindOrAdd(key);
  const bool live = stored == AliveValue();
  if (tile.values.empty() && stored != 0 && !live) {
    tile.values.resize(kPlaneTileCells);
    kernel_->fillValues(tile.Live(), static_cast<std::uint8_t>(AliveValue()), tile.values.data());
  }
  if (!tile.values.empty()) tile.values[InTile(y) * kPlaneTileSide + InTile(x)] = stored;
  std::uint64_t& row = tile.Live()[InTile(y)];
  const std::uint64_t bit = std::uint64_t{1} << InTile(x);
  if (populationKnown_) population_ += (live ? 1 : 0) - ((row & bit) != 0 ? 1 : 0);
  row = live ? row | bit : row & ~bit;
  // Brought up to date once, before the next step, however many cells a pattern sets.
  tile.summaryStale = true;
}

void TailedPlane::RefreshSummaries() {
  for (PlaneTile& tile : tiles_) {
    if (!tile.summaryStale) continue;
    tile.summary = SummaryOf(tile.Live());
    tile.summaryStale = false;
  }
}

void TailedPlane::Clear() {
  tiles_.clear();
  index_.clear();
  population_ = 0;
  populationKnown_ = true;
  births_ = 0;
  deaths_ = 0;
}

void TailedPlane::Step() {
  RefreshSummaries();
  AddNeighboursDue();
  ComputeNextLive();
  CommitNext();
  ReleaseEmptyTiles();
}

// Each tile whose live cells touch an edge or corner may give births in
// the neighbour there: added if missing.
void TailedPlane::AddNeighboursDue() {
  const std::size_t count = tiles_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t edges = tiles_[i].summary.edges;
    if (edges == 0) continue;
    for (std::size_t d = 0; d < kDirections.size(); ++d) {
      if ((edges & kDirections[d].reaching) == 0 || tiles_[i].neighbours[d] != PlaneTile::kNoTile) continue;
      FindOrAddIndex(Neighbour(tiles_[i].key, kDirections[d].dx, kDirections[d].dy));
    }
  }
}

// Only the rows near live cells, the tile's own or those reaching in, can
// hold a birth or a survivor.
void TailedPlane::ComputeNextLive() {
  for (PlaneTile& tile : tiles_) {
    TileNextLive::Block block;
    block.fill(&EmptyTileRows());
    block[kMiddle] = &tile.Live();
    int first = tile.summary.firstRow - 1;
    int last = tile.summary.lastRow + 1;
    for (std::size_t d = 0; d < kDirections.size(); ++d) {
      if (d == kMiddle || tile.neighbours[d] == PlaneTile::kNoTile) continue;
      const PlaneTile& neighbour = tiles_[tile.neighbours[d]];
      // Its live cells reach this tile through the edge or corner facing it.
      if ((neighbour.summary.edges & kDirections[Opposite(d)].reaching) == 0) continue;
      block[d] = &neighbour.Live();
      const int dy = kDirections[d].dy;
      const int from = dy < 0 ? 0 : (dy > 0 ? kPlaneTileSide - 1 : neighbour.summary.firstRow - 1);
      const int to = dy < 0 ? 0 : (dy > 0 ? kPlaneTileSide - 1 : neighbour.summary.lastRow + 1);
      first = std::min(first, from);
      last = std::max(last, to);
    }
    tile.nextFirst = std::max(first, 0);
    tile.nextLast = std::min(last, kPlaneTileSide - 1);
    tile.nextSummary = next_.Next(block, tile.nextFirst, tile.nextLast, tile.Next());
  }
}

void TailedPlane::CommitNext() {
  const FadeSettings settings{static_cast<std::uint8_t>(AliveValue()), static_cast<std::uint8_t>(tail_), keepAbove_,
                              generations_};
  std::int64_t births = 0;
  std::int64_t deaths = 0;
  for (PlaneTile& tile : tiles_) {
    const bool fades = !tile.values.empty() || (tile.nextSummary.anyDeath && tail_ > 0);
    if (!fades) {
      tile.summary = tile.nextSummary;
    } else {
      if (tile.values.empty()) {
        // Dying cells start their fades: the values are needed from now on.
        tile.values.resize(kPlaneTileCells);
        kernel_->fillValues(tile.Live(), settings.alive, tile.values.data());
      }
      // The live cells are those the values say, which a value above the live one may join.
      const TileValueSummary after = kernel_->advanceValues(tile.values.data(), tile.Next(), settings, tile.Next());
      if (!after.anyFading) DropValues(tile);
      tile.summary = after.live;
    }
    if (countChanges_) {
      // Without fades, rows outside those worked out are dead before and after.
      const TileRows& before = tile.Live();
      const TileRows& now = tile.Next();
      const int first = fades ? 0 : tile.nextFirst;
      const int last = fades ? kPlaneTileSide - 1 : tile.nextLast;
      for (int row = first; row <= last; ++row) {
        births += CountBits(now[row] & ~before[row]);
        deaths += CountBits(before[row] & ~now[row]);
      }
    }
    tile.current ^= 1;
  }
  births_ = births;
  deaths_ = deaths;
  if (countChanges_ && populationKnown_) {
    population_ += births - deaths;
  } else {
    populationKnown_ = false;
  }
}

std::int64_t TailedPlane::Population() const {
  if (!populationKnown_) {
    population_ = 0;
    for (const PlaneTile& tile : tiles_) {
      for (const std::uint64_t row : tile.Live()) population_ += CountBits(row);
    }
    populationKnown_ = true;
  }
  return population_;
}

void TailedPlane::ReleaseEmptyTiles() {
  for (std::size_t i = tiles_.size(); i-- > 0;) {
    if (!Empty(tiles_[i])) continue;
    for (std::size_t d = 0; d < kDirections.size(); ++d) {
      const std::uint32_t neighbour = tiles_[i].neighbours[d];
      if (d != kMiddle && neighbour != PlaneTile::kNoTile) tiles_[neighbour].neighbours[Opposite(d)] = PlaneTile::kNoTile;
    }
    index_.erase(tiles_[i].key);
    const std::size_t last = tiles_.size() - 1;
    if (i != last) {
      // The last tile takes the released one's place, and its neighbours learn where.
      tiles_[i] = std::move(tiles_[last]);
      index_[tiles_[i].key] = i;
      for (std::size_t d = 0; d < kDirections.size(); ++d) {
        const std::uint32_t neighbour = tiles_[i].neighbours[d];
        if (d != kMiddle && neighbour != PlaneTile::kNoTile) {
          tiles_[neighbour].neighbours[Opposite(d)] = static_cast<std::uint32_t>(i);
        }
      }
    }
    tiles_.pop_back();
  }
}

std::vector<TileKey> TailedPlane::TileKeys() const {
  std::vector<TileKey> keys;
  keys.reserve(tiles_.size());
  for (const PlaneTile& tile : tiles_) keys.push_back(tile.key);
  return keys;
}

PlaneBox TailedPlane::LiveBox() const {
  PlaneBox box;
  for (const PlaneTile& tile : tiles_) Widen(box, tile, LiveExtent(tile));
  return box;
}

PlaneBox TailedPlane::OccupiedBox() const {
  PlaneBox box;
  for (const PlaneTile& tile : tiles_) Widen(box, tile, OccupiedExtent(tile));
  return box;
}

}  // namespace life
