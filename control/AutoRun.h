#pragma once
// The self-running show: each timer tick picks a tail length and one of eight
// scenes, builds the scene's world and runs it until the next tick.

#include <array>

#include "control/Simulation.h"

namespace life {

inline constexpr std::array<int, 6> kAutoRunTailChoices{0, 20, 40, 60, 80, 100};
inline constexpr int kAutoRunFirstInterval = 10;  // ms, until the first scene sets its own
inline constexpr int kAutoRunSceneCount = 8;

class AutoRun {
 public:
  explicit AutoRun(Simulation& simulation);

  // One tick. Arriving while a run loop is active, it sets up its scene and
  // lets that loop go on, so the show never nests loops.
  void Tick();

 private:
  void ChooseTailLength();
  void BuildScene(int scene);
  // Places `count` creatures of one kind at random cells, one at a time.
  void Scatter(int creatureIndex, int count);
  int RandomBelow(int n) { return simulation_.Random().RandomBelow(n); }

  Simulation& simulation_;
  World& world_;
};

}  // namespace life
