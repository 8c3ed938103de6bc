#include "ui/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "display/WorldImage.h"

namespace life {

PaintBox::PaintBox(const WorldImage& image, QWidget* parent) : QWidget(parent), image_(image) {
  setObjectName("PaintBox1");
  // Every pixel is painted from the image (or black beyond it): no background fill.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::SetCellSize(int devicePixels) { cellSize_ = std::max(devicePixels, 1); }

void PaintBox::UpdateCells(const QRegion& cells) {
  // Squares in device pixels, widened to whole logical pixels.
  const qreal scale = static_cast<qreal>(cellSize_) / devicePixelRatioF();
  QRegion area;
  for (const QRect& rect : cells) {
    area += QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale).toAlignedRect();
  }
  if (!area.isEmpty()) update(area);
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

// Painted in device pixels, so each cell's square is exactly cellSize_ pixels
// whatever the scale factor: nearest-neighbour sampling at a whole-number scale.
void PaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  painter.scale(1 / ratio, 1 / ratio);
  const QImage& image = image_.Image();
  const QRect grid(0, 0, image.width() * cellSize_, image.height() * cellSize_);
  for (const QRect& logical : event->region()) {
    const QRect area = QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                              logical.height() * ratio)
                           .toAlignedRect();
    const QRect cells = area.intersected(grid);
    if (!cells.isEmpty()) {
      // The whole squares the area touches; the painter clips to the area.
      const QRect source(QPoint(cells.left() / cellSize_, cells.top() / cellSize_),
                         QPoint(cells.right() / cellSize_, cells.bottom() / cellSize_));
      const QRect target(source.topLeft() * cellSize_, source.size() * cellSize_);
      painter.drawImage(target, image, source);
    }
    for (const QRect& beyond : QRegion(area).subtracted(grid)) painter.fillRect(beyond, Qt::black);
  }
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit LeftPressed(CellAt(event->position()));
  QWidget::mousePressEvent(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) emit LeftDragged(CellAt(event->position()));
  QWidget::mouseMoveEvent(event);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit LeftReleased();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace life
