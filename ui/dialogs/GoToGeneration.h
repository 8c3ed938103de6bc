#pragma once
// Go to a generation: asks for a number (or +N / -N from the current one),
// then runs there without painting each generation, in slices between
// which the window stays responsive, with a progress bar and Cancel when
// the jump takes a while. Backwards goes through Step Back as far as it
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
#include <optional>
#include <variant>

#include "control/Simulation.h"

namespace life {

// The generation a text asks for, counted from `current`: "250" or "+250"
// or "-40"; or why it is not one.
std::variant<int, QString> GenerationAskedFor(const QString& text, int current);

class GoToDialog : public QDialog {
  Q_OBJECT

 public:
  explicit GoToDialog(QWidget* parent);
  void Ask(int current);
  int Target() const { return target_; }

  QLineEdit* EditGeneration;
  QLabel* LabelProblem;
  QDialogButtonBox* Buttons;

 private:
  void ReadField();
  int current_ = 0;
  int target_ = 0;
};

class GoToGeneration : public QObject {
  Q_OBJECT

 public:
  GoToGeneration(QWidget* window, Simulation& simulation);

  // Opens the dialog; OK goes.
  void Ask();
  // Goes to `target` (the dialog's OK).
  void GoTo(int target);
  bool Jumping() const { return remaining_ > 0; }
  GoToDialog* Dialog() { return dialog_; }

 signals:
  // A message for the user (backwards beyond Step Back's reach).
  void Problem(const QString& message);

 private:
  void RunSlice();
  void Finish();

  QWidget* window_;
  Simulation& simulation_;
  GoToDialog* dialog_ = nullptr;  // made on first use
  QPointer<QProgressDialog> progress_;
  int remaining_ = 0;
  int total_ = 0;
  int sliceGenerations_ = 1;
  QElapsedTimer sinceStart_;
};

}  // namespace life
