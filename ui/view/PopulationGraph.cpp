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
  text_.emplace(small);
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

// The frame as four edges: cheaper than stroking a rectangle.
void PopulationGraph::DrawFrame(QPainter& painter) const {
  const QColor frame = QColor::fromRgba(kFrame);
  painter.fillRect(0, 0, width(), 1, frame);
  painter.fillRect(0, height() - 1, width(), 1, frame);
  painter.fillRect(0, 0, 1, height(), frame);
  painter.fillRect(width() - 1, 0, 1, height(), frame);
}

void PopulationGraph::paintEvent(QPaintEvent*) {
  paintedChanges_ = record_.Changes();
  const QFontMetrics metrics = fontMetrics();
  const QRect inside = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
  // Population above, births and deaths below, each on its own scale.
  const QRect plots = inside.adjusted(0, metrics.height() + 2, 0, -metrics.height());
  const PopulationPlot::Layout layout = plot_.Draw(record_, size(), plots);
  QPainter painter(this);
  painter.drawImage(0, 0, plot_.Image());
  DrawFrame(painter);
  painter.setPen(QColor::fromRgba(kLabels));
  if (record_.Empty()) {
    painter.drawText(inside, Qt::AlignCenter, "Population graph: no generations run yet");
    return;
  }
  const GenerationCounts& newest = record_.Newest();
  QPointF at(inside.left(), inside.top() + metrics.ascent());
  at.rx() += text_->Word(at, QStringLiteral("Generation "));
  at.rx() += text_->Number(at, newest.generation);
  at.rx() += text_->Word(at, QStringLiteral("   population "));
  at.rx() += text_->Number(at, newest.population);
  if (newest.births != GenerationCounts::kNotCounted) {
    text_->Draw(painter);
    painter.setPen(QColor::fromRgba(kBirthsColour));
    at.rx() += text_->Word(at, QStringLiteral("   births "));
    at.rx() += text_->Number(at, newest.births);
    text_->Draw(painter);
    painter.setPen(QColor::fromRgba(kDeathsColour));
    at.rx() += text_->Word(at, QStringLiteral("  deaths "));
    text_->Number(at, newest.deaths);
    text_->Draw(painter);
    painter.setPen(QColor::fromRgba(kLabels));
  }

  const auto scaleLabel = [&](const QRect& plot, int top) {
    text_->Number(QPointF(plot.right() + 1 - text_->NumberAdvance(top), plot.top() + metrics.ascent()), top);
  };
  scaleLabel(layout.population, layout.populationTop);
  if (layout.changeTop > 0) scaleLabel(layout.changes, layout.changeTop);
  at = QPointF(inside.left(), inside.bottom() - metrics.descent());
  at.rx() += text_->Word(at, QStringLiteral("generations "));
  at.rx() += text_->Number(at, record_.At(0).generation);
  at.rx() += text_->Word(at, QStringLiteral(" to "));
  text_->Number(at, newest.generation);
  text_->Draw(painter);
}

}  // namespace life
