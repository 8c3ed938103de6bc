#pragma once
// The image of the world as painted: one pixel per cell, in the colours of
// the tail length it was painted with; zoomed out, one pixel per block of
// cells, showing the block's most alive cell. It is the record of what the
// screen shows; the panel scales it up to squares. Drawing writes only the
// pixels whose colour changes and remembers where, so that only those
// squares need to reach the screen.

#include <QImage>
#include <QRegion>
#include <vector>

#include "display/CellColours.h"
#include "engine/World.h"

namespace life {

class WorldImage {
 public:
  // Sizes the image to columns x rows cells, all black.
  void Resize(int columns, int rows);
  // Sizes the image to blocks of blockCells x blockCells cells covering
  // columns x rows cells (the last block of a row or column may be smaller),
  // all black.
  void Resize(int columns, int rows, int blockCells);
  int BlockCells() const { return blockCells_; }

  // Brings every cell's pixel to its colour in `layer` (with the world's
  // tail length), writing only pixels that change. Cells of the world
  // beyond the image are left out.
  void Draw(const World& world, const Layer& layer);

  // One pixel per cell, (x, y) for cell (x, y); zoomed out, (x, y) for the
  // block of cells from (x, y) times the block size.
  const QImage& Image() const { return image_; }

  // The pixels that changed since the last call, in image coordinates (a
  // little more at most: whole tiles of pixels).
  QRegion TakeChangedCells();

  // Frees the pixels; drawing afterwards does nothing.
  void Release();

  bool IsNull() const { return image_.isNull(); }

 private:
  void MarkChanged(int x, int y);
  void DrawBlocks(const World& world, const Layer& layer);

  QImage image_;
  ColourTable colours_;
  int blockCells_ = 1;
  // Changed pixels are remembered by tiles of kBlock x kBlock pixels.
  static constexpr int kBlock = 8;
  std::vector<unsigned char> changedBlocks_;
  int blocksAcross_ = 0;
  int blocksDown_ = 0;
};

}  // namespace life
