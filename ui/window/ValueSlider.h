#pragma once
// A slider whose tooltip says its current value in words. The text follows
// every change of the value, the user's and the program's alike (a move with
// signals blocked included), and a tooltip on screen is updated in place.

#include <QSlider>
#include <functional>

namespace life {

class ValueSlider : public QSlider {
  Q_OBJECT

 public:
  using Describe = std::function<QString(int value)>;

  explicit ValueSlider(QWidget* parent);

  void SetDescription(Describe describe);

 protected:
  void sliderChange(SliderChange change) override;

 private:
  void UpdateTip();

  Describe describe_;
};

}  // namespace life
