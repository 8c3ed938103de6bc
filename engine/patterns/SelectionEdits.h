#pragma once
// What can be done to the cells of a selected rectangle of the world. Every
// edit writes NextWorld as well as CurrentWorld in the cells it sets, so an
// emptied cell is simply dead (no fade begins there from what it held) and a
// moved fading cell fades on from where it was. Population is recounted.
// Pure C++.

#include <string>
#include <vector>

#include "engine/patterns/GridRect.h"
#include "engine/patterns/PatternTransform.h"
#include "engine/universe/RandomSource.h"
#include "engine/wraparound/World.h"

namespace life {

// The rectangle's cells as rows, top first, its full size: 'O' live, '.'
// dead or fading, and under a Generations rule (or in a world of history)
// the other states as CellSpelling.h spells them.
std::vector<std::string> SelectedRows(const World& world, const GridRect& rect);

// Every cell inside, or every cell outside, becomes dead.
void ClearInside(World& world, const GridRect& rect);
void ClearOutside(World& world, const GridRect& rect);

// Each cell inside becomes alive with probability percent / 100 (clamped to
// 0 .. 100), dead otherwise.
void FillRandom(World& world, const GridRect& rect, int percent, RandomSource& random);

// Turns the rectangle's contents, fading cells included, within it. A flip or
// half turn fits exactly. A quarter turn of a rectangle that is not square
// turns about its centre: what then falls outside is lost and what it no
// longer covers becomes dead.
void TurnInside(World& world, const GridRect& rect, const Orientation& orientation);

}  // namespace life
