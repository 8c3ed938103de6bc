#include "ui/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "display/WorldImage.h"

namespace life {

PaintBox::PaintBox(const WorldImage& image, QWidget* parent) : QWidget(parent), image_(image) {
  setObjectName("PaintBox1");
  // Every pixel is painted from the image (or black beyond it): no background fill.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The preview follows the pointer whether or not a button is held.
  setMouseTracking(true);
}

void PaintBox::SetCellSize(int devicePixels) { cellSize_ = std::max(devicePixels, 1); }

void PaintBox::UpdateCells(const QRegion& changed) {
  const QRegion cells = changed + overlayWaiting_;
  overlayWaiting_ = QRegion();
  // Squares in device pixels, widened to whole logical pixels.
  const qreal ratio = devicePixelRatioF();
  QRegion area;
  for (const QRect& rect : cells) {
    const QRectF squares = SquaresOf(rect).toRectF();
    area += QRectF(squares.topLeft() / ratio, squares.size() / ratio).toAlignedRect();
  }
  if (area.isEmpty()) return;
  requested_ += area;
  update(area);
}

QPoint PaintBox::CellAt(QPointF position) const {
  // A device pixel p arrives as p / ratio, which times the ratio may come
  // back a hair below p: the tolerance keeps it in its own pixel.
  const qreal ratio = devicePixelRatioF();
  const auto devicePixel = [ratio](qreal logical) {
    return static_cast<int>(std::floor(logical * ratio + 1e-6));
  };
  const auto cell = [this](int pixel) { return pixel >= 0 ? pixel / cellSize_ : -1 - (-1 - pixel) / cellSize_; };
  return {cell(devicePixel(position.x())), cell(devicePixel(position.y()))};
}

void PaintBox::HoldOverlayChanges(bool hold) {
  holdOverlay_ = hold;
  if (!hold && !overlayWaiting_.isEmpty()) UpdateCells({});
}

void PaintBox::OverlayChanged(const QRegion& cells) {
  overlayWaiting_ += cells;
  if (!holdOverlay_) UpdateCells({});
}

QRect PaintBox::SquaresOf(const QRect& cells) const {
  return {cells.x() * cellSize_, cells.y() * cellSize_, cells.width() * cellSize_, cells.height() * cellSize_};
}

// The world may be larger than the part of it the image holds.
QSize PaintBox::Grid() const { return worldSize_.isEmpty() ? image_.Image().size() : worldSize_; }

void PaintBox::SetWorldSize(QSize cells) {
  if (cells == worldSize_) return;
  // What the overlay covered, on the old grid and on the new.
  const std::optional<QPoint> pointer = overlay_.Pointer();
  QRegion changed = overlay_.SetPointer(std::nullopt, Grid());
  worldSize_ = cells;
  changed += overlay_.SetPointer(pointer, Grid());
  OverlayChanged(changed);
}

void PaintBox::ShowPreview(std::vector<std::string> rows) { OverlayChanged(overlay_.SetPreview(std::move(rows), Grid())); }

void PaintBox::ShowSelection(std::optional<GridRect> rect) { OverlayChanged(overlay_.SetSelection(rect, Grid())); }

// Painted in device pixels, so each cell's square is exactly cellSize_ pixels
// whatever the scale factor. A row of cells is widened into squares here and
// drawn unscaled: several times faster than Qt's scaled drawImage.
void PaintBox::paintEvent(QPaintEvent* event) {
  // One paint takes every pending request; what it leaves out is covered.
  const bool asked = !event->region().subtracted(requested_).isEmpty();
  requested_ = QRegion();
  if (asked) emit RepaintAsked();
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  if (ratio != 1) painter.scale(1 / ratio, 1 / ratio);
  const QImage& image = image_.Image();
  const QRect grid(0, 0, image.width() * cellSize_, image.height() * cellSize_);
  for (const QRect& logical : event->region()) {
    const QRect area = QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                              logical.height() * ratio)
                           .toAlignedRect();
    const QRect cells = area.intersected(grid);
    if (!cells.isEmpty()) {
      // The whole squares the area touches; the painter clips to the area.
      PaintCells(painter, QRect(QPoint(cells.left() / cellSize_, cells.top() / cellSize_),
                                QPoint(cells.right() / cellSize_, cells.bottom() / cellSize_)));
    }
    for (const QRect& beyond : QRegion(area).subtracted(grid)) painter.fillRect(beyond, Qt::black);
  }
  // Over the cells shown only.
  painter.setClipRect(grid, Qt::IntersectClip);
  const QRectF bounds = event->region().boundingRect().toRectF();
  overlay_.Paint(painter, QRectF(bounds.topLeft() * ratio, bounds.size() * ratio).toAlignedRect(), Grid(),
                 [this](const QRect& cells) { return SquaresOf(cells); });
}

void PaintBox::PaintCells(QPainter& painter, const QRect& cells) {
  const QImage& image = image_.Image();
  const int width = cells.width() * cellSize_;
  if (band_.width() < width || band_.height() != cellSize_) {
    band_ = QImage(image.width() * cellSize_, cellSize_, QImage::Format_RGB32);
  }
  const auto bandLine = [this](int line) { return reinterpret_cast<std::uint32_t*>(band_.scanLine(line)); };
  for (int y = cells.top(); y <= cells.bottom(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)) + cells.left();
    std::uint32_t* first = bandLine(0);
    for (int x = 0; x < cells.width(); ++x) std::fill_n(first + x * cellSize_, cellSize_, row[x]);
    for (int line = 1; line < cellSize_; ++line) std::copy_n(first, width, bandLine(line));
    painter.drawImage(QPoint(cells.left() * cellSize_, y * cellSize_), band_, QRect(0, 0, width, cellSize_));
  }
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint cell = CellAt(event->position());
  if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier)) {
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
  if (selectingFrom_) {
    if (cell != selectingTo_) {
      selectingTo_ = cell;
      emit SelectionDragged(*selectingFrom_, cell);
    }
  } else {
    OverlayChanged(overlay_.SetPointer(cell, Grid()));
    if (event->buttons() & Qt::LeftButton) emit LeftDragged(cell);
  }
  QWidget::mouseMoveEvent(event);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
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
  OverlayChanged(overlay_.SetPointer(std::nullopt, Grid()));
  QWidget::leaveEvent(event);
}

}  // namespace life
