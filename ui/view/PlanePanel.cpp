#include "ui/view/PlanePanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "display/HexPainting.h"
#include "view/PlaneHexCells.h"
#include "ui/view/WorldOverlay.h"
#include "view/Viewport.h"

namespace life {

namespace {
constexpr int kWheelNotch = 120;
}

PlanePanel::PlanePanel(const Universe& universe, QWidget* parent) : QWidget(parent), universe_(universe) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void PlanePanel::SetStartCellSize(int devicePixels) { view_.SetStartCellPixels(devicePixels); }

void PlanePanel::FollowRule() {
  const bool hexagonal = universe_.CurrentRule().neighbourhood == Neighbourhood::kHexagonal;
  if (hexagonal && !hexagonal_) BaseHexagonsOnMiddleRow();
  hexagonal_ = hexagonal;
}

void PlanePanel::Redraw() {
  FollowRule();
  if (ShowsHexagons()) {
    const PlaneBox frame = PlaneHexFrame(view_, hexBase_);
    const auto count = [](std::int64_t first, std::int64_t last) { return static_cast<int>(last - first + 1); };
    image_.Draw(universe_, {frame.left, frame.top, count(frame.left, frame.right), count(frame.top, frame.bottom), 0});
    update();
    return;
  }
  const PlaneAxis& across = view_.Across();
  const PlaneAxis& down = view_.Down();
  const PlaneZoom zoom = view_.CurrentZoom();
  const auto pixels = [&](const PlaneAxis& axis) {
    return zoom.blockShift > 0 ? axis.Screen() : static_cast<int>(axis.ShownCells());
  };
  image_.Draw(universe_, {across.FirstCell(), down.FirstCell(), pixels(across), pixels(down), zoom.blockShift});
  update();
}

void PlanePanel::ZoomIn() {
  view_.ZoomIn(view_.Across().Screen() / 2, view_.Down().Screen() / 2);
  ViewMoved();
}

void PlanePanel::ZoomOut() {
  view_.ZoomOut(view_.Across().Screen() / 2, view_.Down().Screen() / 2);
  ViewMoved();
}

void PlanePanel::PanSteps(int across, int down, bool wholeScreens) {
  view_.PanSteps(across, down, wholeScreens);
  ViewMoved();
}

void PlanePanel::FitPattern() {
  FollowRule();
  const PlaneBox box = universe_.OccupiedBox();
  FitClear(box);
  if (hexagonal_ && !box.Empty()) {
    // Hexagons shift each row half a cell from the middle one: the top
    // and bottom rows reach a quarter of the height beyond the box.
    const std::int64_t middle = box.top + (box.bottom - box.top) / 2;
    const std::int64_t reach = static_cast<std::int64_t>((static_cast<std::uint64_t>(box.bottom) - static_cast<std::uint64_t>(box.top)) / 4 + 1);
    const auto widened = [&](std::int64_t edge, std::int64_t by) {
      return static_cast<std::int64_t>(std::clamp<__int128>(static_cast<__int128>(edge) + by, -kPlaneReach, kPlaneReach));
    };
    const PlaneViewport squares = view_;
    FitClear({widened(box.left, -reach), box.top, widened(box.right, reach), box.bottom});
    if (!PlaneShowsHexagons(view_)) view_ = squares;
    hexBase_ = middle;
  }
  ViewMoved();
}

void PlanePanel::FitPatternNoNearerThanStart() {
  FitPattern();
  const PlaneBox box = universe_.OccupiedBox();
  if (box.Empty() || !(view_.StartZoom() < view_.CurrentZoom())) return;
  const auto middle = [](std::int64_t first, std::int64_t last) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(first) +
                                     (static_cast<std::uint64_t>(last) - static_cast<std::uint64_t>(first)) / 2);
  };
  view_.CentreAt(middle(box.left, box.right), middle(box.top, box.bottom), view_.StartZoom());
  ViewMoved();
}

std::optional<QRect> PlanePanel::CoverRect() const {
  if (cover_ == nullptr || !cover_->isVisible()) return std::nullopt;
  const QRect local(mapFromGlobal(cover_->mapToGlobal(QPoint(0, 0))), cover_->size());
  const qreal ratio = devicePixelRatioF();
  const QRect device = QRectF(QPointF(local.topLeft()) * ratio, QSizeF(local.size()) * ratio).toAlignedRect();
  if (!device.intersects(QRect(0, 0, view_.Across().Screen(), view_.Down().Screen()))) return std::nullopt;
  return device;
}

