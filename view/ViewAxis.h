#pragma once
// One direction of the view (across or down): how the device pixels of the
// screen along it show the cells of the torus along it.
//
// The world is seen through its image: one image pixel per cell, or zoomed
// out one per block of cells (the last block of a row may be narrower). An
// image pixel is a run of `pixels` device pixels. When the whole world's
// image fits on the screen it shows once, starting at device pixel `lead`,
// and black lies around it; otherwise it fills the screen, repeated as the
// torus repeats. Panning moves the image under the screen by `offset` device
// pixels and wraps: a world that fits rolls inside its place.

#include <cstdint>
#include <vector>

namespace life {

// Device pixels [device, device + length) show image pixels from `image` on;
// the first of them begins at device pixel `origin` (<= device: an image
// pixel may be cut by the screen's edge or by panning).
struct AxisRun {
  int device;
  int length;
  int image;
  int origin;
};

struct AxisSpan {
  int first;
  int length;
};

class ViewAxis {
 public:
  // screen: device pixels; cells: the world's size; pixels and blockCells:
  // the zoom. A world that fits begins at the screen's start, or centred.
  void Set(int screen, int cells, int pixels, int blockCells, bool centred);

  // Moves the image by `devicePixels` (positive: the world slides toward
  // the start, showing what lay beyond the end). A world that fits rolls by
  // whole image pixels.
  void Pan(std::int64_t devicePixels);
  void SetOffset(std::int64_t devicePixels);

  // The cell under device pixel x: the first cell of its block. Beyond a
  // world that fits, a cell outside 0 .. cells - 1 on that side.
  int CellAt(int x) const;
  // The position in cells (fractional, not wrapped) at device position x.
  double CellOf(double x) const;
  // The position along a drag at device pixel x: the cell under it plus
  // `cells` for each wrap of the torus from the screen's start, so that
  // positions run on across the seam; beyond a world that fits they run on
  // from its edges. Positions StrokeFirst() .. StrokeFirst() + cells - 1
  // show the world; any position does on an axis the screen repeats.
  int StrokePosition(int x) const;
  int StrokeFirst() const { return fits_ ? FirstShown() * block_ : 0; }
  // Pans so that position `cell` lies in device pixel x, as near its
  // centre as whole device pixels allow (a world that fits: in its cell).
  void Anchor(double cell, int x);

  // The runs of device pixels [first, last) that show the world, split
  // where the torus wraps.
  std::vector<AxisRun> Runs(int first, int last) const;
  // The device pixels showing image pixels [first, first + length).
  std::vector<AxisSpan> Spans(int first, int length) const;

  int Screen() const { return screen_; }
  int Cells() const { return cells_; }
  int Pixels() const { return pixels_; }
  int BlockCells() const { return block_; }
  // Image pixels along the axis.
  int ImagePixels() const { return image_; }
  bool Fits() const { return fits_; }
  int Lead() const { return lead_; }
  // Device pixels showing the world.
  int Extent() const { return extent_; }
  std::int64_t Offset() const { return offset_; }
  // The image pixels the screen shows: ShownCount() of them from
  // FirstShown() on, wrapping past the last.
  int FirstShown() const { return static_cast<int>(offset_ / pixels_); }
  int ShownCount() const;

 private:
  std::int64_t Period() const { return static_cast<std::int64_t>(image_) * pixels_; }
  void Normalise();

  int screen_ = 1;
  int cells_ = 1;
  int pixels_ = 1;
  int block_ = 1;
  int image_ = 1;
  bool fits_ = true;
  int lead_ = 0;
  int extent_ = 1;
  std::int64_t offset_ = 0;
};

}  // namespace life
