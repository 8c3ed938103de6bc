#include "control/WorldSnapshot.h"

#include <algorithm>

namespace life {

bool SameActiveRegion(const World& world, const Layer& a, const Layer& b) {
  if (a.IsWide() || b.IsWide()) {
    for (int x = 0; x < world.Columns; ++x) {
      for (int y = 0; y < world.Rows; ++y) {
        if (a[x][y] != b[x][y]) return false;
      }
    }
    return true;
  }
  for (int x = 0; x < world.Columns; ++x) {
    const std::uint8_t* column = a.NarrowCells() + a.IndexOf(x, 0);
    if (!std::equal(column, column + world.Rows, b.NarrowCells() + b.IndexOf(x, 0))) return false;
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
