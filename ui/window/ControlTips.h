#pragma once
// Tooltips for every control of the panel: what it does and the keys that do
// the same; the two sliders also say their current value.

#include <QString>

namespace life {

struct ControlPanel;

QString SpeedTip(int pauseMilliseconds);
QString TailTip(int tailLength);
// The population box also tells the world's size.
QString PopulationTip(int columns, int rows);

void AddControlTips(ControlPanel& panel);

}  // namespace life
