#include "engine/Generation.h"

namespace life {

int CountNeighbours(const World& world, int x, int y) {
  const int alive = world.AliveValue();
  int count = 0;
  for (int nx = x - 1; nx <= x + 1; ++nx) {
    for (int ny = y - 1; ny <= y + 1; ++ny) {
      if (nx == x && ny == y) continue;
      if (world.CurrentWorld[world.WrapColumn(nx)][world.WrapRow(ny)] == alive) ++count;
    }
  }
  return count;
}

void ComputeNextGeneration(World& world) {
  const int alive = world.AliveValue();
  int population = 0;
  for (int x = 0; x < world.Columns; ++x) {
    for (int y = 0; y < world.Rows; ++y) {
      const std::int32_t next = NextCellValue(world.CurrentWorld[x][y], world.NextWorld[x][y],
                                              CountNeighbours(world, x, y), world);
      world.NextWorld[x][y] = next;
      if (next == alive) ++population;
    }
  }
  world.Population = population;
}

void CommitGeneration(World& world) { CopyActiveRegion(world, world.NextWorld, world.CurrentWorld); }

}  // namespace life
