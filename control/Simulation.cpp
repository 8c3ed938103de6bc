#include "control/Simulation.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>

#include "engine/patterns/Creatures.h"
#include "engine/universe/AreaCut.h"
#include "engine/wraparound/WorldResize.h"

namespace life {

namespace {

// The counters the panel and the record keep: the generation wraps as a
// 32-bit counter does, the population stops at the largest they hold.
int GenerationCounter(std::uint64_t generation) {
  return static_cast<int>(static_cast<std::uint32_t>(generation));
}
int Counted(std::uint64_t count) { return static_cast<int>(std::min<std::uint64_t>(count, INT_MAX)); }

}  // namespace

Simulation::Simulation(World& world, SimulationView& view, RandomSource& random)
    : world_(world), view_(view), random_(random), worldUniverse_(world), worldHistory_(world) {}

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
  ++stops_;
}

void Simulation::SetSpeed(int delayMilliseconds) { stepDelay_ = std::clamp(delayMilliseconds, 0, 100); }

void Simulation::ChangeTail(int newTail) {
  if (closed_) return;
  // A Generations rule's dying states are its tail: the slider has no say.
  if (universe_->CurrentRule().IsGenerations()) {
    view_.ShowTailLength(universe_->TailLength());
    return;
  }
  stopRequested_ = true;
  if (!tailEditOpen_) BeginEdit();
  tailEditOpen_ = true;
  universe_->ChangeTailLength(newTail);
  // Fading cells keep their old colours on screen until something repaints them.
  view_.ShowPopulation(Counted(universe_->Population()));
}

void Simulation::Reset(ResetKind kind, const PlaneBox& area) {
  if (closed_) return;
  BeginEdit();
  universe_->Reset(kind, AboutMiddle(area, kLargestRandomSide), random_);
  ShowCounters();
  view_.DrawWorld();
}

void Simulation::ResizeWorld(int columns, int rows) {
  if (closed_) return;
  columns = std::clamp(columns, 1, kMaxColumns);
  rows = std::clamp(rows, 1, kMaxRows);
  if (columns == world_.Columns && rows == world_.Rows) return;
  BeginEdit();
  if (ResizeCentred(world_, columns, rows)) world_.Iterations = 0;
  ShowCounters();
  view_.DrawWorld();
}

void Simulation::Place(std::int64_t x, std::int64_t y, int creatureIndex, const PlaneBox& reach) {
  if (closed_) return;
  BeginEdit();
  universe_->PlaceCreature(x, y, creatureIndex, AboutCell(reach, x, y, DotStroke::kLongestLine));
  ShowPlacement();
}

void Simulation::Press(std::int64_t x, std::int64_t y, int creatureIndex, const PlaneBox& reach) {
  if (closed_) return;
  BeginEdit();
  universe_->PlaceCreature(x, y, creatureIndex, AboutCell(reach, x, y, DotStroke::kLongestLine));
  // Begun before the event pump, so a release it dispatches ends the stroke.
  if (creatureIndex == kDot) {
    stroke_.Start(*universe_, x, y);
  } else {
    stroke_.Finish();
  }
  ShowPlacement();
}

void Simulation::DragTo(int x, int y, const StrokeFrame& frame) {
  if (closed_ || !stroke_.ExtendTo(*universe_, x, y, frame)) return;
  StrokeDrawn();
}

void Simulation::DrawTo(std::int64_t x, std::int64_t y) {
  if (closed_ || !stroke_.ExtendToCell(*universe_, x, y)) return;
  StrokeDrawn();
}

// The stroke is part of the press's edit; generations run since then can
// no longer be stepped back through.
void Simulation::StrokeDrawn() {
  history_->EndRun();
  ShowHistoryAvailable();
  view_.ShowPopulation(Counted(universe_->Population()));
  view_.DrawWorld();
}

void Simulation::ShowPlacement() {
  view_.ShowPopulation(Counted(universe_->Population()));
  view_.DrawWorld();
  view_.ProcessEvents();
}

void Simulation::PlacePattern(std::int64_t x, std::int64_t y, std::span<const std::string_view> rows) {
  if (closed_) return;
  BeginEdit();
  universe_->Stamp(x, y, rows);
  ShowPlacement();
}

std::string Simulation::SetRule(const Rule& rule) {
  if (closed_) return {};
  std::string problem = universe_->RuleProblem(rule);
  if (problem.empty() && universe_->CurrentRule() != rule) {
    BeginEdit();
    const int tail = universe_->TailLength();
    universe_->SetRule(rule);
    // A Generations rule's dying states are its tail.
    if (universe_->TailLength() != tail) {
      view_.ShowTailLength(universe_->TailLength());
      view_.ShowPopulation(Counted(universe_->Population()));
    }
  }
  // Every change of rule the user makes passes here, so the panel shows it.
  view_.ShowRule(universe_->CurrentRule());
  return problem;
}

