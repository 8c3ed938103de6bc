#include "ui/view/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "display/HexPainting.h"
#include "display/WorldImage.h"
#include "view/HexCells.h"

namespace life {

namespace {

// One notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

}  // namespace

PaintBox::PaintBox(const WorldImage& image, QWidget* parent) : QWidget(parent), image_(image) {
  setObjectName("PaintBox1");
  // Every pixel is painted from the image (or black beyond it): no background fill.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The preview follows the pointer whether or not a button is held.
  setMouseTracking(true);
}

void PaintBox::SetStartCellSize(int devicePixels) {
  view_.SetStartCellPixels(devicePixels);
  ShowStart();
}

void PaintBox::SetWorldSize(QSize cells) {
  if (cells == Grid()) return;
  // What the overlay covered, on the old grid and on the new.
  const std::optional<QPoint> pointer = overlay_.Pointer();
  QRegion changed = overlay_.SetPointer(std::nullopt, Grid());
  view_.SetWorld(cells.width(), cells.height());
  changed += overlay_.SetPointer(pointer, Grid());
  RepaintAll();
  OverlayChanged(changed);
}

QSize PaintBox::Grid() const { return {view_.Across().Cells(), view_.Down().Cells()}; }

void PaintBox::SetHexagonal(bool hexagonal) {
  if (hexagonal == hexagonal_) return;
  hexagonal_ = hexagonal;
  // The image frames other cells for the shifted rows, and every pixel moves.
  ViewMoved();
}

bool PaintBox::ShowsHexagons() const { return hexagonal_ && life::ShowsHexagons(view_); }

std::vector<DeviceRect> PaintBox::CellsOnScreen(const QRect& cells) const {
  if (ShowsHexagons()) return HexagonsOnScreen(view_, cells.x(), cells.y(), cells.width(), cells.height());
  return view_.CellsOnScreen(cells.x(), cells.y(), cells.width(), cells.height());
}

void PaintBox::HoldOverlayChanges(bool hold) {
  holdOverlay_ = hold;
  if (!hold && !overlayWaiting_.isEmpty()) UpdateImage({});
}

void PaintBox::OverlayChanged(const QRegion& cells) {
  overlayWaiting_ += cells;
  if (!holdOverlay_) UpdateImage({});
}

void PaintBox::ShowPreview(std::vector<std::string> rows) { OverlayChanged(overlay_.SetPreview(std::move(rows), Grid())); }

void PaintBox::ShowSelection(std::optional<GridRect> rect) { OverlayChanged(overlay_.SetSelection(rect, Grid())); }

void PaintBox::ZoomIn() {
  view_.ZoomIn(view_.Across().Screen() / 2, view_.Down().Screen() / 2);
  ViewMoved();
}

void PaintBox::ZoomOut() {
  view_.ZoomOut(view_.Across().Screen() / 2, view_.Down().Screen() / 2);
  ViewMoved();
}

void PaintBox::FitWorld() {
  view_.FitWorld();
  ViewMoved();
}

void PaintBox::ShowStart() {
  view_.ShowStart();
  ViewMoved();
}

void PaintBox::PanSteps(int across, int down, bool wholeScreens) {
  view_.PanSteps(across, down, wholeScreens);
  ViewMoved();
}

void PaintBox::Reveal(const QRect& cells) {
  view_.Reveal(cells.x(), cells.y(), cells.width(), cells.height());
  ViewMoved();
}

// Everything shows anew; asked for by the program, so it is no uncovering.
void PaintBox::RepaintAll() {
  requested_ += rect();
  update();
}

void PaintBox::ViewMoved() {
  RepaintAll();
  // The preview stays under the pointer, over the cell now there.
  if (overlay_.Pointer() && pointerAt_) OverlayChanged(overlay_.SetPointer(CellAt(*pointerAt_), Grid()));
  emit ViewChanged();
}

QRegion PaintBox::LogicalArea(const std::vector<DeviceRect>& rects) const {
  // Squares in device pixels, widened to whole logical pixels.
  const qreal ratio = devicePixelRatioF();
  QRegion area;
  for (const DeviceRect& r : rects) {
    area += QRectF(r.x / ratio, r.y / ratio, r.width / ratio, r.height / ratio).toAlignedRect();
  }
  return area;
}

// The image holds the shown part of the world from its first shown pixel
// on; where that part wraps past the world's edge, a rectangle splits.
void PaintBox::UpdateImage(const QRegion& imagePixels) {
  const auto pieces = [](int first, int length, int start, int count) {
    const int from = (start + first) % count;
    const int before = std::min(length, count - from);
    std::vector<std::pair<int, int>> parts{{from, before}};
    if (before < length) parts.emplace_back(0, length - before);
    return parts;
  };
  const ViewAxis& across = view_.Across();
  const ViewAxis& down = view_.Down();
  QRegion area;
  for (const QRect& r : overlayWaiting_) area += LogicalArea(CellsOnScreen(r));
  overlayWaiting_ = QRegion();
  if (ShowsHexagons()) {
    // The image's rows as the hexagons of the world's rows: all of each row's width.
    for (const QRect& r : imagePixels) {
      const QRect rows(0, (image_.FirstY() + r.y()) % down.Cells(), across.Cells(), r.height());
      area += LogicalArea(CellsOnScreen(rows));
    }
    if (area.isEmpty()) return;
    requested_ += area;
    update(area);
    return;
  }
  for (const QRect& r : imagePixels) {
    for (const auto& [x, width] : pieces(r.x(), r.width(), image_.FirstX(), across.ImagePixels())) {
      for (const auto& [y, height] : pieces(r.y(), r.height(), image_.FirstY(), down.ImagePixels())) {
        area += LogicalArea(view_.ImageOnScreen(x, y, width, height));
      }
    }
  }
  if (area.isEmpty()) return;
  requested_ += area;
  update(area);
}

void PaintBox::UpdateCells(const QRegion& cells) {
  QRegion area;
  for (const QRect& r : cells) area += LogicalArea(CellsOnScreen(r));
  if (area.isEmpty()) return;
  requested_ += area;
  update(area);
}

QRegion PaintBox::SquaresOf(const QRect& cells) const {
  QRegion squares;
  for (const DeviceRect& r : CellsOnScreen(cells)) {
    squares += QRect(r.x, r.y, r.width, r.height);
  }
  return squares;
}

QPoint PaintBox::DevicePixelOf(QPointF position) const {
  const qreal ratio = devicePixelRatioF();
  return {DevicePixel(position.x(), ratio), DevicePixel(position.y(), ratio)};
}

QPoint PaintBox::CellAt(QPointF position) const {
  const QPoint pixel = DevicePixelOf(position);
  const CellPoint cell = ShowsHexagons() ? HexCellAt(view_, pixel.x(), pixel.y()) : view_.CellAt(pixel.x(), pixel.y());
  return {cell.x, cell.y};
}

StrokeFrame PaintBox::DragFrame() const {
  return {{view_.Across().StrokeFirst(), view_.Across().Fits()}, {view_.Down().StrokeFirst(), view_.Down().Fits()}};
}

void PaintBox::resizeEvent(QResizeEvent* event) {
  const qreal ratio = devicePixelRatioF();
  view_.SetScreen(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
  ViewMoved();
  QWidget::resizeEvent(event);
}

// Painted in device pixels, so each cell's square is exactly the view's cell
// size whatever the scale factor. A row of cells is widened into squares
// here and drawn unscaled: several times faster than Qt's scaled drawImage.
void PaintBox::paintEvent(QPaintEvent* event) {
  // One paint takes every pending request; what it leaves out is covered.
  const bool asked = !event->region().subtracted(requested_).isEmpty();
  requested_ = QRegion();
  if (asked) emit RepaintAsked();
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  if (ratio != 1) painter.scale(1 / ratio, 1 / ratio);
  const QRect world(view_.Across().Lead(), view_.Down().Lead(), view_.Across().Extent(), view_.Down().Extent());
  for (const QRect& logical : event->region()) {
    const QRect area = QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                              logical.height() * ratio)
                           .toAlignedRect();
    if (ShowsHexagons()) {
      PaintHexagons(view_, image_.Image(), image_.FirstX(), image_.FirstY(), area, hexagons_);
      painter.drawImage(area.topLeft(), hexagons_);
      continue;
    }
    for (const AxisRun& down : view_.Down().Runs(area.top(), area.bottom() + 1)) {
      for (const AxisRun& across : view_.Across().Runs(area.left(), area.right() + 1)) {
        PaintRuns(painter, across, down);
      }
    }
    for (const QRect& beyond : QRegion(area).subtracted(world)) painter.fillRect(beyond, Qt::black);
  }
  // Over the cells shown only.
  painter.setClipRect(world, Qt::IntersectClip);
  const QRectF bounds = event->region().boundingRect().toRectF();
  overlay_.Paint(painter, QRectF(bounds.topLeft() * ratio, bounds.size() * ratio).toAlignedRect(), Grid(),
                 [this](const QRect& cells) { return SquaresOf(cells).boundingRect(); });
}

void PaintBox::PaintRuns(QPainter& painter, AxisRun across, AxisRun down) {
  const QImage& image = image_.Image();
  const int side = view_.CurrentZoom().cellPixels;
  const QRect target(across.device, down.device, across.length, down.length);
  // The world's image pixels as pixels of the image's frame.
  across.image = (across.image - image_.FirstX() + view_.Across().ImagePixels()) % view_.Across().ImagePixels();
  down.image = (down.image - image_.FirstY() + view_.Down().ImagePixels()) % view_.Down().ImagePixels();
  // The image pixels the runs touch, as far as the image holds them.
  const int columns = std::min((across.device + across.length - across.origin + side - 1) / side,
                               image.width() - across.image);
  const int rows = std::min((down.device + down.length - down.origin + side - 1) / side, image.height() - down.image);
  if (columns <= 0 || rows <= 0) return painter.fillRect(target, Qt::black);
  if (side == 1) return painter.drawImage(target.topLeft(), image, QRect(across.image, down.image, across.length, down.length));

  const int width = columns * side;
  if (band_.width() < width || band_.height() != side) band_ = QImage(width, side, QImage::Format_RGB32);
  const auto bandLine = [this](int line) { return reinterpret_cast<std::uint32_t*>(band_.scanLine(line)); };
  const int skip = across.device - across.origin;
  const int shown = std::min(across.length, width - skip);
  for (int row = 0; row < rows; ++row) {
    const int top = down.origin + row * side;
    const int from = std::max(top, down.device);
    const int to = std::min(top + side, down.device + down.length);
    if (from >= to) continue;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.constScanLine(down.image + row)) + across.image;
    std::uint32_t* first = bandLine(0);
    for (int x = 0; x < columns; ++x) std::fill_n(first + x * side, side, pixels[x]);
    for (int line = from - top + 1; line < to - top; ++line) std::copy_n(first, width, bandLine(line));
    // Line 0 holds the row; the lines drawn are copies of it or line 0 itself.
    const int firstLine = from - top;
    if (firstLine != 0) std::copy_n(first, width, bandLine(firstLine));
    painter.drawImage(QRect(across.device, from, shown, to - from), band_, QRect(skip, firstLine, shown, to - from));
  }
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint cell = CellAt(event->position());
  const bool dragsWorld = event->button() == Qt::MiddleButton ||
                          (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
  if (dragFrom_ || selectingFrom_) {
    // One gesture at a time.
  } else if (dragsWorld) {
    dragFrom_ = DevicePixelOf(event->position());
    dragAcross_ = view_.OffsetAcross();
    dragDown_ = view_.OffsetDown();
  } else if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier)) {
    // Selecting: the preview steps aside until the drag ends.
    OverlayChanged(overlay_.SetPointer(std::nullopt, Grid()));
    selectingFrom_ = cell;
    selectingTo_ = cell;
    emit SelectionDragged(cell, cell);
  } else if (event->button() == Qt::LeftButton) {
    emit LeftPressed(cell);
  }
  QWidget::mousePressEvent(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint cell = CellAt(event->position());
  pointerAt_ = event->position();
  if (dragFrom_) {
    // The world follows the pointer.
    const QPoint travel = DevicePixelOf(event->position()) - *dragFrom_;
    view_.SetOffsets(dragAcross_ - travel.x(), dragDown_ - travel.y());
    ViewMoved();
  } else if (selectingFrom_) {
    if (cell != selectingTo_) {
      selectingTo_ = cell;
      emit SelectionDragged(*selectingFrom_, cell);
    }
  } else {
    OverlayChanged(overlay_.SetPointer(cell, Grid()));
    if (event->buttons() & Qt::LeftButton) {
      const QPoint pixel = DevicePixelOf(event->position());
      QPoint position(view_.Across().StrokePosition(pixel.x()), view_.Down().StrokePosition(pixel.y()));
      if (ShowsHexagons()) {
        // The hexagon under the pointer, as far from the square there as it lies (round the wrap the short way).
        const CellPoint square = view_.CellAt(pixel.x(), pixel.y());
        const auto apart = [](int to, int from, int size) {
          const int d = ((to - from) % size + size) % size;
          return d > size / 2 ? d - size : d;
        };
        position += QPoint(apart(cell.x(), square.x, Grid().width()), apart(cell.y(), square.y, Grid().height()));
      }
      emit LeftDragged(position);
    }
  }
  QWidget::mouseMoveEvent(event);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (dragFrom_) {
    if (!(event->buttons() & (Qt::MiddleButton | Qt::LeftButton))) dragFrom_.reset();
  } else if (event->button() == Qt::LeftButton) {
    if (selectingFrom_) {
      selectingFrom_.reset();
      OverlayChanged(overlay_.SetPointer(CellAt(event->position()), Grid()));
    } else {
      emit LeftReleased();
    }
  }
  QWidget::mouseReleaseEvent(event);
}

void PaintBox::leaveEvent(QEvent* event) {
  pointerAt_.reset();
  OverlayChanged(overlay_.SetPointer(std::nullopt, Grid()));
  QWidget::leaveEvent(event);
}

// Each notch zooms one level about the pointer; a touchpad's small turns add up.
void PaintBox::wheelEvent(QWheelEvent* event) {
  wheelTurn_ += event->angleDelta().y();
  pointerAt_ = event->position();
  const QPoint pixel = DevicePixelOf(event->position());
  bool moved = false;
  for (; wheelTurn_ >= kWheelNotch; wheelTurn_ -= kWheelNotch, moved = true) view_.ZoomIn(pixel.x(), pixel.y());
  for (; wheelTurn_ <= -kWheelNotch; wheelTurn_ += kWheelNotch, moved = true) view_.ZoomOut(pixel.x(), pixel.y());
  if (moved) ViewMoved();
  event->accept();
}

}  // namespace life