// Fitted to the whole screen first, so a pattern the cover leaves alone
// stays in the middle; otherwise into the larger-zoomed of the parts
// beside and below the cover, unless the plane's reach keeps the view from
// moving the pattern there.
void PlanePanel::FitClear(const PlaneBox& box) {
  view_.Fit(box);
  const std::optional<QRect> cover = CoverRect();
  if (!cover || box.Empty() || !BoxOnScreen(box).intersects(*cover)) return;
  const int width = view_.Across().Screen(), height = view_.Down().Screen();
  const PlaneScreenArea beside{cover->right() + 1, 0, width - cover->right() - 1, height};
  const PlaneScreenArea below{0, cover->bottom() + 1, width, height - cover->bottom() - 1};
  if (beside.width <= 0 || below.height <= 0) return;
  const bool besideCloser = view_.FitZoom(box, below.width, below.height) < view_.FitZoom(box, beside.width, beside.height);
  const PlaneScreenArea& area = besideCloser ? beside : below;
  const PlaneViewport whole = view_;
  view_.Fit(box, area);
  if (!QRect(area.left, area.top, area.width, area.height).contains(BoxOnScreen(box))) view_ = whole;
}

// The device pixels the box's squares cover, cut a pixel beyond the screen.
QRect PlanePanel::BoxOnScreen(const PlaneBox& box) const {
  const int width = view_.Across().Screen(), height = view_.Down().Screen();
  const PlaneZoom zoom = view_.CurrentZoom();
  const int side = zoom.blockShift > 0 ? 1 : zoom.cellPixels;
  const auto pixel = [](std::int64_t at, int screen) { return static_cast<int>(std::clamp<std::int64_t>(at, -1, screen + 1)); };
  return {QPoint(pixel(view_.Across().PixelOf(box.left), width), pixel(view_.Down().PixelOf(box.top), height)),
          QPoint(pixel(view_.Across().PixelOf(box.right) + side - 1, width),
                 pixel(view_.Down().PixelOf(box.bottom) + side - 1, height))};
}

void PlanePanel::ShowStart() {
  view_.Centre(0, 0);
  hexBase_ = 0;
  ViewMoved();
}

bool PlanePanel::ShowsHexagons() const { return hexagonal_ && PlaneShowsHexagons(view_); }

void PlanePanel::BaseHexagonsOnMiddleRow() { hexBase_ = view_.Down().CellAt(view_.Down().Screen() / 2); }

void PlanePanel::ViewMoved() {
  Redraw();  // also repaints the preview over the cell now under the pointer
  emit ViewChanged();
}

QPoint PlanePanel::DevicePixelOf(QPointF position) const {
  const qreal ratio = devicePixelRatioF();
  return {DevicePixel(position.x(), ratio), DevicePixel(position.y(), ratio)};
}

PlaneCell PlanePanel::CellAt(QPointF position) const {
  const QPoint pixel = DevicePixelOf(position);
  if (ShowsHexagons()) return PlaneHexCellAt(view_, hexBase_, pixel.x(), pixel.y());
  return view_.CellAt(pixel.x(), pixel.y());
}

