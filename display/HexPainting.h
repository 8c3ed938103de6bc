#pragma once
// A hexagonal rule's world painted as hexagons (view/HexCells.h): each
// device pixel the colour of the cell whose hexagon covers it, read from
// the world image (one pixel per cell).

#include <QImage>
#include <QRect>

#include <cstdint>

#include "view/PlaneViewport.h"
#include "view/Viewport.h"

namespace life {

// Device pixels `area` of the view into `into` (sized to the area): the
// colours of `cells`, whose pixel (0, 0) is cell (firstX, firstY) and which
// goes on across the world's edges (columns x rows of the view's world);
// black where no cell of the world lies, or where the image holds none.
void PaintHexagons(const Viewport& view, const QImage& cells, int firstX, int firstY, const QRect& area,
                   QImage& into);

// The unbounded plane's screen (`into`, sized to it) as hexagons
// (view/PlaneHexCells.h): the colours of `cells`, whose pixel (0, 0) is
// cell (firstX, firstY); black where the image holds no cell.
void PaintPlaneHexagons(const PlaneViewport& view, std::int64_t baseRow, const QImage& cells, std::int64_t firstX,
                        std::int64_t firstY, QImage& into);

}  // namespace life
