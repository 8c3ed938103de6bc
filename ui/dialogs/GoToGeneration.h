#pragma once
// Go to a generation: asks for a number (or +N / -N from the current one),
// then runs there without painting each generation, in slices between
// which the window stays responsive, with a progress bar and Cancel when
// the jump takes a while. On the unbounded plane a jump of more than
// kFarJump generations goes at hyper speed instead, in steps of powers of
// two, up to generation 2^62, unless hyper speed cannot run the rule (a
// Generations rule's dying states): then the dialog says it is stepped. Backwards goes through Step Back as far as it
// reaches, and says how far that is when the number lies beyond it.

#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

#include "control/Simulation.h"

namespace life {

// The generation a text asks for, counted from `current`: "250" or "+250"
// or "-40"; or why it is not one.
std::variant<int, QString> GenerationAskedFor(const QString& text, int current);
// The same up to `largest`.
std::variant<std::uint64_t, QString> GenerationAskedFor(const QString& text, std::uint64_t current,
                                                        std::uint64_t largest);

class HyperSpeed;

class GoToDialog : public QDialog {
  Q_OBJECT

 public:
  explicit GoToDialog(QWidget* parent);
  // `note` (shown when not empty) says how the jump will go.
  void Ask(std::uint64_t current, std::uint64_t largest, const QString& note = {});
  std::uint64_t Target() const { return target_; }

  QLineEdit* EditGeneration;
  QLabel* LabelProblem;
  QLabel* LabelNote;
  QDialogButtonBox* Buttons;

 private:
  void ReadField();
  std::uint64_t current_ = 0;
  std::uint64_t largest_ = 0;
  std::uint64_t target_ = 0;
};

class GoToGeneration : public QObject {
  Q_OBJECT

 public:
  static constexpr std::uint64_t kFarJump = 4096;

  GoToGeneration(QWidget* window, Simulation& simulation);
  // Far jumps on the plane go at hyper speed through it.
  void UseHyperSpeed(HyperSpeed* hyper) { hyper_ = hyper; }

  // Opens the dialog; OK goes.
  void Ask();
  // Goes to `target` (the dialog's OK).
  void GoTo(std::uint64_t target);
  bool Jumping() const { return remaining_ > 0 || farJumping_; }
  GoToDialog* Dialog() { return dialog_; }

 signals:
  // A message for the user (backwards beyond Step Back's reach).
  void Problem(const QString& message);

 private:
  void RunSlice();
  void Finish();
  // Hyper speed's jump there, its progress shown through the step's poll.
  void JumpFar(std::uint64_t generations);
  void ShowProgress(int done, int total);
  std::uint64_t Current() const;
  bool FarJumpsHere() const;

  QWidget* window_;
  Simulation& simulation_;
  HyperSpeed* hyper_ = nullptr;
  GoToDialog* dialog_ = nullptr;  // made on first use
  bool farJumping_ = false;
  QPointer<QProgressDialog> progress_;
  int remaining_ = 0;
  int total_ = 0;
  int sliceGenerations_ = 1;
  QElapsedTimer sinceStart_;
};

}  // namespace life
