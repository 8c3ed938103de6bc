// The baseline build of the generation pass (this file keeps the build's own
// flags), the list of builds the processor runs, and the choice among them.

#include "engine/Generation.h"

#include <vector>

#include "engine/GenerationKernel.h"
#include "engine/GenerationKernels.h"

namespace life {

void AdvanceGenerationBaseline(World& world) { AdvanceGenerationUnderWorldRule(world); }

std::span<const GenerationKernel> AvailableGenerationKernels() {
  static const std::vector<GenerationKernel> kernels = [] {
    std::vector<GenerationKernel> list = {{"baseline", AdvanceGenerationBaseline}};
#if defined(LIFEVIEWER_AVX2_KERNEL)
    // The check covers the system's support too (saving the wide registers).
    // The explicit init lets it run before the static constructors would.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) {
      list.push_back({"avx2", AdvanceGenerationAvx2});
    }
#endif
    return list;
  }();
  return kernels;
}

// Chosen on first use, then one indirect call per generation.
const GenerationKernel& DispatchedGenerationKernel() {
  static const GenerationKernel& chosen = AvailableGenerationKernels().back();
  return chosen;
}

void AdvanceGenerationPlain(World& world) {
  const std::int32_t alive = world.AliveValue();
  const Rule& rule = world.ConwayRules.rule;
  const bool conway = rule == kConwayRule;
  int population = 0;
  for (int x = 0; x < world.Columns; ++x) {
    for (int y = 0; y < world.Rows; ++y) {
      const std::int32_t c = world.CurrentWorld[x][y];
      std::int32_t n = world.NextWorld[x][y];
      const int neighbours = CountNeighbours(world, x, y);
      // Conway's rule leaves cells at or above AliveValue to the survival test.
      if (!conway || c < alive) n = rule.Births(neighbours) ? alive : (n > 0 ? n - 1 : 0);
      if (c == alive) n = rule.Survives(neighbours) ? alive : world.TailLength;
      world.NextWorld[x][y] = n;
      if (n == alive) ++population;
    }
  }
  world.Population = population;
  CopyActiveRegion(world, world.NextWorld, world.CurrentWorld);
}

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

void AdvanceGeneration(World& world) { DispatchedGenerationKernel().advance(world); }

}  // namespace life
