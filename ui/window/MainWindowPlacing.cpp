// The window's placing commands: the chosen creature or pattern turned
// before it is placed, the preview of it under the pointer, and Esc, which
// takes back the latest thing set up before it closes the window.
#include <QMenu>

#include "ui/window/Commands.h"
#include "ui/window/MainWindow.h"

namespace life {

void TForm1::AddPlacingCommands() {
  QMenu* menu = PopupMenu1->addMenu(tr("Placing"));
  menu->setObjectName("PlacingMenu1");
  auto turn = [this, menu](const char* name, const QString& caption, Qt::Key key, void (Orientation::*step)()) {
    QAction* action = AddCommand(this, name, caption, {key}, [this, step] {
      placement_.Turn(step);
      ShowEditState();
    });
    menu->addAction(action);
    return action;
  };
  turnCommands_ = {
      {turn("RotateClockwise1", tr("Rotate Clockwise"), Qt::Key_Greater, &Orientation::RotateClockwise), nullptr},
      {turn("RotateAnticlockwise1", tr("Rotate Anticlockwise"), Qt::Key_Less, &Orientation::RotateAnticlockwise),
       nullptr},
      {turn("FlipHorizontally1", tr("Flip Horizontally"), Qt::Key_X, &Orientation::FlipHorizontally), nullptr},
      {turn("FlipVertically1", tr("Flip Vertically"), Qt::Key_Y, &Orientation::FlipVertically), nullptr},
  };
  menu->addSeparator();
  CancelPattern1 =
      AddCommand(this, "CancelPattern1", tr("Cancel Pasted Pattern"), {Qt::Key_Escape}, [this] { CancelPattern(); });
  menu->addAction(CancelPattern1);
}

// A change of entry in the creature list: the new entry comes as drawn.
void TForm1::ChooseEntry(int index) {
  placement_.Choose(index);
  ShowEditState();
}

// Back to the entry chosen before the pattern came; the pattern stays in
// the list to be chosen again.
void TForm1::CancelPattern() {
  if (!placement_.PatternChosen()) return;
  panel_.ComboBoxCreature->setCurrentIndex(placement_.EntryBeforePattern());
}

void TForm1::ShowEditState() {
  const bool selected = selection_.has_value();
  PaintBox1->ShowPreview(placement_.Rows());
  PaintBox1->ShowSelection(selection_);
  for (QAction* action : selectionCommandActions_) action->setEnabled(selected);
  CancelPattern1->setEnabled(placement_.PatternChosen());
  CopyWorldAsRLE1->setText(selected ? tr("Copy Selection as RLE") : tr("Copy World as RLE"));
  for (const TurnCommand& command : turnCommands_) {
    if (selected) {
      LendKeys(command.selection, command.placing);
    } else {
      LendKeys(command.placing, command.selection);
    }
  }
  // Esc takes back the newest thing first: a selection, then a pattern
  // waiting to be placed; with neither it closes. (An open menu or a text
  // field takes Esc before any of these.)
  QAction* escape = selected ? SelectNone1 : (placement_.PatternChosen() ? CancelPattern1 : Close1);
  LendKey(QKeySequence(Qt::Key_Escape), escape, {SelectNone1, CancelPattern1, Close1});
}

}  // namespace life
