#pragma once
// A small graph over the world, in the corner away from the control panel:
// the population over the recorded generations, and the births and deaths
// of each. It paints only when asked (the window asks with each present, at
// the display's pace) and the record changed, never once per generation.

#include <QWidget>

#include <cstdint>
#include <optional>

#include "control/PopulationRecord.h"
#include "ui/view/PopulationPlot.h"
#include "ui/view/TextStamps.h"

namespace life {

class PopulationGraph : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kSize{400, 170};
  static constexpr int kMargin = 8;
  // The population's line, and births' and deaths'.
  static constexpr QRgb kPopulationColour = 0xffffffff;
  static constexpr QRgb kBirthsColour = 0xff4cd964;
  static constexpr QRgb kDeathsColour = 0xffff5a5a;
  static constexpr QRgb kBackground = 0xff181818;

  // Sits in the bottom-right corner of `parent`, following its size.
  PopulationGraph(const PopulationRecord& record, QWidget* parent);

  // Asks for a paint of what changed, if the record did since the last one.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowParent();
  void DrawFrame(QPainter& painter) const;
  QRect Inside() const;
  QRect PlotsArea() const;
  QRegion Replot();
  QRect ToPixels(const QRect& area) const;
  QRect FromPixels(const QRect& pixels) const;

  const PopulationRecord& record_;
  PopulationPlot plot_;
  std::optional<TextStamps> text_;  // in the widget's font, set on construction
  int lineHeight_ = 0;               // of that font
  int ascent_ = 0;
  std::uint64_t plottedChanges_ = ~std::uint64_t{0};
};

}  // namespace life