void Simulation::BeginEdit() {
  if (closed_) return;
  tailEditOpen_ = false;
  if (editGroupDepth_ == 0) {
    history_->RecordEdit();
    redoSwitches_.clear();
  } else {
    history_->EndRun();
  }
  ShowHistoryAvailable();
}

Simulation::EditGroup Simulation::GroupEdits() {
  BeginEdit();
  ++editGroupDepth_;
  return EditGroup(*this);
}

Simulation::EditGroup::~EditGroup() {
  --simulation_.editGroupDepth_;
  simulation_.tailEditOpen_ = false;
}

void Simulation::WorldEdited() {
  if (closed_) return;
  // A change made without BeginEdit still ends the recorded run.
  history_->EndRun();
  ShowHistoryAvailable();
  universe_->CellsChanged();
  ShowCounters();
  view_.DrawWorld();
}

void Simulation::Close() {
  closed_ = true;
  stopRequested_ = true;
}

void Simulation::Undo() {
  if (closed_) return;
  if (CanUndoSwitch()) {
    Stop();
    return UndoSwitch();
  }
  if (!history_->CanUndo()) return;
  Stop();
  history_->Undo();
  ShowRestoredWorld();
}

// A switch made at the universe's present depth comes before any redo of
// its own left from before the switch (which the switch set aside).
void Simulation::Redo() {
  if (closed_) return;
  if (CanRedoSwitch()) {
    Stop();
    return RedoSwitch();
  }
  if (!history_->CanRedo()) return;
  Stop();
  history_->Redo();
  ShowRestoredWorld();
}

bool Simulation::CanUndoSwitch() const {
  return !undoSwitches_.empty() && undoSwitches_.back().depth == history_->UndoDepth();
}

bool Simulation::CanRedoSwitch() const {
  return !redoSwitches_.empty() && redoSwitches_.back().depth == history_->UndoDepth();
}

ShownUniverse Simulation::Exchange(ShownUniverse next) {
  stroke_.Finish();
  // A switch ends the run as an edit does: what a universe put away keeps for Undo is its edits alone.
  history_->EndRun();
  ShownUniverse shown = std::move(other_);
  other_ = std::move(next);
  universe_ = other_.universe ? other_.universe.get() : &worldUniverse_;
  // Steps of many generations belong to the universe that took them.
  stepGenerations_ = 1;
  universe_->CountChanges(countChanges_);
  UseHistory(other_.history ? *other_.history : static_cast<UniverseHistory&>(worldHistory_));
  view_.ShowUniverseSwitched();
  return shown;
}

void Simulation::SwitchTo(ShownUniverse other) {
  if (closed_) return;
  Stop();
  redoSwitches_.clear();
  const int depth = other.history->UndoDepth();
  undoSwitches_.push_back({Exchange(std::move(other)), depth, false});
  if (undoSwitches_.size() > kMostKeptSwitches) undoSwitches_.erase(undoSwitches_.begin());
  ShowRestoredWorld();
}

void Simulation::SwitchToWorld(const std::function<void(Universe& world, const Universe& left)>& bring) {
  if (closed_ || !other_.universe) return;
  Stop();
  redoSwitches_.clear();
  worldHistory_.RecordEdit();
  ShownUniverse left = Exchange({});
  bring(worldUniverse_, *left.universe);
  worldHistory_.EndRun();
  worldUniverse_.CellsChanged();
  undoSwitches_.push_back({std::move(left), worldHistory_.UndoDepth(), true});
  if (undoSwitches_.size() > kMostKeptSwitches) undoSwitches_.erase(undoSwitches_.begin());
  ShowRestoredWorld();
}

void Simulation::UndoSwitch() {
  KeptSwitch kept = std::move(undoSwitches_.back());
  undoSwitches_.pop_back();
  // The world as it was before the cells came over.
  if (kept.worldEdited) history_->Undo();
  ShownUniverse shown = Exchange(std::move(kept.away));
  redoSwitches_.push_back({std::move(shown), history_->UndoDepth(), kept.worldEdited});
  ShowRestoredWorld();
}

void Simulation::RedoSwitch() {
  KeptSwitch kept = std::move(redoSwitches_.back());
  redoSwitches_.pop_back();
  ShownUniverse shown = Exchange(std::move(kept.away));
  if (kept.worldEdited) history_->Redo();
  undoSwitches_.push_back({std::move(shown), history_->UndoDepth(), kept.worldEdited});
  ShowRestoredWorld();
}

