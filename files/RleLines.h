#pragma once
// The body of an RLE text as it is written: tokens such as "3o" or "2$",
// lines of at most 70 characters, handed to a sink a piece at a time.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/PatternWriter.h"

namespace life {

inline constexpr std::size_t kLongestRleLine = 70;
// Text goes to the sink in pieces of about this size.
inline constexpr std::size_t kRlePieceBytes = std::size_t{64} << 10;

// Tokens such as "3o" or "2$", a new line started rather than a token split,
// so no line passes kLongestRleLine; the text goes to the sink a piece at a time.
class RleLines {
 public:
  explicit RleLines(const TextSink& sink) : sink_(sink) {}

  void Text(std::string_view text) {
    pending_ += text;
    if (pending_.size() >= kRlePieceBytes) Send();
  }
  // `tag` is one cell letter, or two for the states past 'X'.
  void Token(std::int64_t count, std::string_view tag) {
    char token[24];
    std::size_t size = 0;
    if (count > 1) {
      const std::string digits = std::to_string(count);
      size = digits.copy(token, sizeof token - 3);
    }
    size += tag.copy(token + size, 2);
    if (line_.size() + size > kLongestRleLine) FlushLine();
    line_.append(token, size);
  }
  bool Stopped() const { return stopped_; }
  bool Finish() {
    FlushLine();
    Send();
    return !stopped_;
  }

 private:
  void FlushLine() {
    if (line_.empty()) return;
    line_ += '\n';
    Text(line_);
    line_.clear();
  }
  void Send() {
    if (!stopped_ && !pending_.empty()) stopped_ = !sink_(pending_);
    pending_.clear();
  }

  const TextSink& sink_;
  std::string pending_;
  std::string line_;
  bool stopped_ = false;
};

// Text on one line: line breaks become spaces.
inline std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

}  // namespace life
