#pragma once
// How a world file fits the grid and the tail length it is read under. The
// reading itself never changes for this (ReadWorldText); the check says what
// that reading did with a file that does not match: where it stopped before
// the grid was full, how the file's lines compare with the grid's columns
// and rows, and which values lie above the live value. Pure C++.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace life {

// Where reading stopped before the grid was full.
struct WorldTextStop {
  enum class Kind {
    EndOfData,  // the file holds no more values
    EndMark,    // a 0x1A byte ends the data
    NotAValue,  // text that is no 32-bit whole number
  };
  Kind kind = Kind::EndOfData;
  // Of the 0x1A byte or the text; at the end of the data, of the last value
  // (line 1, column 0 when there is none). Both count from 1, columns in bytes.
  int line = 1;
  int column = 0;
  std::string text;  // the text that is no value, up to the next whitespace, cut short when long
};

struct WorldTextFit {
  long long cells = 0;  // the grid's columns x rows
  long long filled = 0;  // cells the reading filled
  std::optional<WorldTextStop> stop;  // set when filled < cells

  // The lines holding values that end before any stop, and the fewest and
  // most values one of them holds (0 when there is none).
  long long valueLines = 0;
  long long fewestPerLine = 0;
  long long mostPerLine = 0;

  // Among the filled cells: those holding the live value, those above it,
  // the largest value and how many cells hold it.
  long long live = 0;
  long long aboveLive = 0;
  std::int32_t largest = 0;
  long long atLargest = 0;

  // The file's lines are the grid's columns, each holding the grid's rows.
  bool LinesMatch(int columns, int rows) const;
  // Nothing to tell: every cell filled, lines as the grid, nothing above the
  // live value, and a live value among the values unless all are 0.
  bool Matches(int columns, int rows) const;
};

// The longest text a stop shows.
inline constexpr std::size_t kStopTextBytes = 24;

WorldTextFit CheckWorldText(std::string_view bytes, int columns, int rows, std::int32_t aliveValue);

}  // namespace life
