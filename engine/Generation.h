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

}  // namespace life
