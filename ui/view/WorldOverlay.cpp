#include "ui/view/WorldOverlay.h"

#include <QPen>
#include <QRegion>
#include <algorithm>
#include <utility>

namespace life {

namespace {

bool OnGrid(const QPoint& cell, QSize grid) {
  return cell.x() >= 0 && cell.y() >= 0 && cell.x() < grid.width() && cell.y() < grid.height();
}

QRegion Cells(const GridRect& rect, QSize grid) {
  QRegion cells;
  for (const GridRect& piece :
       UnwrappedPieces(FitToGrid(rect, grid.width(), grid.height()), grid.width(), grid.height())) {
    cells += QRect(piece.x, piece.y, piece.width, piece.height);
  }
  return cells;
}

}  // namespace

QRegion WorldOverlay::SetPreview(std::vector<std::string> rows, QSize grid) {
  QRegion changed = PreviewCells(grid);
  rows_ = std::move(rows);
  return changed + PreviewCells(grid);
}

QRegion WorldOverlay::SetPointer(std::optional<QPoint> cell, QSize grid) {
  if (cell == pointer_) return {};
  QRegion changed = PreviewCells(grid);
  pointer_ = cell;
  return changed + PreviewCells(grid);
}

QRegion WorldOverlay::SetSelection(std::optional<GridRect> rect, QSize grid) {
  if (rect == selection_) return {};
  QRegion changed = OutlineCells(grid);
  selection_ = rect;
  return changed + OutlineCells(grid);
}

// A click beyond the grid places nothing, so nothing is previewed there.
QRegion WorldOverlay::PreviewCells(QSize grid) const {
  if (rows_.empty() || !pointer_ || !OnGrid(*pointer_, grid)) return {};
  int width = 0;
  for (const std::string& row : rows_) width = std::max(width, static_cast<int>(row.size()));
  return Cells({pointer_->x(), pointer_->y(), width, static_cast<int>(rows_.size())}, grid);
}

// The outline lies on the cells along the rectangle's edges.
QRegion WorldOverlay::OutlineCells(QSize grid) const {
  if (!selection_) return {};
  QRegion cells;
  for (const QRect& piece : Cells(*selection_, grid)) {
    cells += QRegion(piece).subtracted(piece.adjusted(1, 1, -1, -1));
  }
  return cells;
}

void WorldOverlay::Paint(QPainter& painter, const QRect& area, QSize grid,
                         const std::function<QRect(const QRect&)>& squares) const {
  PaintPreview(painter, area, grid, squares);
  PaintOutline(painter, grid, squares);
}

void WorldOverlay::PaintPreview(QPainter& painter, const QRect& area, QSize grid,
                                const std::function<QRect(const QRect&)>& squares) const {
  if (rows_.empty() || !pointer_ || !OnGrid(*pointer_, grid)) return;
  // Zoomed out, several cells share a square: each square is tinted once.
  QRegion tinted;
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    const std::string& row = rows_[static_cast<std::size_t>(i)];
    const int y = (pointer_->y() + i) % grid.height();
    for (int j = 0; j < static_cast<int>(row.size()); ++j) {
      if (row[static_cast<std::size_t>(j)] != 'O') continue;
      const QRect square = squares(QRect((pointer_->x() + j) % grid.width(), y, 1, 1));
      if (square.intersects(area)) tinted += square;
    }
  }
  const QColor tint = PreviewTint();
  for (const QRect& square : tinted) painter.fillRect(square, tint);
}

// Two colours in dashes, so the line shows over cells of any colour. Only
// the rectangle's own edges are drawn, not where a wrapping piece meets the
// grid's edge.
void WorldOverlay::PaintOutline(QPainter& painter, QSize grid,
                                const std::function<QRect(const QRect&)>& squares) const {
  if (!selection_) return;
  const GridRect rect = FitToGrid(*selection_, grid.width(), grid.height());
  const int right = (rect.x + rect.width - 1) % grid.width();
  const int bottom = (rect.y + rect.height - 1) % grid.height();
  QPen solid(Qt::black, 2);
  QPen dashes(QColor(255, 220, 0), 2, Qt::DashLine);
  for (const GridRect& piece : UnwrappedPieces(rect, grid.width(), grid.height())) {
    // Inside the squares by one pixel, so the 2-pixel line stays on the piece.
    const QRectF box = QRectF(squares(QRect(piece.x, piece.y, piece.width, piece.height))).adjusted(1, 1, -1, -1);
    std::vector<QLineF> edges;
    if (piece.x == rect.x) edges.emplace_back(box.topLeft(), box.bottomLeft());
    if (piece.x + piece.width - 1 == right) edges.emplace_back(box.topRight(), box.bottomRight());
    if (piece.y == rect.y) edges.emplace_back(box.topLeft(), box.topRight());
    if (piece.y + piece.height - 1 == bottom) edges.emplace_back(box.bottomLeft(), box.bottomRight());
    for (const QPen& pen : {solid, dashes}) {
      painter.setPen(pen);
      for (const QLineF& edge : edges) painter.drawLine(edge);
    }
  }
}

}  // namespace life
