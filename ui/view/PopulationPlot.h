#pragma once
// The population graph's plots, written straight into the pixels of an
// image kept between paints: the record is gathered into a few figures per
// pixel column in one pass, then each column is a few short runs of pixels.
// Painting costs the same small time however often generations come.

#include <QImage>
#include <QRect>
#include <QRgb>
#include <vector>

#include "control/PopulationRecord.h"

namespace life {

class PopulationPlot {
 public:
  struct Colours {
    QRgb background, axis, population, births, birthsShade, deaths;
  };
  // Where the plots lie in the image, and the top of each one's scale.
  struct Layout {
    QRect population, changes;
    int populationTop = 0;
    int changeTop = 0;  // 0 when no births or deaths were counted
  };

  explicit PopulationPlot(const Colours& colours) : colours_(colours) {}

  // An image of `size` in the background colour, the record drawn in `area`
  // of it: the population above, births and deaths below, each on a
  // scale from 0 to a round figure above its largest.
  Layout Draw(const PopulationRecord& record, QSize size, const QRect& area);
  const QImage& Image() const { return image_; }

 private:
  // The figures of the entries that fall on one pixel column.
  struct Column {
    int least, most;       // population, joined to the column before
    int births, deaths;    // their largest; kNotCounted when none was counted
  };

  void Gather(const PopulationRecord& record, int width);
  void DrawPopulation(const QRect& plot, int top);
  void DrawChanges(const QRect& plot, int top);
  void Vertical(int x, int from, int to, QRgb colour);

  Colours colours_;
  QImage image_;
  QRect plotted_;           // the area drawn in last time
  QRgb* pixels_ = nullptr;  // image_'s, while drawing
  qsizetype stride_ = 0;    // pixels from one row to the next
  std::vector<Column> columns_;
};

}  // namespace life
