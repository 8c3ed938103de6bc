#pragma once
// The drawing panel under everything: shows the world image and turns mouse
// presses into cell coordinates.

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
  // The panel is being painted: bring the image up to date first.
  void AboutToPaint();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  WorldImage& image_;
};

}  // namespace life