void PlanePanel::resizeEvent(QResizeEvent* event) {
  const qreal ratio = devicePixelRatioF();
  view_.SetScreen(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
  Redraw();
  QWidget::resizeEvent(event);
}

// In device pixels, each cell a whole square of the zoom's size.
void PlanePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  if (ratio != 1) painter.scale(1 / ratio, 1 / ratio);
  const QImage& image = image_.Image();
  if (ShowsHexagons()) {
    PaintPlaneHexagons(view_, hexBase_, image, image_.Frame().firstX, image_.Frame().firstY, hexagons_);
    painter.drawImage(0, 0, hexagons_);
    PaintPreview(painter);
    PaintOutline(painter);
    return;
  }
  const int side = view_.CurrentZoom().cellPixels;
  const QRect device(0, 0, static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
  painter.fillRect(device, Qt::black);
  const QRect target(-view_.Across().Lead(), -view_.Down().Lead(), image.width() * side, image.height() * side);
  painter.drawImage(target, image);
  PaintPreview(painter);
  PaintOutline(painter);
}

void PlanePanel::ShowPreview(std::vector<std::string> rows) {
  if (rows == preview_) return;
  preview_ = std::move(rows);
  update();
}

std::optional<PlaneCell> PlanePanel::PreviewCell() const {
  if (!pointerAt_ || selectingFrom_) return std::nullopt;
  return CellAt(*pointerAt_);
}

// Zoomed out, a pixel shows a block of cells: each is tinted once. Under
// hexagons, each cell's square shifts with its row.
void PlanePanel::PaintPreview(QPainter& painter) const {
  const std::optional<PlaneCell> at = PreviewCell();
  if (preview_.empty() || !at) return;
  const PlaneZoom zoom = view_.CurrentZoom();
  const int side = zoom.blockShift > 0 ? 1 : zoom.cellPixels;
  const QRect screen(0, 0, view_.Across().Screen(), view_.Down().Screen());
  const bool hexagons = ShowsHexagons();
  QRegion tinted;
  for (std::size_t i = 0; i < preview_.size(); ++i) {
    const std::int64_t top = view_.Down().PixelOf(at->y + static_cast<std::int64_t>(i));
    if (top + side <= 0 || top >= screen.height()) continue;
    const std::string& row = preview_[i];
    for (std::size_t j = 0; j < row.size(); ++j) {
      if (row[j] != 'O') continue;
      const std::int64_t x = at->x + static_cast<std::int64_t>(j);
      const std::int64_t left = hexagons
                                    ? PlaneHexLeft(view_, hexBase_, x, at->y + static_cast<std::int64_t>(i))
                                    : view_.Across().PixelOf(x);
      if (left + side <= 0 || left >= screen.width()) continue;
      tinted += QRect(static_cast<int>(left), static_cast<int>(top), side, side);
    }
  }
  const QColor tint = WorldOverlay::PreviewTint();
  for (const QRect& square : tinted) painter.fillRect(square, tint);
}

void PlanePanel::ShowSelection(std::optional<PlaneBox> box) {
  if (box == selection_) return;
  selection_ = box;
  update();
}

// As on the world: two colours in dashes, so the line shows over cells of
// any colour, inside the box's squares by one pixel. Edges off screen are
// left out.
void PlanePanel::PaintOutline(QPainter& painter) const {
  if (!selection_ || selection_->Empty()) return;
  if (ShowsHexagons()) return PaintHexOutline(painter);
  const int side = view_.CurrentZoom().blockShift > 0 ? 1 : view_.CurrentZoom().cellPixels;
  const std::int64_t left = view_.Across().PixelOf(selection_->left);
  const std::int64_t right = view_.Across().PixelOf(selection_->right) + side;
  const std::int64_t top = view_.Down().PixelOf(selection_->top);
  const std::int64_t bottom = view_.Down().PixelOf(selection_->bottom) + side;
  const int width = view_.Across().Screen(), height = view_.Down().Screen();
  const auto clamp = [](std::int64_t pixel, int screen) { return static_cast<double>(std::clamp<std::int64_t>(pixel, -4, screen + 4)); };
  const double x0 = clamp(left, width) + 1, x1 = clamp(right, width) - 1;
  const double y0 = clamp(top, height) + 1, y1 = clamp(bottom, height) - 1;
  std::vector<QLineF> edges;
  if (left >= -1 && left <= width) edges.emplace_back(x0, y0, x0, y1);
  if (right >= 0 && right <= width + 1) edges.emplace_back(x1, y0, x1, y1);
  if (top >= -1 && top <= height) edges.emplace_back(x0, y0, x1, y0);
  if (bottom >= 0 && bottom <= height + 1) edges.emplace_back(x0, y1, x1, y1);
  const QPen solid(Qt::black, 2);
  const QPen dashes(QColor(255, 220, 0), 2, Qt::DashLine);
  for (const QPen& pen : {solid, dashes}) {
    painter.setPen(pen);
    for (const QLineF& edge : edges) painter.drawLine(edge);
  }
}

// The selected box as its hexagons stand: the sides slanted with the rows'
// shift, cut where they leave the screen's lines.
void PlanePanel::PaintHexOutline(QPainter& painter) const {
  const PlaneBox& box = *selection_;
  const int side = view_.CurrentZoom().cellPixels;
  const double top = static_cast<double>(view_.Down().PixelOf(box.top)) + 1;
  const double bottom = static_cast<double>(view_.Down().PixelOf(box.bottom)) + side - 1;
  const auto left = [&](std::int64_t x, std::int64_t y) { return static_cast<double>(PlaneHexLeft(view_, hexBase_, x, y)); };
  const QPointF corners[4] = {{left(box.left, box.top) + 1, top},
                              {left(box.right, box.top) + side - 1, top},
                              {left(box.right, box.bottom) + side - 1, bottom},
                              {left(box.left, box.bottom) + 1, bottom}};
  const double first = -4, last = view_.Down().Screen() + 4.0;
  std::vector<QLineF> edges;
  for (int k = 0; k < 4; ++k) {
    QPointF a = corners[k], b = corners[(k + 1) % 4];
    if (std::max(a.y(), b.y()) < first || std::min(a.y(), b.y()) > last) continue;
    // Kept within the lines near the screen, along the edge's own slope.
    const auto cut = [&](QPointF& p, const QPointF& q) {
      const double y = std::clamp(p.y(), first, last);
      if (y != p.y()) p = {p.x() + (q.x() - p.x()) * (y - p.y()) / (q.y() - p.y()), y};
    };
    cut(a, b);
    cut(b, a);
    edges.emplace_back(a, b);
  }
  const QPen solid(Qt::black, 2);
  const QPen dashes(QColor(255, 220, 0), 2, Qt::DashLine);
  for (const QPen& pen : {solid, dashes}) {
    painter.setPen(pen);
    for (const QLineF& edge : edges) painter.drawLine(edge);
  }
}

void PlanePanel::mousePressEvent(QMouseEvent* event) {
  const bool dragsPlane = event->button() == Qt::MiddleButton ||
                          (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
  if (dragsPlane) {
    dragFrom_ = DevicePixelOf(event->position());
  } else if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier)) {
    selectingFrom_ = CellAt(event->position());
    if (!preview_.empty()) update();  // no preview while selecting
    emit SelectionDragged(*selectingFrom_, *selectingFrom_);
  } else if (event->button() == Qt::LeftButton && !dragFrom_) {
    leftHeld_ = true;
    emit LeftPressed(CellAt(event->position()));
  }
  QWidget::mousePressEvent(event);
}

