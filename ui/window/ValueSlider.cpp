#include "ui/window/ValueSlider.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

namespace life {

ValueSlider::ValueSlider(QWidget* parent) : QSlider(parent) {}

void ValueSlider::SetDescription(Describe describe) {
  describe_ = std::move(describe);
  UpdateTip();
}

void ValueSlider::sliderChange(SliderChange change) {
  QSlider::sliderChange(change);
  UpdateTip();
}

void ValueSlider::UpdateTip() {
  if (!describe_) return;
  const QString shownBefore = toolTip();
  setToolTip(describe_(value()));
  // While dragged, or with its tooltip up, the slider shows the new value at once.
  const bool tipShown = QToolTip::isVisible() && QToolTip::text() == shownBefore;
  if (!isVisible() || !(isSliderDown() || tipShown)) return;
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  QToolTip::showText(mapToGlobal(handle.bottomLeft()), toolTip(), this);
}

}  // namespace life
