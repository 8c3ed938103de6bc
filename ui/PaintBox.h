#pragma once
// The drawing panel under everything: shows the world image with every cell
// a square of CellSize device pixels (black beyond the grid), and turns mouse
// presses and drags into cells. Squares are measured in device pixels, so at
// any scale factor every cell is the same whole number of pixels on screen.

#include <QImage>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "engine/GridRect.h"
#include "ui/WorldOverlay.h"

namespace life {

class WorldImage;

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  PaintBox(const WorldImage& image, QWidget* parent);

  // The side of a cell on screen, in device pixels (at least 1).
  void SetCellSize(int devicePixels);
  int CellSize() const { return cellSize_; }

  // Asks for the squares of these cells (in cell coordinates) to be repainted,
  // with any change of what is shown over them that waits.
  void UpdateCells(const QRegion& cells);
  // While a run presents the world at the display's pace, changes of the
  // preview and the outline wait for its next present instead of asking for
  // paints of their own; let go, whatever waits is asked for at once.
  void HoldOverlayChanges(bool hold);

  // The cell under a panel position: the exact position in device pixels,
  // rounded down, divided by the cell size.
  QPoint CellAt(QPointF position) const;
  // The squares of a rectangle of cells, in device pixels: the other way.
  QRect SquaresOf(const QRect& cells) const;

  // Shown over the cells: the rows a left click places, under the pointer
  // (none for the drawing tools), and the selected rectangle's outline.
  void ShowPreview(std::vector<std::string> rows);
  void ShowSelection(std::optional<GridRect> rect);
  const WorldOverlay& Overlay() const { return overlay_; }
  // The world's size in cells, around which the preview and outline wrap.
  void SetWorldSize(QSize cells);

 signals:
  // A left press over cell `cell` (which may lie beyond the grid).
  void LeftPressed(QPoint cell);
  // The pointer moved over `cell` with the left button held, and the release.
  void LeftDragged(QPoint cell);
  void LeftReleased();
  // A left drag with Shift held, from the cell pressed to the cell now under
  // the pointer (either may lie beyond the grid); sent at the press too.
  void SelectionDragged(QPoint from, QPoint to);
  // The platform asks for part of the panel the program did not ask to
  // repaint (shown, uncovered by the control panel): the world is painted
  // afresh from the world as it stands, in the colours of the tail length
  // now in force. Emitted before that paint reads the image.
  void RepaintAsked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // Paints the squares of a rectangle of cells, row by row.
  void PaintCells(QPainter& painter, const QRect& cells);
  QSize Grid() const;

  const WorldImage& image_;
  int cellSize_ = 1;
  QImage band_;  // one row of cells widened into squares
  QRegion requested_;  // asked for by UpdateCells and not painted yet
  // Repaints the cells an overlay change names, now or with the next present.
  void OverlayChanged(const QRegion& cells);

  WorldOverlay overlay_;
  QSize worldSize_;
  bool holdOverlay_ = false;
  QRegion overlayWaiting_;  // cells, for the next UpdateCells
  // The cell a Shift drag started on, and the one it reached.
  std::optional<QPoint> selectingFrom_;
  QPoint selectingTo_;
};

}  // namespace life