void PlanePanel::mouseMoveEvent(QMouseEvent* event) {
  // The preview follows the pointer whether or not a button is held.
  const std::optional<PlaneCell> before = PreviewCell();
  pointerAt_ = event->position();
  if (!preview_.empty() && PreviewCell() != before) update();
  if (dragFrom_) {
    // The plane follows the pointer.
    const QPoint now = DevicePixelOf(event->position());
    const QPoint travel = now - *dragFrom_;
    dragFrom_ = now;
    view_.Pan(-travel.x(), -travel.y());
    ViewMoved();
  } else if (selectingFrom_ && (event->buttons() & Qt::LeftButton)) {
    emit SelectionDragged(*selectingFrom_, CellAt(event->position()));
  } else if (leftHeld_ && (event->buttons() & Qt::LeftButton)) {
    emit LeftDragged(CellAt(event->position()));
  }
  QWidget::mouseMoveEvent(event);
}

void PlanePanel::mouseReleaseEvent(QMouseEvent* event) {
  if (dragFrom_ && !(event->buttons() & (Qt::MiddleButton | Qt::LeftButton))) dragFrom_.reset();
  if (event->button() == Qt::LeftButton && selectingFrom_) {
    selectingFrom_.reset();
    update();  // the preview comes back
  }
  if (leftHeld_ && event->button() == Qt::LeftButton) {
    leftHeld_ = false;
    emit LeftReleased();
  }
  QWidget::mouseReleaseEvent(event);
}

void PlanePanel::leaveEvent(QEvent* event) {
  pointerAt_.reset();
  if (!preview_.empty()) update();
  QWidget::leaveEvent(event);
}

void PlanePanel::wheelEvent(QWheelEvent* event) {
  pointerAt_ = event->position();
  wheelTurn_ += event->angleDelta().y();
  const QPoint pixel = DevicePixelOf(event->position());
  bool moved = false;
  for (; wheelTurn_ >= kWheelNotch; wheelTurn_ -= kWheelNotch, moved = true) view_.ZoomIn(pixel.x(), pixel.y());
  for (; wheelTurn_ <= -kWheelNotch; wheelTurn_ += kWheelNotch, moved = true) view_.ZoomOut(pixel.x(), pixel.y());
  if (moved) ViewMoved();
  event->accept();
}

}  // namespace life
