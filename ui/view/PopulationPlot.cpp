#include "ui/view/PopulationPlot.h"

#include <algorithm>

namespace life {

namespace {

// A round top for a scale holding `most` with some room above it: 1, 2 or 5
// times a power of ten.
int ScaleTop(int most) {
  const long long wanted = most + most / 10 + 1;
  for (long long power = 1;; power *= 10) {
    for (long long step : {1, 2, 5}) {
      if (step * power >= wanted) return static_cast<int>(std::min<long long>(step * power, 2'000'000'000));
    }
  }
}

// The pixel row of `value` on a scale from 0 at the plot's bottom to `top`.
int RowOf(const QRect& plot, int top, int value) {
  return plot.bottom() - static_cast<int>(static_cast<long long>(value) * (plot.height() - 1) / std::max(top, 1));
}

}  // namespace

// Every column gets at least one entry, so a short record still draws a line.
void PopulationPlot::Gather(const PopulationRecord& record, int width) {
  columns_.resize(static_cast<std::size_t>(std::max(width, 0)));
  const int entries = record.Size();
  int previous = record.At(0).population;
  for (int column = 0; column < width; ++column) {
    const long long from = static_cast<long long>(column) * entries / width;
    const long long to = std::max(from, static_cast<long long>(column + 1) * entries / width - 1);
    Column figures{previous, previous, GenerationCounts::kNotCounted, GenerationCounts::kNotCounted};
    for (int i = static_cast<int>(from); i <= static_cast<int>(to); ++i) {
      const GenerationCounts& counts = record.At(i);
      figures.least = std::min(figures.least, counts.population);
      figures.most = std::max(figures.most, counts.population);
      figures.births = std::max(figures.births, counts.births);
      figures.deaths = std::max(figures.deaths, counts.deaths);
    }
    previous = record.At(static_cast<int>(to)).population;
    columns_[static_cast<std::size_t>(column)] = figures;
  }
}

void PopulationPlot::Vertical(int x, int from, int to, QRgb colour) {
  QRgb* pixel = pixels_ + std::min(from, to) * stride_ + x;
  for (int y = std::min(from, to); y <= std::max(from, to); ++y, pixel += stride_) *pixel = colour;
}

// The plots in `area`, on scales a round figure above the largest gathered.
PopulationPlot::Layout PopulationPlot::Scales(const QRect& area) const {
  const int populationHeight = area.height() * 3 / 5;
  Layout layout;
  layout.population = QRect(area.left(), area.top(), area.width(), populationHeight - 2);
  layout.changes = QRect(area.left(), area.top() + populationHeight, area.width(), area.height() - populationHeight);
  int mostPopulation = 0;
  int mostChange = 0;
  for (const Column& figures : columns_) {
    mostPopulation = std::max(mostPopulation, figures.most);
    mostChange = std::max({mostChange, figures.births, figures.deaths});
  }
  if (!columns_.empty()) layout.populationTop = ScaleTop(mostPopulation);
  if (mostChange > 0) layout.changeTop = ScaleTop(mostChange);
  return layout;
}

// The population as a band per column from its least to its most; births
// and deaths each a line through the columns where they were counted,
// broken where they were not.
void PopulationPlot::WorkOutRows(std::vector<Rows>& rows) const {
  const Layout& l = layout_;
  rows.resize(columns_.size());
  int births = kNone;
  int deaths = kNone;
  for (std::size_t column = 0; column < columns_.size(); ++column) {
    const Column& figures = columns_[column];
    Rows& r = rows[column];
    r.populationTop = RowOf(l.population, l.populationTop, figures.most);
    r.populationBottom = RowOf(l.population, l.populationTop, figures.least);
    const auto line = [&l](int value, int& previous, int& row, int& join) {
      row = l.changeTop > 0 && value != GenerationCounts::kNotCounted ? RowOf(l.changes, l.changeTop, value) : kNone;
      join = previous == kNone ? row : previous;
      previous = row;
    };
    line(figures.births, births, r.births, r.birthsJoin);
    line(figures.deaths, deaths, r.deaths, r.deathsJoin);
  }
}

// Births shaded down to the axis, so they stay in sight where deaths, drawn
// over them, are as many.
void PopulationPlot::DrawColumn(int column, const Rows& rows, bool erase) {
  const int x = layout_.population.left() + column;
  for (const QRect& plot : {layout_.population, layout_.changes}) {
    if (erase && plot.height() > 1) Vertical(x, plot.top(), plot.bottom() - 1, colours_.background);
    Vertical(x, plot.bottom(), plot.bottom(), colours_.axis);
  }
  Vertical(x, rows.populationTop, rows.populationBottom, colours_.population);
  if (rows.births != kNone) {
    if (rows.births < layout_.changes.bottom() - 1) {
      Vertical(x, rows.births + 1, layout_.changes.bottom() - 1, colours_.birthsShade);
    }
    Vertical(x, rows.births, rows.birthsJoin, colours_.births);
  }
  if (rows.deaths != kNone) Vertical(x, rows.deaths, rows.deathsJoin, colours_.deaths);
}

QRect PopulationPlot::Update(const PopulationRecord& record, QSize size, const QRect& area) {
  const QRect plots = area.intersected(QRect(QPoint(0, 0), size));
  const bool fresh = image_.size() != size || plots != layout_.population.united(layout_.changes) ||
                     record.Empty() != columns_.empty();
  if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
  pixels_ = reinterpret_cast<QRgb*>(image_.bits());
  stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  if (fresh) {
    image_.fill(colours_.background);
    drawn_.clear();
  }
  const int populationHeight = plots.height() * 3 / 5;
  if (record.Empty() || plots.width() < 1 || populationHeight < 3 || plots.height() - populationHeight < 2) {
    columns_.clear();
    layout_ = Scales(plots);
    return fresh ? image_.rect() : QRect();
  }
  Gather(record, plots.width());
  layout_ = Scales(plots);
  WorkOutRows(rows_);
  if (drawn_.size() != rows_.size()) drawn_.assign(rows_.size(), Rows{kNone, kNone, kNone, kNone, kNone, kNone});
  int changed = 0;
  int first = plots.width();
  int last = -1;
  for (int column = 0; column < plots.width(); ++column) {
    if (rows_[static_cast<std::size_t>(column)] == drawn_[static_cast<std::size_t>(column)]) continue;
    ++changed;
    first = std::min(first, column);
    last = column;
  }
  // Most columns changed: clearing the plots row by row and drawing them all
  // is quicker than clearing column by column.
  const bool all = fresh || changed * 2 > plots.width();
  if (all && !fresh) {
    for (int y = plots.top(); y <= plots.bottom(); ++y) {
      std::fill_n(pixels_ + y * stride_ + plots.left(), plots.width(), colours_.background);
    }
  }
  const int end = all ? plots.width() : last + 1;
  for (int column = all ? 0 : first; column < end; ++column) {
    const Rows& rows = rows_[static_cast<std::size_t>(column)];
    Rows& drawn = drawn_[static_cast<std::size_t>(column)];
    if (!all && rows == drawn) continue;
    DrawColumn(column, rows, !all);
    drawn = rows;
  }
  if (fresh) return image_.rect();
  if (all) return plots;
  return last < first ? QRect() : QRect(plots.left() + first, plots.top(), last - first + 1, plots.height());
}

}  // namespace life
