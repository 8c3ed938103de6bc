// Feeds arbitrary bytes to the world text reader on a grid chosen by the first
// two bytes, and traps if the reader touches a cell it must leave alone.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/WorldText.h"

namespace {

constexpr std::int32_t kSentinel = 0x5EA5EA5E;
// The layer read into; grids chosen by the input may be larger.
constexpr int kLayerColumns = 200;
constexpr int kLayerRows = 150;

const life::Layer& SentinelLayer() {
  static const life::Layer layer = [] {
    life::Layer filled(kLayerColumns, kLayerRows);
    filled.Fill(kSentinel);
    return filled;
  }();
  return layer;
}

bool RowsEqual(const life::Layer& a, const life::Layer& b, int x, int fromRow, int toRow) {
  for (int y = fromRow; y < toRow; ++y) {
    if (a[x][y] != b[x][y]) return false;
  }
  return true;
}

bool RowsUntouched(const life::Layer& layer, int x, int fromRow) {
  return RowsEqual(layer, SentinelLayer(), x, fromRow, kLayerRows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int columns = 1 + data[0] % kLayerColumns;
  const int rows = 1 + data[1] % kLayerRows;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  static life::Layer layer;
  layer = SentinelLayer();

  const life::ReadOutcome outcome = life::ReadWorldText(text, layer, columns, rows);
  const int read = outcome.valuesRead;
  if (read < 0 || read > columns * rows) __builtin_trap();

  // Outside the grid nothing may change; inside, cells after the last value read keep theirs.
  for (int x = 0; x < kLayerColumns; ++x) {
    int firstKept = rows;
    if (x >= columns) {
      firstKept = 0;
    } else if (x * rows + rows > read) {
      firstKept = read > x * rows ? read - x * rows : 0;
    }
    if (!RowsUntouched(layer, x, firstKept)) __builtin_trap();
  }

  // A complete read must come back the same when written and read again.
  if (read == columns * rows) {
    static life::Layer again(kLayerColumns, kLayerRows);
    const std::string written = life::FormatWorldText(layer, columns, rows);
    const life::ReadOutcome second = life::ReadWorldText(written, again, columns, rows);
    if (second.valuesRead != read || second.badValue) __builtin_trap();
    for (int x = 0; x < columns; ++x) {
      if (!RowsEqual(again, layer, x, 0, rows)) __builtin_trap();
    }
  }
  return 0;
}
