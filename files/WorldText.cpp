#include "files/WorldText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "files/WorldTextTokens.h"

namespace life {

using namespace world_text;

namespace {

int ClampColumns(const Layer& layer, int columns) { return std::clamp(columns, 0, layer.Columns()); }
int ClampRows(const Layer& layer, int rows) { return std::clamp(rows, 0, layer.Rows()); }

}  // namespace

std::string FormatWorldText(const Layer& layer, int columns, int rows) {
  columns = ClampColumns(layer, columns);
  rows = ClampRows(layer, rows);
  std::string text;
  // "-2147483648 " is the longest value; two more bytes end each line.
  text.reserve(static_cast<std::size_t>(columns) * (static_cast<std::size_t>(rows) * 12 + 2));
  char buffer[16];
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, layer[x][y]);
      text.append(buffer, result.ptr);
      text.push_back(' ');
    }
    text.append("\r\n");
  }
  return text;
}

ReadOutcome ReadWorldText(std::string_view bytes, Layer& layer, int columns, int rows) {
  columns = ClampColumns(layer, columns);
  rows = ClampRows(layer, rows);
  TextCursor cursor(bytes);
  ReadOutcome outcome;
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      std::int32_t value = 0;
      switch (ReadInt(cursor, value)) {
        case ReadStatus::kValue:
          layer[x][y] = value;
          ++outcome.valuesRead;
          break;
        case ReadStatus::kEnd:
          return outcome;
        case ReadStatus::kBad:
          outcome.badValue = true;
          return outcome;
      }
    }
  }
  return outcome;
}

}  // namespace life
