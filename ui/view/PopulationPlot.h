#pragma once
// The population graph's plots, written straight into the pixels of an
// image kept between paints: the record is gathered into a few figures per
// pixel column in one pass, each column becomes a few rows to colour, and
// only the columns whose rows changed are drawn again. The window then
// copies only those to the screen: a graph that holds still costs little.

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
    bool operator==(const Layout&) const = default;
  };

  explicit PopulationPlot(const Colours& colours) : colours_(colours) {}

  // Brings an image of `size`, in the background colour, up to the record,
  // drawn in `area` of it: the population above, births and deaths below,
  // each on a scale from 0 to a round figure above its largest. Returns the
  // part of the image that changed.
  QRect Update(const PopulationRecord& record, QSize size, const QRect& area);
  const QImage& Image() const { return image_; }
  // The image, for what its owner draws outside the plots.
  QImage& Canvas() { return image_; }
  const Layout& Plots() const { return layout_; }

 private:
  // The figures of the entries that fall on one pixel column.
  struct Column {
    int least, most;     // population, joined to the column before
    int births, deaths;  // their largest; kNotCounted when none was counted
  };
  // The rows a column colours; kNone where births or deaths are not drawn.
  struct Rows {
    int populationTop, populationBottom;
    int births, birthsJoin;  // the line runs from the row to the join, the column before's row
    int deaths, deathsJoin;
    bool operator==(const Rows&) const = default;
  };
  static constexpr int kNone = -1;

  void Gather(const PopulationRecord& record, int width);
  Layout Scales(const QRect& area) const;
  void WorkOutRows(std::vector<Rows>& rows) const;
  void DrawColumn(int column, const Rows& rows, bool erase);
  void Vertical(int x, int from, int to, QRgb colour);

  Colours colours_;
  QImage image_;
  QRgb* pixels_ = nullptr;  // image_'s, while drawing
  qsizetype stride_ = 0;    // pixels from one row to the next
  Layout layout_;
  std::vector<Column> columns_;
  std::vector<Rows> drawn_;  // per column, as the image shows it
  std::vector<Rows> rows_;   // per column, as it should
};

}  // namespace life
