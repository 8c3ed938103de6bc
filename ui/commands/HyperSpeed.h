#pragma once
// Hyper speed: the pattern moves onto the hashed plane, which runs in steps
// of 2^k generations, k raised and lowered by two keys. While a step runs,
// its poll lets the window's events through about thirty times a second,
// so Stop, Step and edits are taken at once (an edit ends the step where
// it has got to, and is made after it). When the run stops
// on a pattern of at most kMostTailedCells live cells, the plane with the
// tail comes back showing that generation exactly: the last generations
// (the tail's length) are stepped there from the pattern kept that many
// generations before the step's end, brought forward when a step ended
// part way; after an edit since, the tail starts afresh from the cells. A larger pattern stays on the hashed
// plane, live cells only, and a caption over the view says so.

#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

#include <QByteArray>

#include "control/ShownUniverse.h"
#include "control/Simulation.h"
#include "engine/hashlife/HashedPlaneUniverse.h"
#include "ui/commands/UniverseCommands.h"
#include "ui/commands/WindowParts.h"

class QAction;

namespace life {

// 1234567 as "1,234,567": the counters at hyper speed.
QString GroupedDigits(std::uint64_t value);

class HyperSpeed : public QObject {
  Q_OBJECT

 public:
  static constexpr std::uint64_t kMostTailedCells = 1'000'000;
  static constexpr int kLargestExponent = 62;
  static constexpr int kStartExponent = 10;

  // Adds the commands to the right-click menu; `run` starts Run as the
  // window does (from the event loop when a menu chose it).
  HyperSpeed(WindowParts& parts, UniverseCommands& universes, std::function<void()> run);

  QAction* StartCommand() const { return start_; }
  QAction* BiggerStepsCommand() const { return bigger_; }
  QAction* SmallerStepsCommand() const { return smaller_; }

  // Runs at hyper speed, moving the pattern onto the hashed plane first.
  void Start();
  void BiggerSteps();
  void SmallerSteps();
  int Exponent() const { return exponent_; }
  // The hashed plane is the universe shown.
  bool Shown() const;
  HashedPlaneUniverse* Hashed() const;
  // Moves the cells shown onto the hashed plane, generation kept; false
  // (with the reason said) when its rule cannot run there.
  bool MoveOntoHashedPlane();
  // Why the rule shown cannot run on the hashed plane, and that it is
  // stepped instead; empty when it can.
  QString Refusal() const;
  // A run or jump ended: the tail where it can be shown.
  void RunEnded();
  // A step has ended: one the hashed plane could not make (the pattern
  // too far out, or its memory spent) stops the run, and the caption says why.
  void StepEnded();
  // Another universe is shown (a switch, or Undo or Redo of one): the hashed
  // plane steps 2^k generations again with its caption, any other one a
  // generation at a time without it.
  void Follow();
  // While set, each poll of a step reports the share done here and asks it
  // whether to go on (Go to Generation's progress and Cancel).
  void SetJumpWatch(std::function<bool(double done)> watch) { jumpWatch_ = std::move(watch); }
  // The tail's length that comes back when a run stops (the slider's
  // while the plane with the tail is shown).
  int TailLength() const;
  // What the caption over the view says, empty when hidden.
  QString Caption() const;

  // Macrocell files and the hashed plane: whether `bytes` should open there
  // (a tree of more cells than kMostTailedCells, or while it is shown);
  // opening it there as its tree; saving the hashed plane's pattern.
  bool OpensHere(const QByteArray& bytes) const;
  void OpenMacrocell(const QString& path, const QByteArray& bytes);
  void Save(const QString& path, bool beginning);

 private:
  void UseExponent(int exponent);
  bool Poll(double done);
  void ShowCaption();
  void TailChosen(int length);
  struct TailStart {
    hashlife::KeptPattern pattern;
    bool edited = false;
  };
  TailStart FindTailStart(int tail);
  TailStart TailStartFrom(const hashlife::KeptPattern& before, int tail);
  // Shows another plane with the view where the user left it.
  void Show(ShownUniverse plane);

  WindowParts& parts_;
  Simulation& simulation_;
  UniverseCommands& universes_;
  std::function<void()> run_;
  QAction* start_;
  QAction* bigger_;
  QAction* smaller_;
  QLabel* caption_;
  int exponent_ = kStartExponent;
  int tail_ = 0;  // the tail's length when hyper speed began
  QElapsedTimer sincePump_;
  std::uint64_t stepSeen_ = 0;
  int stopsAtStep_ = 0;
  QString stepProblem_;  // why the latest step was not made, shown in the caption
  std::function<bool(double)> jumpWatch_;
};

}  // namespace life
