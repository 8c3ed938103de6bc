#include "files/WorldText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace life {

namespace {

int ClampColumns(const Layer& layer, int columns) { return std::clamp(columns, 0, layer.Columns()); }
int ClampRows(const Layer& layer, int rows) { return std::clamp(rows, 0, layer.Rows()); }

// A view of the data with every CR skipped and nothing from the first 0x1A on.
class TextCursor {
 public:
  explicit TextCursor(std::string_view bytes) : bytes_(bytes.substr(0, bytes.find('\x1A'))) {}

  // The next character, or nullopt at the end of the data.
  std::optional<char> Peek() {
    while (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
    if (pos_ == bytes_.size()) return std::nullopt;
    return bytes_[pos_];
  }

  void Advance() { ++pos_; }  // only after a Peek that gave a character

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class ReadStatus { kValue, kEnd, kBad };

ReadStatus ReadInt(TextCursor& cursor, std::int32_t& value) {
  std::optional<char> c = cursor.Peek();
  while (c && IsSpace(*c)) {
    cursor.Advance();
    c = cursor.Peek();
  }
  if (!c) return ReadStatus::kEnd;

  bool negative = false;
  if (*c == '+' || *c == '-') {
    negative = *c == '-';
    cursor.Advance();
    c = cursor.Peek();
  }
  if (!c || !IsDigit(*c)) return ReadStatus::kBad;

  // The magnitude is cut off as soon as it passes 2^31, so it never overflows
  // however long the run of digits is.
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  while (c && IsDigit(*c)) {
    magnitude = magnitude * 10 + (*c - '0');
    if (magnitude > kLimit) return ReadStatus::kBad;
    cursor.Advance();
    c = cursor.Peek();
  }
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > std::numeric_limits<std::int32_t>::max()) return ReadStatus::kBad;
  value = static_cast<std::int32_t>(signedValue);
  return ReadStatus::kValue;
}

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
