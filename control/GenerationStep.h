#pragma once
// The world's part of one generation, shared by the simulation's step and by
// the history replaying generations it did not keep.

#include "engine/World.h"

namespace life {

// At iteration 0 the current world becomes the initial world.
void CaptureInitialWorldAtStart(World& world);

// Captures the initial world at iteration 0, counts the generation (wrapping
// like a 32-bit integer) and computes NextWorld. Committing follows.
void BeginGeneration(World& world);

// BeginGeneration and the commit, with nothing painted.
void RunGenerationUnseen(World& world);

}  // namespace life
