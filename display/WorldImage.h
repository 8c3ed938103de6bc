#pragma once
// The off-screen image of the world: one filled CellSize square per cell,
// pixels outside the grid black. Painting a generation touches only the cells
// it changes; the full-size squares are brought up to date when the image is
// read, so a run can paint every generation and present only at screen pace.

#include <QImage>
#include <vector>

#include "display/CellColours.h"
#include "engine/World.h"

namespace life {

class WorldImage {
 public:
  // Sizes the image (all black) and sets the side of a cell in pixels (at least 1).
  void Resize(int width, int height, int cellSize);

  // Paints every cell of the active region from CurrentWorld.
  void DrawWorld(const World& world);

  // Paints, with NextWorld's colour, every cell whose NextWorld value differs
  // from its CurrentWorld value. Call between the generation and its commit.
  void DrawChanges(const World& world);

  // The image with every painted square in place.
  const QImage& Image();

  // Frees the pixels; drawing afterwards does nothing.
  void Release();

  bool IsNull() const { return image_.isNull(); }
  int CellSize() const { return cellSize_; }

 private:
  // Stores a cell's pixel in the record; marks its row when it changes.
  void Record(int x, int y, std::uint32_t pixel);
  void UseTailLength(int tailLength);
  std::uint32_t* RecordRow(int y);
  // Cells of the world whose squares start inside the image.
  int VisibleColumns(const World& world) const;
  int VisibleRows(const World& world) const;
  void FlushRow(int y);

  QImage image_;
  int cellSize_ = 1;
  ColourTable colours_;
  // The painted pixel of every cell whose square starts inside the image,
  // row by row; the full-size squares follow it when Image() is read.
  std::vector<std::uint32_t> cells_;
  std::vector<unsigned char> dirtyRows_;  // cell rows whose squares lag cells_
  int recordColumns_ = 0;
  int recordRows_ = 0;
};

}  // namespace life
