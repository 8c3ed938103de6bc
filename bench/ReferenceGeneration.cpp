#include "bench/ReferenceGeneration.h"

#include <cstdint>

namespace {

int ReferenceCountNeighbours(const life::World& world, int x, int y) {
  int count = 0;
  for (int nx = x - 1; nx <= x + 1; ++nx) {
    for (int ny = y - 1; ny <= y + 1; ++ny) {
      if (nx == x && ny == y) continue;
      if (world.CurrentWorld[world.WrapColumn(nx)][world.WrapRow(ny)] == world.AliveValue()) ++count;
    }
  }
  return count;
}

// Subtract one, not below 0; tested before subtracting so the most negative
// value cannot overflow.
std::int32_t FadedOneStep(std::int32_t n) { return n > 0 ? n - 1 : 0; }

}  // namespace

void ReferenceComputeNextGeneration(life::World& world) {
  const std::int32_t alive = world.AliveValue();
  const life::Rule& rule = world.ConwayRules.rule;
  const bool conway = rule == life::kConwayRule;
  int population = 0;
  int births = 0;
  int deaths = 0;
  for (int x = 0; x < world.Columns; ++x) {
    for (int y = 0; y < world.Rows; ++y) {
      const std::int32_t c = world.CurrentWorld[x][y];
      std::int32_t n = world.NextWorld[x][y];
      const int neighbours = ReferenceCountNeighbours(world, x, y);

      // Step 1: birth or fade. Conway's rule (B3/S23) skips cells at or
      // above AliveValue; every other rule, HighLife included, visits all.
      if (!conway || c < alive) n = rule.Births(neighbours) ? alive : FadedOneStep(n);
      // Step 2: survival, overriding step 1 for a live cell.
      if (c == alive) n = rule.Survives(neighbours) ? alive : world.TailLength;

      world.NextWorld[x][y] = n;
      if (n == alive) ++population;
      if (c != alive && n == alive) ++births;
      if (c == alive && n != alive) ++deaths;
    }
  }
  world.Population = population;
  world.Births = births;
  world.Deaths = deaths;
}

void ReferenceAdvanceGeneration(life::World& world) {
  ReferenceComputeNextGeneration(world);
  life::CopyActiveRegion(world, world.NextWorld, world.CurrentWorld);
}
