#include "control/WorldSnapshot.h"

#include <algorithm>

namespace life {

PackedLayer PackedLayer::Pack(const World& world, const Layer& layer) {
  PackedLayer packed;
  const std::size_t rows = static_cast<std::size_t>(world.Rows);
  packed.bytes_.resize(static_cast<std::size_t>(world.Columns) * rows);
  // One pass writes the bytes and notes any value outside 0..255; such a
  // layer is rare (a world file's odd values) and is stored again whole.
  std::uint32_t outOfRange = 0;
  std::uint8_t* out = packed.bytes_.data();
  for (int x = 0; x < world.Columns; ++x) {
    const std::int32_t* column = layer[x].data();
    for (std::size_t y = 0; y < rows; ++y) {
      const auto value = static_cast<std::uint32_t>(column[y]);
      outOfRange |= value & ~0xFFu;
      out[y] = static_cast<std::uint8_t>(value);
    }
    out += rows;
  }
  if (outOfRange != 0) {
    packed.bytes_ = {};
    packed.wide_.reserve(static_cast<std::size_t>(world.Columns) * rows);
    for (int x = 0; x < world.Columns; ++x) {
      packed.wide_.insert(packed.wide_.end(), layer[x].begin(), layer[x].begin() + world.Rows);
    }
  }
  return packed;
}

void PackedLayer::Unpack(const World& world, Layer& layer) const {
  const std::size_t rows = static_cast<std::size_t>(world.Rows);
  for (int x = 0; x < world.Columns; ++x) {
    const std::size_t start = static_cast<std::size_t>(x) * rows;
    if (Wide()) {
      std::copy_n(wide_.begin() + static_cast<std::ptrdiff_t>(start), rows, layer[x].begin());
    } else {
      std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(start), rows, layer[x].begin());
    }
  }
}

std::size_t PackedLayer::Bytes() const {
  return sizeof(PackedLayer) + bytes_.capacity() + wide_.capacity() * sizeof(std::int32_t);
}

bool SameActiveRegion(const World& world, const Layer& a, const Layer& b) {
  for (int x = 0; x < world.Columns; ++x) {
    if (!std::equal(a[x].begin(), a[x].begin() + world.Rows, b[x].begin())) return false;
  }
  return true;
}

std::size_t WorldSnapshot::Bytes() const {
  return sizeof(WorldSnapshot) + current.Bytes() + (next ? next->Bytes() : 0) + (beginning ? beginning->Bytes() : 0);
}

WorldSnapshot TakeSnapshot(const World& world, WithBeginning withBeginning) {
  WorldSnapshot snapshot;
  snapshot.current = PackedLayer::Pack(world, world.CurrentWorld);
  if (!SameActiveRegion(world, world.CurrentWorld, world.NextWorld)) {
    snapshot.next = PackedLayer::Pack(world, world.NextWorld);
  }
  if (withBeginning == WithBeginning::Yes) snapshot.beginning = PackedLayer::Pack(world, world.BeginningWorld);
  snapshot.columns = world.Columns;
  snapshot.rows = world.Rows;
  snapshot.iterations = world.Iterations;
  snapshot.population = world.Population;
  snapshot.tailLength = world.TailLength;
  snapshot.previousTailLength = world.PreviousTailLength;
  snapshot.rule = world.ConwayRules.rule;
  return snapshot;
}

void RestoreSnapshot(const WorldSnapshot& snapshot, World& world) {
  world.SetGridSize(snapshot.columns, snapshot.rows);
  snapshot.current.Unpack(world, world.CurrentWorld);
  (snapshot.next ? *snapshot.next : snapshot.current).Unpack(world, world.NextWorld);
  if (snapshot.beginning) snapshot.beginning->Unpack(world, world.BeginningWorld);
  world.Iterations = snapshot.iterations;
  world.Population = snapshot.population;
  world.TailLength = snapshot.tailLength;
  world.PreviousTailLength = snapshot.previousTailLength;
  world.ConwayRules.rule = snapshot.rule;
}

}  // namespace life
