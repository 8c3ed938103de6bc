#pragma once
// The drawing panel under everything: shows the world image and turns mouse
// presses and drags into cell coordinates.

#include <QWidget>

namespace life {

class WorldImage;

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  PaintBox(WorldImage& image, QWidget* parent);

 signals:
  // A left press at panel pixel `position`.
  void LeftPressed(QPoint position);
  // The pointer moved to `position` with the left button held, and the release.
  void LeftDragged(QPoint position);
  void LeftReleased();
  // The panel is being painted: bring the image up to date first.
  void AboutToPaint();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  WorldImage& image_;
};

}  // namespace life
