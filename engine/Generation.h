#pragma once
// The generation rule: Conway's (B3/S23) or HighLife (B36/S23), with dying
// cells fading from TailLength down to 0 one step per generation.

#include "engine/World.h"

namespace life {

// Live cells (value AliveValue()) among the eight wrapped neighbours in CurrentWorld.
int CountNeighbours(const World& world, int x, int y);

// Writes the next generation into NextWorld from CurrentWorld and NextWorld's
// own previous values (the fade continues from NextWorld). Leaves Population
// equal to the live cells of the new generation.
void ComputeNextGeneration(World& world);

// Copies NextWorld into CurrentWorld over the active region.
void CommitGeneration(World& world);

// The rule for one cell: c its CurrentWorld value, n its NextWorld value,
// neighbours its live-neighbour count.
inline std::int32_t NextCellValue(std::int32_t c, std::int32_t n, int neighbours, const World& world) {
  const std::int32_t alive = world.AliveValue();
  const bool born = neighbours == 3 || (!world.ConwayRules && neighbours == 6);
  // "Subtract one, not below 0"; written so that the most negative value cannot overflow.
  const std::int32_t faded = n > 0 ? n - 1 : 0;
  if (!world.ConwayRules || c < alive) n = born ? alive : faded;
  if (c == alive) n = (neighbours == 2 || neighbours == 3) ? alive : world.TailLength;
  return n;
}

}  // namespace life
