#pragma once
// Tooltips for every control of the panel: what it does and the keys that do
// the same; the two sliders also say their current value.

#include <QString>

namespace life {

struct ControlPanel;

QString SpeedTip(int pauseMilliseconds);
QString TailTip(int tailLength);

void AddControlTips(ControlPanel& panel);

}  // namespace life