void Simulation::StepBack() { StepBack(1); }

void Simulation::StepBack(int generations) {
  if (closed_ || generations < 1 || generations > history_->StepBackDepth()) return;
  Stop();
  history_->StepBack(generations);
  ShowRestoredWorld();
}

void Simulation::RunUnseen(int generations) {
  for (int i = 0; i < generations && !closed_; ++i) {
    tailEditOpen_ = false;
    AdvanceOneGeneration();
    RecordGeneration();
    if (generationListener_) generationListener_();
  }
}

void Simulation::JumpUnseen(std::uint64_t generations) {
  if (closed_ || generations == 0) return;
  tailEditOpen_ = false;
  history_->BeforeGeneration();
  universe_->Step(generations);
  RecordGeneration();
  if (generationListener_) generationListener_();
}

void Simulation::ShowJumpEnd() {
  if (closed_) return;
  ShowCounters();
  ShowHistoryAvailable();
  view_.DrawWorld();
}

void Simulation::ForgetHistory() {
  history_->Clear();
  undoSwitches_.clear();
  redoSwitches_.clear();
  ShowHistoryAvailable();
}

void Simulation::StepOnce() {
  if (closed_) return;
  tailEditOpen_ = false;
  history_->BeforeGeneration();
  universe_->Step(stepGenerations_);
  RecordGeneration();
  view_.DrawChanges();
  ShowCounters();
  ShowHistoryAvailable();
  if (generationListener_) generationListener_();
  Pause();
}

void Simulation::RunLoop() {
  if (loopActive_ || closed_) return;
  loopActive_ = true;
  ++runsBegun_;
  universe_->CaptureBeginning();
  while (!stopRequested_ && !closed_) {
    StepOnce();
    view_.ProcessEvents();
  }
  loopActive_ = false;
  if (!closed_) view_.PresentNow();
}

void Simulation::AdvanceOneGeneration() {
  history_->BeforeGeneration();
  universe_->Step(1);
}

void Simulation::RecordGeneration() {
  const int generation = GenerationCounter(universe_->Generation());
  const int population = Counted(universe_->Population());
  if (const std::optional<GenerationChanges> changes = universe_->LatestChanges()) {
    record_.Add({generation, population, Counted(changes->births), Counted(changes->deaths)});
  } else {
    record_.Add({generation, population, GenerationCounts::kNotCounted, GenerationCounts::kNotCounted});
  }
}

// Every change of the counter passes here: what was recorded beyond the
// generation the universe went back to is no longer its past.
void Simulation::ShowCounters() {
  const int generation = GenerationCounter(universe_->Generation());
  record_.DropAfter(generation);
  view_.ShowIterations(generation);
  view_.ShowPopulation(Counted(universe_->Population()));
}

void Simulation::ShowRestoredWorld() {
  view_.ShowTailLength(universe_->TailLength());
  view_.ShowRule(universe_->CurrentRule());
  ShowCounters();
  view_.DrawWorld();
  ShowHistoryAvailable();
}

// Only changes reach the window: this runs after every generation.
void Simulation::ShowHistoryAvailable() {
  if (closed_) return;
  const Available now{history_->CanUndo() || CanUndoSwitch(), history_->CanRedo() || CanRedoSwitch(),
                      history_->CanStepBack()};
  if (shownAvailable_ == now) return;
  shownAvailable_ = now;
  view_.ShowHistoryAvailable(now.undo, now.redo, now.stepBack);
}

int Simulation::Iterations() const { return GenerationCounter(universe_->Generation()); }

void Simulation::CountBirthsAndDeaths(bool count) {
  countChanges_ = count;
  universe_->CountChanges(count);
}

void Simulation::ShowUniverse(ShownUniverse other) {
  stroke_.Finish();
  other_ = std::move(other);
  universe_ = other_.universe.get();
  stepGenerations_ = 1;
  universe_->CountChanges(countChanges_);
  UseHistory(*other_.history);
}

ShownUniverse Simulation::ShowWorld() {
  stroke_.Finish();
  universe_ = &worldUniverse_;
  stepGenerations_ = 1;
  universe_->CountChanges(countChanges_);
  UseHistory(worldHistory_);
  return std::exchange(other_, {});
}

// The world's history waits while another universe is shown, so Undo
// after coming back reaches past the visit.
void Simulation::UseHistory(UniverseHistory& history) {
  history_ = &history;
  shownAvailable_.reset();
  ShowHistoryAvailable();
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
