#pragma once
// The creature catalogue: twelve fixed patterns and four drawing tools that a
// left click (or an auto-run scene) stamps into CurrentWorld.

#include <span>
#include <string_view>

#include "engine/wraparound/World.h"

namespace life {

inline constexpr int kCreatureCount = 16;

// Catalogue indexes used by name elsewhere (auto-run scenes).
enum CreatureId : int {
  kNwGlider = 0,
  kSwGlider = 1,
  kSeGlider = 2,
  kNeGlider = 3,
  kRabbits = 4,
  kChemist = 5,
  kRPentomino = 6,
  kPeriod6Star = 7,
  kBlinkerShip = 8,
  kPulsarPufferTrain = 9,
  kSpacefiller187 = 10,
  kHighLifeReplicator = 11,
  kDot = 12,
  kHorizontalLine = 13,
  kVerticalLine = 14,
  kCrossedLines = 15,
};

struct Creature {
  std::string_view Name;
  // Rows of the pattern, top first: 'O' live, '.' dead. Empty for the tools.
  std::span<const std::string_view> Pattern;
};

// All sixteen entries in list order.
std::span<const Creature> CreatureCatalogue();

// Stamps entry `index` with its top-left corner at column x, row y.
// Patterns write their whole rectangle (dead cells clear) and wrap around the
// grid; an anchor outside the active grid or an index outside the catalogue
// places nothing. Only CurrentWorld changes; Population is recounted.
void PlaceCreature(World& world, int x, int y, int index);

// Stamps rows of cells (spelled as CellSpelling.h says: 'O' live, '.' dead,
// and the states of patterns with more) with their top-left corner at
// (x, y), wrapping and clearing like the catalogue's patterns. An anchor
// outside the active grid places nothing. Population is recounted.
void PlacePattern(World& world, int x, int y, std::span<const std::string_view> rows);

// Kills every cell of CurrentWorld and stamps the rows centred on the grid.
void CentrePattern(World& world, std::span<const std::string_view> rows);
// The same into any layer of the world; Population is recounted only for CurrentWorld.
void CentrePattern(World& world, Layer& layer, std::span<const std::string_view> rows);

// A pattern opened as the world starts afresh: all three layers hold the rows
// centred on a dead world, and Iterations is 0.
void StartFromPattern(World& world, std::span<const std::string_view> rows);

}  // namespace life
