#pragma once
// The values of world text as the reader takes them: CR bytes dropped, the
// data ending at the first 0x1A, values separated by whitespace. Shared by
// the reader and by the check that tells how a file fits the grid.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace life::world_text {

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

  // Where the cursor stands in the bytes it was given.
  std::size_t Position() const { return pos_; }
  // The data the values come from: the bytes up to the first 0x1A.
  std::string_view Data() const { return bytes_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

inline bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline void SkipSpace(TextCursor& cursor) {
  std::optional<char> c = cursor.Peek();
  while (c && IsSpace(*c)) {
    cursor.Advance();
    c = cursor.Peek();
  }
}

enum class ReadStatus { kValue, kEnd, kBad };

inline ReadStatus ReadInt(TextCursor& cursor, std::int32_t& value) {
  SkipSpace(cursor);
  std::optional<char> c = cursor.Peek();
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

}  // namespace life::world_text
