// The window's keys no control took (the arrows' look commands), and the
// world image kept at the block size the view shows.
#include <QKeyEvent>
#include <QMenu>

#include "ui/view/PlanePanel.h"
#include "view/HexCells.h"
#include "ui/window/Commands.h"
#include "ui/window/ControlTips.h"
#include "ui/window/MainWindow.h"

namespace life {

// Keys no control took travel up to the window.
void TForm1::keyPressEvent(QKeyEvent* event) {
  const QKeySequence pressed(QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
  if (view_->TakeKey(pressed)) return;
  QWidget::keyPressEvent(event);
}

// The image holds the part of the world the view shows, in its blocks:
// never more than the screen's pixels, whatever the world's size.
void TForm1::FollowView() {
  if (simulation_.Closed()) return;
  const QSize worldSize(world_->Columns, world_->Rows);
  // A resized world's cells have moved: a selection no longer names the same ones.
  if (selection_ && worldSize != shownWorldSize_) Select(std::nullopt);
  if (worldSize != shownWorldSize_) panel_.EditPop->setToolTip(PopulationTip(worldSize.width(), worldSize.height()));
  shownWorldSize_ = worldSize;
  PaintBox1->SetWorldSize(worldSize);
  const Viewport& view = PaintBox1->View();
  const ViewAxis& across = view.Across();
  const ViewAxis& down = view.Down();
  const int block = view.CurrentZoom().blockCells;
  // Hexagons shift their rows: the frame holds the cells each row shows.
  const HexFrame frame = PaintBox1->ShowsHexagons()
                             ? HexFrameOf(view)
                             : HexFrame{across.FirstShown(), down.FirstShown(), across.ShownCount(), down.ShownCount()};
  if (worldImage_.BlockCells() == block && worldImage_.FirstX() == frame.firstX && worldImage_.FirstY() == frame.firstY &&
      worldImage_.Image().size() == QSize(frame.width, frame.height)) {
    return;
  }
  worldImage_.Frame(block, frame.firstX, frame.firstY, frame.width, frame.height);
  worldImage_.Draw(*world_, world_->CurrentWorld);
  // The panel repaints all of itself.
  worldImage_.TakeChangedCells();
  PaintBox1->RepaintAll();
}

}  // namespace life
