// The window's World Size command: a dialog for columns and rows, applied as
// one undoable edit, and the view brought to what stays of the world.
#include <QRect>

#include "ui/dialogs/WorldSizeDialog.h"
#include "ui/window/MainWindow.h"

namespace life {

// Not blocking: a run goes on while the dialog is open.
void TForm1::OpenWorldSizeDialog() {
  if (worldSizeDialog_ == nullptr) {
    const GridSizing sizing = MonitorSizing();
    worldSizeDialog_ = new WorldSizeDialog(QSize(sizing.columns, sizing.rows), this);
    connect(worldSizeDialog_, &QDialog::accepted, this, [this] { ApplyWorldSize(worldSizeDialog_->ChosenSize()); });
  }
  worldSizeDialog_->ShowSize(QSize(world_->Columns, world_->Rows));
  worldSizeDialog_->open();
}

// The old picture stays in the middle of the new size: the view shows it
// (what of it the new size keeps), zoomed out as far as that needs.
void TForm1::ApplyWorldSize(QSize size) {
  const QSize before(world_->Columns, world_->Rows);
  simulation_.ResizeWorld(size.width(), size.height());
  const QSize after(world_->Columns, world_->Rows);
  if (after == before) return;
  const QSize kept = before.boundedTo(after);
  PaintBox1->Reveal(QRect(QPoint((after.width() - kept.width()) / 2, (after.height() - kept.height()) / 2), kept));
}

}  // namespace life
