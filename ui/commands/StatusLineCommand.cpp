#include "ui/commands/StatusLineCommand.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>

#include "ui/window/Commands.h"

namespace life {

namespace {

// Refreshes while shown: about the display's pace would cost a run for nothing the eye can read.
constexpr int kRefreshMs = 100;
// Counting a larger selection of the wrap-around world waits for the run to stop.
constexpr std::int64_t kMostCountedWhileRunning = std::int64_t{1} << 22;

std::uint64_t Span(std::int64_t first, std::int64_t last) {
  return static_cast<std::uint64_t>(last) - static_cast<std::uint64_t>(first) + 1;
}

// Where the pointer stands over `panel`, if it does and nothing covers it
// there: a panel shown, or a line turned on, under a pointer that has not
// moved since.
std::optional<QPointF> PointerOver(QWidget& panel) {
  if (!panel.isVisible() || QApplication::widgetAt(QCursor::pos()) != &panel) return std::nullopt;
  return QPointF(panel.mapFromGlobal(QCursor::pos()));
}

}  // namespace

StatusLineCommand::StatusLineCommand(WindowParts& parts, const std::optional<GridRect>& selection,
                                     const std::optional<PlaneBox>& planeSelection, std::function<PlanePanel*()> plane)
    : parts_(parts),
      selection_(selection),
      planeSelection_(planeSelection),
      plane_(std::move(plane)),
      line_(new StatusLine(&parts.window)),
      timer_(new QTimer(this)) {
  command_ = AddCommand(&parts_.window, "StatusLine1", "Status Line", {Qt::Key_S}, [this](bool on) { Show(on); });
  command_->setCheckable(true);
  parts_.menu.addAction(command_);
  line_->hide();
  timer_->setInterval(kRefreshMs);
  connect(timer_, &QTimer::timeout, this, &StatusLineCommand::Refresh);
  parts_.paintBox.installEventFilter(this);
}

void StatusLineCommand::Show(bool visible) {
  line_->setVisible(visible);
  if (!visible) return timer_->stop();
  timer_->start();
  WatchPanels();
  if (!pointer_) pointer_ = PointerOver(watchedPlane_ ? static_cast<QWidget&>(*watchedPlane_) : parts_.paintBox);
  Refresh();
}

void StatusLineCommand::WatchPanels() {
  PlanePanel* plane = plane_();
  if (plane == watchedPlane_) return;
  if (plane != nullptr) plane->installEventFilter(this);
  watchedPlane_ = plane;
  pointer_ = PointerOver(plane != nullptr ? static_cast<QWidget&>(*plane) : parts_.paintBox);
}

bool StatusLineCommand::eventFilter(QObject* watched, QEvent* event) {
  const bool shown = watched == (watchedPlane_ ? static_cast<QObject*>(watchedPlane_.data()) : &parts_.paintBox);
  if (shown && event->type() == QEvent::MouseMove) {
    pointer_ = static_cast<QMouseEvent*>(event)->position();
    if (line_->isVisible()) Refresh();
  } else if (shown && event->type() == QEvent::Enter) {
    // Back from a dialog that stood under a still pointer.
    pointer_ = static_cast<QEnterEvent*>(event)->position();
    if (line_->isVisible()) Refresh();
  } else if (shown && event->type() == QEvent::Leave) {
    pointer_.reset();
    if (line_->isVisible()) Refresh();
  }
  return false;
}

std::optional<StatusFacts::Selected> StatusLineCommand::SelectionFacts() const {
  const Universe& shown = parts_.simulation.GetUniverse();
  if (planeSelection_ && !shown.Bounds()) {
    const PlaneBox& box = *planeSelection_;
    std::uint64_t live = 0;
    const std::int32_t alive = shown.AliveValue();
    shown.ForEachCellIn(box, [&](std::int64_t, std::int64_t, std::int32_t value) { live += value == alive; });
    return StatusFacts::Selected{Span(box.left, box.right), Span(box.top, box.bottom), live};
  }
  if (!selection_ || !shown.Bounds()) return std::nullopt;
  const GridRect& rect = *selection_;
  StatusFacts::Selected selected{static_cast<std::uint64_t>(rect.width), static_cast<std::uint64_t>(rect.height), {}};
  if (parts_.simulation.Running() && std::int64_t{rect.width} * rect.height > kMostCountedWhileRunning) return selected;
  const World& world = parts_.world;
  std::uint64_t live = 0;
  for (int dx = 0; dx < rect.width; ++dx) {
    const auto column = world.CurrentWorld[(rect.x + dx) % world.Columns];
    for (int dy = 0; dy < rect.height; ++dy) live += column[(rect.y + dy) % world.Rows] == world.AliveValue();
  }
  selected.population = live;
  return selected;
}

StatusFacts StatusLineCommand::Facts() const {
  const Universe& shown = parts_.simulation.GetUniverse();
  StatusFacts facts;
  if (pointer_) {
    if (watchedPlane_) {
      const PlaneCell cell = watchedPlane_->CellAt(*pointer_);
      facts.pointer = StatusFacts::Cell{cell.x, cell.y};
    } else if (shown.Bounds()) {
      const QPoint cell = parts_.paintBox.CellAt(*pointer_);
      facts.pointer = StatusFacts::Cell{cell.x(), cell.y()};
    }
  }
  facts.selection = SelectionFacts();
  facts.universe = QString::fromStdString(shown.Name());
  facts.generation = shown.Generation();
  facts.population = shown.Population();
  return facts;
}

void StatusLineCommand::Refresh() {
  WatchPanels();
  if (line_->isVisible()) line_->Show(Facts());
}

}  // namespace life
