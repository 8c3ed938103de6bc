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

// A band per column from its least population to its most.
void PopulationPlot::DrawPopulation(const QRect& plot, int top) {
  for (int column = 0; column < plot.width(); ++column) {
    const Column& figures = columns_[static_cast<std::size_t>(column)];
    Vertical(plot.left() + column, RowOf(plot, top, figures.most), RowOf(plot, top, figures.least),
             colours_.population);
  }
}

// Births shaded down to the axis, so they stay in sight where deaths, drawn
// over them, are as many; each a line through the columns where it was
// counted, broken where it was not.
void PopulationPlot::DrawChanges(const QRect& plot, int top) {
  const auto line = [&](int Column::*field, QRgb colour, bool shaded) {
    int previous = GenerationCounts::kNotCounted;
    for (int column = 0; column < plot.width(); ++column) {
      const int value = columns_[static_cast<std::size_t>(column)].*field;
      const int x = plot.left() + column;
      if (value != GenerationCounts::kNotCounted) {
        const int row = RowOf(plot, top, value);
        if (shaded && row < plot.bottom() - 1) Vertical(x, row + 1, plot.bottom() - 1, colours_.birthsShade);
        Vertical(x, row, previous == GenerationCounts::kNotCounted ? row : RowOf(plot, top, previous), colour);
      }
      previous = value;
    }
  };
  line(&Column::births, colours_.births, true);
  line(&Column::deaths, colours_.deaths, false);
}

PopulationPlot::Layout PopulationPlot::Draw(const PopulationRecord& record, QSize size, const QRect& area) {
  // Only the plots change from one paint to the next.
  const QRect plots = area.intersected(QRect(QPoint(0, 0), size));
  const bool kept = image_.size() == size;
  if (!kept) image_ = QImage(size, QImage::Format_RGB32);
  pixels_ = reinterpret_cast<QRgb*>(image_.bits());
  stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  if (!kept || plots != plotted_) {
    image_.fill(colours_.background);
    plotted_ = plots;
  } else {
    for (int y = plots.top(); y <= plots.bottom(); ++y) {
      std::fill_n(pixels_ + y * stride_ + plots.left(), plots.width(), colours_.background);
    }
  }
  const int populationHeight = plots.height() * 3 / 5;
  Layout layout;
  layout.population = QRect(plots.left(), plots.top(), plots.width(), populationHeight - 2);
  layout.changes = QRect(plots.left(), plots.top() + populationHeight, plots.width(), plots.height() - populationHeight);
  if (record.Empty() || plots.width() < 1 || layout.population.height() < 1 || layout.changes.height() < 1) {
    return layout;
  }
  for (const QRect& plot : {layout.population, layout.changes}) {
    std::fill_n(pixels_ + plot.bottom() * stride_ + plot.left(), plot.width(), colours_.axis);
  }
  Gather(record, plots.width());
  int mostPopulation = 0;
  int mostChange = 0;
  for (const Column& figures : columns_) {
    mostPopulation = std::max(mostPopulation, figures.most);
    mostChange = std::max({mostChange, figures.births, figures.deaths});
  }
  layout.populationTop = ScaleTop(mostPopulation);
  DrawPopulation(layout.population, layout.populationTop);
  if (mostChange > 0) {
    layout.changeTop = ScaleTop(mostChange);
    DrawChanges(layout.changes, layout.changeTop);
  }
  return layout;
}

}  // namespace life
