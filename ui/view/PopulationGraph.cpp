#include "ui/view/PopulationGraph.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <optional>

namespace life {

namespace {

constexpr int kPadding = 6;
constexpr QRgb kFrame = 0xff606060;
constexpr QRgb kLabels = 0xffa0a0a0;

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

// The recorded entries that fall on one pixel column of a plot `width` wide:
// every column gets at least one, so a short record still draws a line.
struct ColumnEntries {
  int first, last;  // inclusive
};

ColumnEntries EntriesOf(int column, int width, int entries) {
  const long long from = static_cast<long long>(column) * entries / width;
  const long long to = static_cast<long long>(column + 1) * entries / width - 1;
  return {static_cast<int>(from), static_cast<int>(std::max(from, to))};
}

// Births or deaths per column, their largest within it; nothing where no
// entry of the column was counted.
std::optional<int> Peak(const PopulationRecord& record, ColumnEntries span, int GenerationCounts::*field) {
  std::optional<int> peak;
  for (int i = span.first; i <= span.last; ++i) {
    const int value = record.At(i).*field;
    if (value != GenerationCounts::kNotCounted) peak = std::max(peak.value_or(0), value);
  }
  return peak;
}

// The population as a band per column from its least to its most, joined to
// the column before, on a scale from 0 to `top` over `plot`.
void DrawPopulation(QPainter& painter, const PopulationRecord& record, const QRect& plot, int top) {
  painter.setPen(QColor::fromRgba(PopulationGraph::kPopulationColour));
  const auto yOf = [&plot, top](int value) {
    return plot.bottom() - static_cast<int>(static_cast<long long>(value) * (plot.height() - 1) / std::max(top, 1));
  };
  std::optional<int> previous;
  for (int column = 0; column < plot.width(); ++column) {
    const ColumnEntries span = EntriesOf(column, plot.width(), record.Size());
    int least = previous.value_or(record.At(span.first).population);
    int most = least;
    for (int i = span.first; i <= span.last; ++i) {
      least = std::min(least, record.At(i).population);
      most = std::max(most, record.At(i).population);
    }
    const int x = plot.left() + column;
    painter.drawLine(x, yOf(least), x, yOf(most));
    previous = record.At(span.last).population;
  }
}

// Births or deaths as a line; `filled` also shades the area under it, so
// births stay in sight where deaths, drawn over them, are as many.
void DrawChanges(QPainter& painter, const PopulationRecord& record, const QRect& plot, int top,
                 int GenerationCounts::*field, QRgb colour, bool filled) {
  // Each run of counted columns is one line and, filled, one polygon down to the axis.
  QPainterPath line;
  QPainterPath area;
  QPolygonF run;
  const auto endRun = [&] {
    if (run.isEmpty()) return;
    line.addPolygon(run);
    if (filled) {
      QPolygonF shape = run;
      shape << QPointF(run.back().x(), plot.bottom() + 1.0) << QPointF(run.front().x(), plot.bottom() + 1.0);
      area.addPolygon(shape);
    }
    run.clear();
  };
  for (int column = 0; column < plot.width(); ++column) {
    const std::optional<int> peak = Peak(record, EntriesOf(column, plot.width(), record.Size()), field);
    if (!peak) {
      endRun();
      continue;
    }
    run << QPointF(plot.left() + column + 0.5,
                   plot.bottom() + 0.5 - static_cast<double>(*peak) * (plot.height() - 1) / std::max(top, 1));
  }
  endRun();
  if (filled) {
    QColor shade = QColor::fromRgba(colour);
    shade.setAlpha(90);
    painter.fillPath(area, shade);
  }
  painter.setPen(QColor::fromRgba(colour));
  painter.drawPath(line);
}

}  // namespace

PopulationGraph::PopulationGraph(const PopulationRecord& record, QWidget* parent)
    : QWidget(parent), record_(record) {
  setObjectName("PopulationGraph");
  // Opaque, so the world under it is never painted for it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(kSize);
  parent->installEventFilter(this);
  FollowParent();
}

bool PopulationGraph::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) FollowParent();
  return QWidget::eventFilter(watched, event);
}

void PopulationGraph::FollowParent() {
  const QSize room = parentWidget()->size();
  move(std::max(0, room.width() - width() - kMargin), std::max(0, room.height() - height() - kMargin));
}

void PopulationGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(kBackground));
  painter.setPen(QColor::fromRgba(kFrame));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  const int line = painter.fontMetrics().height();
  const QRect inside = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);

  painter.setPen(QColor::fromRgba(kLabels));
  if (record_.Empty()) {
    painter.drawText(inside, Qt::AlignCenter, "Population graph: no generations run yet");
    return;
  }
  const GenerationCounts& newest = record_.Newest();
  int mostPopulation = 0;
  int mostChange = 0;
  for (int i = 0; i < record_.Size(); ++i) {
    const GenerationCounts& counts = record_.At(i);
    mostPopulation = std::max(mostPopulation, counts.population);
    mostChange = std::max({mostChange, counts.births, counts.deaths});
  }
  QString heading = QString("Generation %1   population %2").arg(newest.generation).arg(newest.population);
  painter.drawText(inside.left(), inside.top() + painter.fontMetrics().ascent(), heading);
  if (newest.births != GenerationCounts::kNotCounted) {
    const int x = inside.left() + painter.fontMetrics().horizontalAdvance(heading + "   ");
    const QString births = QString("births %1").arg(newest.births);
    painter.setPen(QColor::fromRgba(kBirthsColour));
    painter.drawText(x, inside.top() + painter.fontMetrics().ascent(), births);
    painter.setPen(QColor::fromRgba(kDeathsColour));
    painter.drawText(x + painter.fontMetrics().horizontalAdvance(births + "  "),
                     inside.top() + painter.fontMetrics().ascent(), QString("deaths %1").arg(newest.deaths));
  }

  // Population above, births and deaths below, each on its own scale.
  const QRect plots = inside.adjusted(0, line + 2, 0, -line);
  const int populationHeight = plots.height() * 3 / 5;
  const QRect populationPlot(plots.left(), plots.top(), plots.width(), populationHeight - 2);
  const QRect changePlot(plots.left(), plots.top() + populationHeight, plots.width(), plots.height() - populationHeight);
  painter.setPen(QColor::fromRgba(kFrame));
  painter.drawLine(populationPlot.bottomLeft(), populationPlot.bottomRight());
  painter.drawLine(changePlot.bottomLeft(), changePlot.bottomRight());
  const int populationTop = ScaleTop(mostPopulation);
  const int changeTop = ScaleTop(mostChange);
  DrawPopulation(painter, record_, populationPlot, populationTop);
  if (mostChange > 0) {
    DrawChanges(painter, record_, changePlot, changeTop, &GenerationCounts::births, kBirthsColour, true);
    DrawChanges(painter, record_, changePlot, changeTop, &GenerationCounts::deaths, kDeathsColour, false);
  }
  painter.setPen(QColor::fromRgba(kLabels));
  painter.drawText(populationPlot, Qt::AlignRight | Qt::AlignTop, QString("%1").arg(populationTop));
  if (mostChange > 0) painter.drawText(changePlot, Qt::AlignRight | Qt::AlignTop, QString("%1").arg(changeTop));
  painter.drawText(inside.left(), inside.bottom() - painter.fontMetrics().descent(),
                   QString("generations %1 to %2").arg(record_.At(0).generation).arg(newest.generation));
}

}  // namespace life
