#include "ui/view/PopulationGraph.h"

#include <QEvent>
#include <QPaintEvent>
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
  lineHeight_ = fontMetrics().height();
  ascent_ = fontMetrics().ascent();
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
  if (record_.Changes() != plottedChanges_) update(Replot());
}

QRect PopulationGraph::Inside() const { return rect().adjusted(kPadding, kPadding, -kPadding, -kPadding); }

// Population above, births and deaths below, between a line of text above and one below.
QRect PopulationGraph::PlotsArea() const {
  const int line = lineHeight_;
  return Inside().adjusted(0, line + 2, 0, -line);
}

// The image holds device pixels, so the graph stays crisp on a scaled screen.
QRect PopulationGraph::ToPixels(const QRect& area) const {
  const qreal ratio = devicePixelRatioF();
  return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
}

QRect PopulationGraph::FromPixels(const QRect& pixels) const {
  const qreal ratio = devicePixelRatioF();
  return QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio).toAlignedRect();
}

// Brings the plots up to the record; returns what is to be painted again:
// the columns that changed and the lines of text, whose figures did.
QRegion PopulationGraph::Replot() {
  plottedChanges_ = record_.Changes();
  QRegion changed = FromPixels(plot_.Update(record_, ToPixels(rect()).size(), ToPixels(PlotsArea())));
  plot_.Canvas().setDevicePixelRatio(devicePixelRatioF());
  if (record_.Empty()) return changed;
  const QRect inside = Inside();
  const QRect heading(inside.left(), inside.top(), inside.width(), lineHeight_);
  const QRect footing(inside.left(), inside.bottom() + 1 - lineHeight_, inside.width(), lineHeight_);
  QPainter painter(&plot_.Canvas());
  for (const QRect& line : {heading, footing}) painter.fillRect(line, QColor::fromRgba(kBackground));
  painter.setPen(QColor::fromRgba(kLabels));
  const GenerationCounts& newest = record_.Newest();
  QPointF at(heading.left(), heading.top() + ascent_);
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
  at = QPointF(footing.left(), footing.top() + ascent_);
  at.rx() += text_->Word(at, QStringLiteral("generations "));
  at.rx() += text_->Number(at, record_.At(0).generation);
  at.rx() += text_->Word(at, QStringLiteral(" to "));
  text_->Number(at, newest.generation);
  text_->Draw(painter);
  return changed + heading + footing;
}

// The frame as four edges: cheaper than stroking a rectangle.
void PopulationGraph::DrawFrame(QPainter& painter) const {
  const QColor frame = QColor::fromRgba(kFrame);
  painter.fillRect(0, 0, width(), 1, frame);
  painter.fillRect(0, height() - 1, width(), 1, frame);
  painter.fillRect(0, 0, 1, height(), frame);
  painter.fillRect(width() - 1, 0, 1, height(), frame);
}

// A paint of part of the graph shows the plots and the lines of text as the
// last Refresh left them, matching what it asked to paint again; one of all
// of it (shown, resized, uncovered) brings them up to date first. The scales'
// figures sit over the plots and are drawn over them in every paint.
void PopulationGraph::paintEvent(QPaintEvent* event) {
  const bool whole = (QRegion(rect()) - event->region()).isEmpty();
  if ((whole && record_.Changes() != plottedChanges_) || plot_.Image().size() != ToPixels(rect()).size()) {
    Replot();
    if (!whole) update();
  }
  QPainter painter(this);
  for (const QRect& part : event->region()) {
    const QRect pixels = ToPixels(part);
    painter.drawImage(FromPixels(pixels), plot_.Image(), pixels);
  }
  DrawFrame(painter);
  painter.setPen(QColor::fromRgba(kLabels));
  if (record_.Empty()) {
    painter.drawText(Inside(), Qt::AlignCenter, "Population graph: no generations run yet");
    return;
  }
  const auto scaleLabel = [&](const QRect& plot, int top) {
    text_->Number(QPointF(plot.right() + 1 - text_->NumberAdvance(top), plot.top() + ascent_), top);
  };
  const PopulationPlot::Layout& layout = plot_.Plots();
  scaleLabel(FromPixels(layout.population), layout.populationTop);
  if (layout.changeTop > 0) scaleLabel(FromPixels(layout.changes), layout.changeTop);
  text_->Draw(painter);
}

}  // namespace life
