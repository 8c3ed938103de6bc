#include "ui/files/HashedSaving.h"

#include <algorithm>
#include <vector>

#include "files/Macrocell.h"
#include "files/SparseRle.h"
#include "ui/files/FileWriting.h"

namespace life {

namespace {

std::int64_t Offset(std::int64_t at, std::int64_t by) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(at) + static_cast<std::uint64_t>(by));
}

}  // namespace

QString SaveHashedPattern(const hashlife::HashedPlane& plane, const QString& path, const std::string& rule,
                          hashlife::Cell offset, std::string_view name) {
  const bool macrocell = path.endsWith(".mc", Qt::CaseInsensitive);
  if (macrocell && offset != hashlife::Cell{}) {
    return QString("the pattern lies farther out than a macrocell file places one (2^61 cells from the middle); "
                   "write it as RLE");
  }
  std::vector<hashlife::Cell> cells;
  hashlife::PlaneBox box;
  if (!macrocell) {
    box = plane.LiveBox();
    const auto side = [](std::int64_t low, std::int64_t high) {
      return static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    };
    if (plane.Population() > kLargestRlePopulation ||
        (!box.Empty() && std::max(side(box.left, box.right), side(box.top, box.bottom)) > kLargestRleSide)) {
      return QString("the pattern has %1 live cells in a box too large for RLE (at most %2 cells and %3 a side); "
                     "write it as a macrocell file, %4.mc")
          .arg(plane.Population())
          .arg(kLargestRlePopulation)
          .arg(kLargestRleSide)
          .arg(path.endsWith(".rle", Qt::CaseInsensitive) ? path.chopped(4) : path);
    }
    cells = plane.LiveCells();
    for (hashlife::Cell& cell : cells) cell = {Offset(cell.x, offset.x), Offset(cell.y, offset.y)};
    box = {Offset(box.left, offset.x), Offset(box.top, offset.y), Offset(box.right, offset.x), Offset(box.bottom, offset.y)};
    std::sort(cells.begin(), cells.end(),
              [](const hashlife::Cell& a, const hashlife::Cell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  }
  const std::vector<hashlife::QuadtreeLine> tree = macrocell ? plane.Quadtree() : std::vector<hashlife::QuadtreeLine>{};
  const FileWrite written = ReplaceFileWith(path, [&](const ByteSink& sink) {
    if (macrocell) {
      WriteMacrocell(tree, rule, plane.Generation(), sink);
    } else {
      WriteCellsRle(cells, box, rule, plane.Generation(), sink, name);
    }
  });
  if (!written.reason.isEmpty()) return QString("could not write %1: %2").arg(path, written.reason);
  return {};
}

}  // namespace life
