#pragma once
// The drawing panel for an unbounded universe: shows its picture through
// the plane's view (no wrap, no edge, black where nothing lives),
// and turns the mouse into 64-bit cells and view moves. The wheel zooms
// about the pointer; the middle button, or the left button with Ctrl held,
// drags the plane along; the left button with Shift held selects, and the
// selected box is outlined. The pattern a left click would place shows,
// tinted, under the pointer.

#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/PlaneImage.h"
#include "ui/view/UniversePanel.h"
#include "view/PlaneViewport.h"

namespace life {

class PlanePanel : public QWidget, public UniversePanel {
  Q_OBJECT

 public:
  PlanePanel(const Universe& universe, QWidget* parent);

  void SetStartCellSize(int devicePixels);
  const PlaneViewport& View() const { return view_; }
  PlaneViewport& View() { return view_; }

  // Draws the universe's cells afresh and shows them.
  void Redraw();
  void ZoomIn() override;
  void ZoomOut() override;
  void PanSteps(int across, int down, bool wholeScreens) override;
  // The pattern whole, as close as it fits (the start zoom about the
  // origin when there is none), clear of the cover while it is shown and
  // would hide part of it.
  void FitPattern();
  // A widget shown over the panel's top-left corner: the control panel.
  void SetCover(const QWidget* cover) { cover_ = cover; }
  // The same, but no nearer than the start zoom: a small pattern that is
  // about to grow or fly away keeps room round it on screen.
  void FitPatternNoNearerThanStart();
  void FitWhole() override { FitPattern(); }
  void ShowStart() override;

  // The outline of the selected box of cells, or none.
  void ShowSelection(std::optional<PlaneBox> box);
  // The rows a left click places ('O' live), top-left at the pointer's
  // cell; none for the drawing tools.
  void ShowPreview(std::vector<std::string> rows);
  const std::vector<std::string>& Preview() const { return preview_; }
  // The cell the preview stands on: none while the pointer is away or a
  // Shift drag selects.
  std::optional<PlaneCell> PreviewCell() const;

  // The cell under a panel position: under a hexagonal rule zoomed in,
  // the cell whose hexagon is there.
  PlaneCell CellAt(QPointF position) const;
  // Under a hexagonal rule, from 4 px a cell, the cells show as hexagons
  // (view/PlaneHexCells.h), shifted from the base row.
  bool ShowsHexagons() const;
  std::int64_t HexBaseRow() const { return hexBase_; }
  const PlaneImage& Picture() const { return image_; }

 signals:
  void LeftPressed(PlaneCell cell);
  // The pointer moved with the left button held (not dragging the plane)
  // to `cell`, and the release.
  void LeftDragged(PlaneCell cell);
  void LeftReleased();
  // A left drag with Shift held, from the cell pressed to the cell now
  // under the pointer; sent at the press too.
  void SelectionDragged(PlaneCell from, PlaneCell to);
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
  QPoint DevicePixelOf(QPointF position) const;
  void ViewMoved();
  // The row the hexagons shift from: the screen's middle one.
  void BaseHexagonsOnMiddleRow();
  // Whether the universe's rule now counts the hexagonal neighbourhood.
  void FollowRule();
  // Fits `box`, to the right of the cover or below it when the cover would hide part of it.
  void FitClear(const PlaneBox& box);
  // The cover's rectangle in device pixels, if it is shown over the panel.
  std::optional<QRect> CoverRect() const;
  QRect BoxOnScreen(const PlaneBox& box) const;

  const Universe& universe_;
  const QWidget* cover_ = nullptr;
  PlaneViewport view_;
  PlaneImage image_;
  bool hexagonal_ = false;  // the universe's rule counts the hexagonal neighbourhood
  std::int64_t hexBase_ = 0;
  QImage hexagons_;  // the screen painted as hexagons
  std::optional<QPoint> dragFrom_;
  bool leftHeld_ = false;  // pressed on a cell, not dragging the plane
  std::optional<PlaneCell> selectingFrom_;  // the cell a Shift drag began on
  std::optional<PlaneBox> selection_;
  void PaintOutline(QPainter& painter) const;
  void PaintHexOutline(QPainter& painter) const;
  void PaintPreview(QPainter& painter) const;
  std::vector<std::string> preview_;
  // Where the pointer was last seen over the panel, so a view moved by keys
  // keeps the preview under it.
  std::optional<QPointF> pointerAt_;
  int wheelTurn_ = 0;
};

}  // namespace life
