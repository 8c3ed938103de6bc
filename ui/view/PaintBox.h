#pragma once
// The drawing panel under everything: shows the world image through the
// view (zoomed, panned, wrapping as the torus does; black beyond a world
// smaller than the screen), and turns the mouse into cells and view moves.
// Squares are measured in device pixels, so at any scale factor every cell
// is the same whole number of pixels on screen.
//
// The wheel zooms about the pointer; the middle button, or the left button
// with Ctrl held, drags the world along; the left button with Shift held
// selects.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "control/DotStroke.h"
#include "engine/patterns/GridRect.h"
#include "ui/view/UniversePanel.h"
#include "ui/view/WorldOverlay.h"
#include "view/Viewport.h"

namespace life {

class WorldImage;

class PaintBox : public QWidget, public UniversePanel {
  Q_OBJECT

 public:
  PaintBox(const WorldImage& image, QWidget* parent);

  // The start view's cell side in device pixels (at least 1), and the
  // world's size in cells, which the view looks at and around which the
  // preview and outline wrap.
  void SetStartCellSize(int devicePixels);
  void SetWorldSize(QSize cells);
  // The side of a cell on screen now, in device pixels (1 when zoomed out).
  int CellSize() const { return view_.CurrentZoom().cellPixels; }
  // Under a hexagonal rule the cells show as hexagons from 4 px a cell
  // (view/HexCells.h), as squares farther out.
  void SetHexagonal(bool hexagonal);
  bool ShowsHexagons() const;
  const Viewport& View() const { return view_; }

  // View moves from keys and menus: zooming about the screen's centre.
  void ZoomIn() override;
  void ZoomOut() override;
  void FitWorld();
  void FitWhole() override { FitWorld(); }
  void ShowStart() override;
  void PanSteps(int across, int down, bool wholeScreens) override;
  // Zooms out as far as needed to show these cells whole, centred.
  void Reveal(const QRect& cells);

  // Repaints all of the panel from the image, as asked for by the program.
  void RepaintAll();
  // Asks for these pixels of the world image to be repainted where they
  // show, with any change of what is shown over the cells that waits.
  void UpdateImage(const QRegion& imagePixels);
  // Asks for the squares of these cells (in cell coordinates) to be repainted.
  void UpdateCells(const QRegion& cells);
  // While a run presents the world at the display's pace, changes of the
  // preview and the outline wait for its next present instead of asking for
  // paints of their own; let go, whatever waits is asked for at once.
  void HoldOverlayChanges(bool hold);

  // The cell under a panel position: the exact position in device pixels,
  // rounded down, looked up in the view.
  QPoint CellAt(QPointF position) const;
  // How a drag's positions name cells in the view as it is now.
  StrokeFrame DragFrame() const;
  // Where a rectangle of cells shows, in device pixels (split where it wraps).
  QRegion SquaresOf(const QRect& cells) const;

  // Shown over the cells: the rows a left click places, under the pointer
  // (none for the drawing tools), and the selected rectangle's outline.
  void ShowPreview(std::vector<std::string> rows);
  void ShowSelection(std::optional<GridRect> rect);
  const WorldOverlay& Overlay() const { return overlay_; }

 signals:
  // A left press over cell `cell` (which may lie beyond the grid).
  void LeftPressed(QPoint cell);
  // The pointer moved with the left button held, to `position` of
  // StrokeFrame() (which runs on across the wrap), and the release.
  void LeftDragged(QPoint position);
  void LeftReleased();
  // A left drag with Shift held, from the cell pressed to the cell now under
  // the pointer (either may lie beyond the grid); sent at the press too.
  void SelectionDragged(QPoint from, QPoint to);
  // The platform asks for part of the panel the program did not ask to
  // repaint (shown, uncovered by the control panel): the world is painted
  // afresh from the world as it stands, in the colours of the tail length
  // now in force. Emitted before that paint reads the image.
  void RepaintAsked();
  // The view moved or zoomed: the whole panel is repainted, and the world
  // image must hold the part of the world the view shows, in its blocks.
  void ViewChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // Paints the part of the world one run across and one run down show.
  void PaintRuns(QPainter& painter, AxisRun across, AxisRun down);
  // Where cells show: their squares, or their hexagons.
  std::vector<DeviceRect> CellsOnScreen(const QRect& cells) const;
  QPoint DevicePixelOf(QPointF position) const;
  QRegion LogicalArea(const std::vector<DeviceRect>& rects) const;
  void ViewMoved();
  QSize Grid() const;
  // Repaints the cells an overlay change names, now or with the next present.
  void OverlayChanged(const QRegion& cells);

  const WorldImage& image_;
  Viewport view_;
  QImage band_;  // one row of cells widened into squares
  bool hexagonal_ = false;
  QImage hexagons_;  // a painted area of hexagons
  QRegion requested_;  // asked for by UpdateImage or UpdateCells and not painted yet
  // A drag moving the world: where it began and the view's offsets then.
  std::optional<QPoint> dragFrom_;
  std::int64_t dragAcross_ = 0;
  std::int64_t dragDown_ = 0;
  int wheelTurn_ = 0;  // eighths of a degree not yet zoomed by
  // Where the pointer was last seen over the panel: a view moved by keys
  // brings another cell under it.
  std::optional<QPointF> pointerAt_;

  WorldOverlay overlay_;
  bool holdOverlay_ = false;
  QRegion overlayWaiting_;  // cells, for the next UpdateImage
  // The cell a Shift drag started on, and the one it reached.
  std::optional<QPoint> selectingFrom_;
  QPoint selectingTo_;
};

}  // namespace life
