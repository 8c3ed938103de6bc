#include "ui/files/PlaneGifRecording.h"

#include <QDir>
#include <QLocale>
#include <algorithm>
#include <new>

#include "ui/files/GifLimits.h"

namespace life {

namespace {

std::uint64_t Distance(std::int64_t a, std::int64_t b) {
  return a >= b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)
                : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
}

std::int64_t Cells(std::int64_t first, std::int64_t last) {
  return static_cast<std::int64_t>(std::min<std::uint64_t>(Distance(last, first) + 1, std::uint64_t{1} << 62));
}

}  // namespace

PlaneGifRecording::PlaneGifRecording(const Universe& plane, const QString& path, const GifSettings& settings,
                                     const PlaneGifBound& bound, WriteFaults faults)
    : plane_(plane),
      path_(path),
      settings_(settings),
      largestSide_(bound.largestSide),
      keptBytes_(bound.keptBytes),
      file_(path, std::move(faults)),
      palette_(plane.TailLength(), plane.CurrentRule().IsGenerations(), GifWriter::kMostColours),
      writer_(palette_.Colours(), palette_.IndexOf(0), largestSide_,
              static_cast<std::size_t>(bound.keptBytes)) {
  settings_.pixelsPerCell = std::max(settings_.pixelsPerCell, 1);
  const PlaneBox box = plane.OccupiedBox();
  const std::int64_t columns = box.Empty() ? 0 : Cells(box.left, box.right);
  const std::int64_t rows = box.Empty() ? 0 : Cells(box.top, box.bottom);
  refused_ = PlaneGifSizeProblem(columns, rows, settings_.pixelsPerCell, bound);
  // An unwritable folder is said at once, not after the run.
  if (!refused_.isEmpty() || !file_.Begin()) return;
  AddFrame();
}

QString PlaneGifRecording::GrewBeyond() const {
  return QString("the pattern grew beyond the %1 x %1 pixels its frames may take").arg(largestSide_);
}

void PlaneGifRecording::AddFrame() {
  const PlaneBox box = plane_.OccupiedBox();
  const int side = settings_.pixelsPerCell;
  PixelBox pixels;
  if (!box.Empty()) {
    if (!haveOrigin_) {
      haveOrigin_ = true;
      originX_ = box.left;
      originY_ = box.top;
    }
    // Beyond the bound from the first box's corner, the picture could not hold it.
    const std::uint64_t reach = static_cast<std::uint64_t>(largestSide_ / side);
    if (Distance(box.left, originX_) > reach || Distance(box.top, originY_) > reach ||
        Cells(box.left, box.right) > static_cast<std::int64_t>(reach) ||
        Cells(box.top, box.bottom) > static_cast<std::int64_t>(reach)) {
      ended_ = GrewBeyond();
      return;
    }
    pixels = {(box.left - originX_) * side, (box.top - originY_) * side, Cells(box.left, box.right) * side,
              Cells(box.top, box.bottom) * side};
  }
  try {
    pixels_.assign(static_cast<std::size_t>(pixels.width * pixels.height), palette_.IndexOf(0));
    const int tail = plane_.TailLength();
    const bool dying = plane_.CurrentRule().IsGenerations();
    const std::size_t width = static_cast<std::size_t>(pixels.width);
    if (!box.Empty()) {
      plane_.ForEachCellIn(box, [&](std::int64_t x, std::int64_t y, std::int32_t value) {
        const std::uint8_t index = palette_.IndexOf(value, tail, dying);
        std::uint8_t* corner = pixels_.data() + static_cast<std::size_t>((y - box.top) * side) * width +
                               static_cast<std::size_t>((x - box.left) * side);
        for (int dy = 0; dy < side; ++dy) std::fill_n(corner + static_cast<std::size_t>(dy) * width, side, index);
      });
    }
    if (!writer_.AddFrame(pixels, pixels_, settings_.delayCentiseconds)) {
      if (writer_.LimitReached() == GrowingGifWriter::Limit::Side) ended_ = GrewBeyond();
      if (writer_.LimitReached() == GrowingGifWriter::Limit::KeptBytes) {
        ended_ = QString("its frames reached the %1 kept in memory until the file is written")
                     .arg(QLocale(QLocale::English).formattedDataSize(keptBytes_));
      }
    }
  } catch (const std::bad_alloc&) {
    refused_ = QString("there is not enough memory for a frame of %1 x %2 pixels").arg(pixels.width).arg(pixels.height);
  }
}

void PlaneGifRecording::AfterGeneration() {
  if (!Problem().isEmpty() || !ended_.isEmpty() || finished_ || ++sinceFrame_ < settings_.generationsPerFrame) return;
  sinceFrame_ = 0;
  AddFrame();
}

QString PlaneGifRecording::Problem() const {
  return GifRecordingProblem(path_, refused_, file_.Problem().reason, writer_.Error());
}

QString PlaneGifRecording::Finish() {
  if (!finished_ && Problem().isEmpty()) {
    finished_ = true;
    const auto output = [this](std::string_view bytes) { return file_.Write(bytes); };
    try {
      if (writer_.Close(output)) file_.Finish();
    } catch (const std::bad_alloc&) {
      refused_ = "there is not enough memory to finish it";
    }
  }
  return Problem();
}

}  // namespace life
