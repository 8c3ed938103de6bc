#include "ui/window/ControlTips.h"

#include <QKeySequence>
#include <QStringList>
#include <vector>

#include "ui/window/ControlPanel.h"
#include "ui/window/ValueSlider.h"

namespace life {

namespace {

// "Key: Space" or "Keys: Return, Enter or N", in the platform's words.
QString KeysLine(const std::vector<QKeySequence>& keys) {
  QStringList names;
  for (const QKeySequence& key : keys) names << key.toString(QKeySequence::NativeText);
  const QString last = names.takeLast();
  return (names.isEmpty() ? "Key: " : "Keys: " + names.join(", ") + " or ") + last;
}

QString Tip(const char* what, const std::vector<QKeySequence>& keys = {}) {
  return keys.empty() ? QString(what) : QString(what) + "\n" + KeysLine(keys);
}

}  // namespace

QString SpeedTip(int pauseMilliseconds) {
  return QString("Pause between generations: %1 ms\nLeft is faster, right is slower.\n").arg(pauseMilliseconds) +
         KeysLine({Qt::Key_Plus, Qt::Key_Minus}) + " (faster, slower)";
}

QString TailTip(int tailLength) {
  return QString("Tail: %1 %2\n").arg(tailLength).arg(tailLength == 1 ? "generation" : "generations") +
         "How long a dead cell takes to fade out; a change stops a run.\n" +
         KeysLine({Qt::Key_BracketLeft, Qt::Key_BracketRight}) + " (shorter, longer)";
}

QString PopulationTip(int columns, int rows) {
  return QString("Live cells on the wrap-around world.\nWorld: %1 × %2 cells").arg(columns).arg(rows);
}

void AddControlTips(ControlPanel& p) {
  p.GroupBoxControls->setToolTip(
      QString("The controls; the right-click menu repeats the main ones.\nHide or show them: %1. All keys: %2")
          .arg(QKeySequence(Qt::Key_H).toString(QKeySequence::NativeText),
               QKeySequence(Qt::Key_F1).toString(QKeySequence::NativeText)));
  p.ButtonRun->setToolTip(Tip("Run generation after generation until stopped.", {Qt::Key_Space}));
  p.ButtonStep->setToolTip(Tip("Compute one generation; stops a run.", {Qt::Key_Return, Qt::Key_Enter, Qt::Key_N}));
  p.ButtonStop->setToolTip(Tip("Stop the run.", {Qt::Key_Space}));
  p.ButtonClose->setToolTip(Tip("Close the viewer.", {Qt::Key_Escape, QKeySequence(Qt::CTRL | Qt::Key_Q)}));
  p.EditIterations->setToolTip(Tip("Generations computed since the last reset."));
  p.EditPop->setToolTip(Tip("Live cells in the world."));
  if (auto* speed = dynamic_cast<ValueSlider*>(p.TrackBar1)) speed->SetDescription(SpeedTip);
  if (auto* tail = dynamic_cast<ValueSlider*>(p.TrackBarTail)) tail->SetDescription(TailTip);
  p.ComboBoxCreature->setToolTip(
      Tip("What a left click on the world places, its top-left corner at the cell.\n"
          "Dot toggles one cell; drag with it to draw.\nType the start of a name to choose it."));
  p.GroupBoxReset->setToolTip(Tip("Start again from a new world."));
  p.ButtonRandom->setToolTip(Tip("Fill the world at random: each cell alive with probability one half.", {Qt::Key_R}));
  p.ButtonDead->setToolTip(Tip("Clear the world: every cell dead.", {Qt::Key_D}));
  p.ButtonRecallBeginningWorld->setToolTip(
      Tip("Bring back the initial world: the world as it stood when the run started.", {Qt::Key_I}));
  p.GroupBox2->setToolTip(Tip("The world as it stands, to and from a file."));
  p.ButtonOpenCurrentWorld->setToolTip(
      Tip("Open a world or pattern file as the world: patterns open on the unbounded plane unless they name a "
          "wrap-around world.",
          {QKeySequence(Qt::CTRL | Qt::Key_O)}));
  p.ButtonSaveCurrentWorld->setToolTip(Tip("Save the world shown to a file.", {QKeySequence(Qt::CTRL | Qt::Key_S)}));
  p.GroupBox1->setToolTip(Tip("The initial world, to and from a file."));
  p.ButtonOpenBeginning->setToolTip(
      Tip("Open a world file as the initial world.", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}));
  p.ButtonSaveBeginning->setToolTip(
      Tip("Save the initial world to a file.", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}));
  p.RadioGroup1->setToolTip(Tip("The rule the next generations follow."));
  p.RadioConway->setToolTip(Tip("Conway's Life: born with 3 live neighbours, survives with 2 or 3.", {Qt::Key_C}));
  p.RadioHighLife->setToolTip(Tip("HighLife: born with 3 or 6 live neighbours, survives with 2 or 3.", {Qt::Key_L}));
  p.CheckBoxAutoRun->setToolTip(Tip("A self-running show: a random scene and tail length every few seconds.", {Qt::Key_A}));
  p.CheckBoxTour->setToolTip(
      Tip("Auto Run tours the pattern library: one classic after another, each named as it appears.", {Qt::Key_T}));
}

}  // namespace life
