#include "ui/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "display/WorldImage.h"

namespace life {

PaintBox::PaintBox(WorldImage& image, QWidget* parent) : QWidget(parent), image_(image) {
  setObjectName("PaintBox1");
  // Every pixel is painted from the image (or black beyond it): no background fill.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent* event) {
  emit AboutToPaint();
  QPainter painter(this);
  const QRect area = event->rect();
  const QImage& image = image_.Image();
  painter.drawImage(area.topLeft(), image, area);
  // Beyond the image (before the first showing, or after the close) the panel is black.
  const QRegion beyond = QRegion(area).subtracted(image.rect());
  for (const QRect& rect : beyond) painter.fillRect(rect, Qt::black);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit LeftPressed(event->position().toPoint());
  QWidget::mousePressEvent(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) emit LeftDragged(event->position().toPoint());
  QWidget::mouseMoveEvent(event);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit LeftReleased();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace life
