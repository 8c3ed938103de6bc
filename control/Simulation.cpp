#include "control/Simulation.h"

#include <algorithm>
#include <chrono>

#include "engine/Creatures.h"
#include "engine/Generation.h"

namespace life {

Simulation::Simulation(World& world, SimulationView& view, RandomSource& random)
    : world_(world), view_(view), random_(random) {}

void Simulation::Run() {
  if (closed_) return;
  view_.ShowTailControls(false);
  Resume();
}

void Simulation::Resume() {
  if (closed_) return;
  stopRequested_ = false;
  RunLoop();
}

void Simulation::Step() {
  if (closed_) return;
  view_.ShowTailControls(true);
  stopRequested_ = true;
  StepOnce();
  if (!loopActive_) view_.PresentNow();
}

void Simulation::Stop() {
  if (closed_) return;
  view_.ShowTailControls(true);
  stopRequested_ = true;
}

void Simulation::SetSpeed(int delayMilliseconds) { stepDelay_ = std::clamp(delayMilliseconds, 0, 100); }

void Simulation::ChangeTail(int newTail) {
  if (closed_) return;
  stopRequested_ = true;
  ChangeTailLength(world_, newTail);
  // Fading cells keep their old colours on screen until something repaints them.
  view_.ShowPopulation(world_.Population);
}

void Simulation::Reset(ResetKind kind) {
  if (closed_) return;
  ResetWorld(world_, kind, random_);
  ShowCounters();
  view_.DrawWorld();
}

void Simulation::Place(int x, int y, int creatureIndex) {
  if (closed_) return;
  PlaceCreature(world_, x, y, creatureIndex);
  ShowPlacement();
}

void Simulation::Press(int x, int y, int creatureIndex) {
  if (closed_) return;
  PlaceCreature(world_, x, y, creatureIndex);
  // Begun before the event pump, so a release it dispatches ends the stroke.
  if (creatureIndex == kDot) {
    stroke_.Start(world_, x, y);
  } else {
    stroke_.Finish();
  }
  ShowPlacement();
}

void Simulation::DragTo(int x, int y) {
  if (closed_ || !stroke_.ExtendTo(world_, x, y)) return;
  view_.ShowPopulation(world_.Population);
  view_.DrawWorld();
}

void Simulation::ShowPlacement() {
  view_.ShowPopulation(world_.Population);
  view_.DrawWorld();
  view_.ProcessEvents();
}

void Simulation::PlacePattern(int x, int y, std::span<const std::string_view> rows) {
  if (closed_) return;
  life::PlacePattern(world_, x, y, rows);
  view_.ShowPopulation(world_.Population);
  view_.DrawWorld();
  view_.ProcessEvents();
}

void Simulation::WorldEdited() {
  if (closed_) return;
  world_.Population = world_.CountLiveCells();
  view_.ShowPopulation(world_.Population);
  view_.DrawWorld();
}

void Simulation::Close() {
  closed_ = true;
  stopRequested_ = true;
}

void Simulation::StepOnce() {
  if (closed_) return;
  CaptureInitialWorldAtStart();
  // The counter wraps like a 32-bit integer instead of overflowing.
  world_.Iterations = static_cast<int>(static_cast<unsigned>(world_.Iterations) + 1u);
  ComputeNextGeneration(world_);
  view_.DrawChanges();
  CommitGeneration(world_);
  ShowCounters();
  Pause();
}

void Simulation::RunLoop() {
  if (loopActive_ || closed_) return;
  loopActive_ = true;
  CaptureInitialWorldAtStart();
  while (!stopRequested_ && !closed_) {
    StepOnce();
    view_.ProcessEvents();
  }
  loopActive_ = false;
  if (!closed_) view_.PresentNow();
}

void Simulation::CaptureInitialWorldAtStart() {
  if (world_.Iterations == 0) CopyActiveRegion(world_, world_.CurrentWorld, world_.BeginningWorld);
}

void Simulation::ShowCounters() {
  view_.ShowIterations(world_.Iterations);
  view_.ShowPopulation(world_.Population);
}

void Simulation::Pause() const {
  // A zero pause gives up the rest of the time slice only.
  if (stepDelay_ > 0) {
    sleeper_->Sleep(std::chrono::milliseconds(stepDelay_));
  } else {
    sleeper_->Yield();
  }
}

}  // namespace life
