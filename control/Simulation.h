#pragma once
// Drives the world: one generation with its bookkeeping, the run loop that
// repeats it between event dispatches, and the commands of the panel.
// Single-threaded: handlers dispatched by the loop's event pump change the
// state directly and the loop sees it at the top of its next cycle.

#include <span>
#include <string_view>

#include "control/DotStroke.h"
#include "control/SimulationView.h"
#include "control/Sleeper.h"
#include "engine/RandomSource.h"
#include "engine/Resets.h"
#include "engine/World.h"

namespace life {

class Simulation {
 public:
  Simulation(World& world, SimulationView& view, RandomSource& random);

  // Panel and menu commands.
  void Run();
  // Clears the stop request and runs, leaving the tail controls as they are.
  void Resume();
  void Step();
  void Stop();
  void SetSpeed(int delayMilliseconds);
  void ChangeTail(int newTail);
  void Reset(ResetKind kind);
  void Place(int x, int y, int creatureIndex);
  // The user's left press on cell (x, y) places the chosen creature; with the
  // single-cell tool it also begins a stroke that dragging draws on.
  void Press(int x, int y, int creatureIndex);
  void DragTo(int x, int y);
  void Release() { stroke_.Finish(); }
  // Places rows of 'O' and '.' (a pasted pattern) as Place does a creature.
  void PlacePattern(int x, int y, std::span<const std::string_view> rows);
  // After a file was read into a layer: redraw and recount.
  void WorldEdited();
  // Ends every loop and pump for good; nothing is drawn afterwards.
  void Close();

  // One generation: capture the initial world at iteration 0, compute, paint
  // the changes, commit, show the counters, pause.
  void StepOnce();
  // Repeats StepOnce until a stop is requested. There is only ever one
  // active loop: entered while one runs, it returns at once and the active
  // loop goes on.
  void RunLoop();

  bool StopRequested() const { return stopRequested_; }
  void RequestStop() { stopRequested_ = true; }
  bool Running() const { return loopActive_; }
  bool Closed() const { return closed_; }
  int StepDelay() const { return stepDelay_; }
  // Spends the pauses with `sleeper` instead of the thread's own sleep.
  void UseSleeper(Sleeper& sleeper) { sleeper_ = &sleeper; }

  World& GetWorld() { return world_; }
  RandomSource& Random() { return random_; }
  SimulationView& View() { return view_; }

 private:
  void CaptureInitialWorldAtStart();
  void ShowCounters();
  void ShowPlacement();
  void Pause() const;

  World& world_;
  SimulationView& view_;
  RandomSource& random_;
  bool stopRequested_ = false;
  bool loopActive_ = false;
  bool closed_ = false;
  int stepDelay_ = 0;
  DotStroke stroke_;
  ThreadSleeper threadSleeper_;
  Sleeper* sleeper_ = &threadSleeper_;
};

}  // namespace life
