#include "ui/view/PopulationGraph.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace life {

namespace {

constexpr int kPadding = 6;
constexpr QRgb kFrame = 0xff606060;
constexpr QRgb kLabels = 0xffa0a0a0;

// Births' colour at the shade's opacity over the background, worked out
// once: the plot is opaque.
QRgb Shade(QRgb colour, QRgb background) {
  constexpr int kAlpha = 90;
  const auto mix = [](int over, int under) { return (over * kAlpha + under * (255 - kAlpha) + 127) / 255; };
  return qRgb(mix(qRed(colour), qRed(background)), mix(qGreen(colour), qGreen(background)),
              mix(qBlue(colour), qBlue(background)));
}

}  // namespace

PopulationGraph::PopulationGraph(const PopulationRecord& record, QWidget* parent)
    : QWidget(parent),
      record_(record),
      plot_({kBackground, kFrame, kPopulationColour, kBirthsColour, Shade(kBirthsColour, kBackground), kDeathsColour}) {
  setObjectName("PopulationGraph");
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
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

void PopulationGraph::Refresh() {
  if (record_.Changes() != paintedChanges_) update();
}

void PopulationGraph::paintEvent(QPaintEvent*) {
  paintedChanges_ = record_.Changes();
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(kBackground));
  painter.setPen(QColor::fromRgba(kFrame));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QFontMetrics metrics = painter.fontMetrics();
  const QRect inside = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);

  painter.setPen(QColor::fromRgba(kLabels));
  if (record_.Empty()) {
    painter.drawText(inside, Qt::AlignCenter, "Population graph: no generations run yet");
    return;
  }
  const GenerationCounts& newest = record_.Newest();
  const int baseline = inside.top() + metrics.ascent();
  const QString heading = QString("Generation %1   population %2").arg(newest.generation).arg(newest.population);
  painter.drawText(inside.left(), baseline, heading);
  if (newest.births != GenerationCounts::kNotCounted) {
    const int x = inside.left() + metrics.horizontalAdvance(heading + "   ");
    const QString births = QString("births %1").arg(newest.births);
    painter.setPen(QColor::fromRgba(kBirthsColour));
    painter.drawText(x, baseline, births);
    painter.setPen(QColor::fromRgba(kDeathsColour));
    painter.drawText(x + metrics.horizontalAdvance(births + "  "), baseline, QString("deaths %1").arg(newest.deaths));
  }

  // Population above, births and deaths below, each on its own scale.
  const QRect plots = inside.adjusted(0, metrics.height() + 2, 0, -metrics.height());
  const PopulationPlot::Layout layout = plot_.Draw(record_, plots.size());
  painter.drawImage(plots.topLeft(), plot_.Image());
  painter.setPen(QColor::fromRgba(kLabels));
  painter.drawText(layout.population.translated(plots.topLeft()), Qt::AlignRight | Qt::AlignTop,
                   QString::number(layout.populationTop));
  if (layout.changeTop > 0) {
    painter.drawText(layout.changes.translated(plots.topLeft()), Qt::AlignRight | Qt::AlignTop,
                     QString::number(layout.changeTop));
  }
  painter.drawText(inside.left(), inside.bottom() - metrics.descent(),
                   QString("generations %1 to %2").arg(record_.At(0).generation).arg(newest.generation));
}

}  // namespace life
