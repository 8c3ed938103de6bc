#include "files/WorldFileFit.h"

#include <algorithm>

#include "files/WorldTextTokens.h"

namespace life {

using namespace world_text;

namespace {

// Lines and columns of positions met in rising order, counted as it goes.
class LineCounter {
 public:
  explicit LineCounter(std::string_view data) : data_(data) {}

  int LineOf(std::size_t position) {
    for (; scanned_ < position; ++scanned_) {
      if (data_[scanned_] == '\n') {
        ++line_;
        lineStart_ = scanned_ + 1;
      }
    }
    return line_;
  }
  int ColumnOf(std::size_t position) {
    LineOf(position);
    return static_cast<int>(position - lineStart_) + 1;
  }

 private:
  std::string_view data_;
  std::size_t scanned_ = 0;
  std::size_t lineStart_ = 0;
  int line_ = 1;
};

// Values per line, for the lines that end (in a line feed) before `end`.
class LineShape {
 public:
  void Value(int line) {
    if (line != line_) Close();
    line_ = line;
    ++count_;
  }
  // The line holding the last value counts when a line feed ends it.
  void Finish(bool lastLineEnded) {
    if (lastLineEnded) Close();
  }
  void Into(WorldTextFit& fit) const {
    fit.valueLines = lines_;
    fit.fewestPerLine = lines_ > 0 ? fewest_ : 0;
    fit.mostPerLine = most_;
  }

 private:
  void Close() {
    if (count_ == 0) return;
    fewest_ = lines_ == 0 ? count_ : std::min(fewest_, count_);
    most_ = std::max(most_, count_);
    ++lines_;
    count_ = 0;
  }

  int line_ = 0;
  long long count_ = 0;
  long long lines_ = 0;
  long long fewest_ = 0;
  long long most_ = 0;
};

std::string TextAt(std::string_view data, std::size_t position) {
  std::string text;
  for (std::size_t i = position; i < data.size() && !IsSpace(data[i]) && data[i] != '\r'; ++i) {
    if (text.size() == kStopTextBytes) {
      text += "...";
      break;
    }
    text += data[i];
  }
  return text;
}

}  // namespace

bool WorldTextFit::LinesMatch(int columns, int rows) const {
  return valueLines == columns && fewestPerLine == rows && mostPerLine == rows;
}

bool WorldTextFit::Matches(int columns, int rows) const {
  return filled == cells && LinesMatch(columns, rows) && aboveLive == 0 && (live > 0 || largest <= 0);
}

WorldTextFit CheckWorldText(std::string_view bytes, int columns, int rows, std::int32_t aliveValue) {
  WorldTextFit fit;
  fit.cells = static_cast<long long>(std::max(columns, 0)) * std::max(rows, 0);
  TextCursor cursor(bytes);
  LineCounter lines(cursor.Data());
  LineShape shape;
  std::size_t lastValueEnd = 0;
  int lastValueLine = 1;
  // The whole file is looked at, also past the grid, for the shape of its lines.
  while (true) {
    SkipSpace(cursor);
    const std::size_t start = cursor.Position();
    std::int32_t value = 0;
    const ReadStatus status = ReadInt(cursor, value);
    if (status == ReadStatus::kBad) {
      // The line it stands on is cut short; the line of the last value, if another, ended.
      shape.Finish(lines.LineOf(start) > lastValueLine);
      if (fit.filled < fit.cells) {
        fit.stop = WorldTextStop{WorldTextStop::Kind::NotAValue, lines.LineOf(start), lines.ColumnOf(start),
                                 TextAt(cursor.Data(), start)};
      }
      break;
    }
    if (status == ReadStatus::kEnd) {
      const bool endMark = cursor.Data().size() < bytes.size();
      const std::string_view after = cursor.Data().substr(lastValueEnd);
      shape.Finish(after.find('\n') != std::string_view::npos);
      if (fit.filled < fit.cells) {
        if (endMark) {
          const std::size_t mark = cursor.Data().size();
          fit.stop = WorldTextStop{WorldTextStop::Kind::EndMark, lines.LineOf(mark), lines.ColumnOf(mark), {}};
        } else {
          fit.stop = WorldTextStop{WorldTextStop::Kind::EndOfData, lastValueLine, 0, {}};
        }
      }
      break;
    }
    lastValueLine = lines.LineOf(start);
    lastValueEnd = cursor.Position();
    shape.Value(lastValueLine);
    if (fit.filled == fit.cells) continue;
    ++fit.filled;
    if (value == aliveValue) ++fit.live;
    if (value > aliveValue) ++fit.aboveLive;
    if (fit.filled == 1 || value > fit.largest) {
      fit.largest = value;
      fit.atLargest = 0;
    }
    if (value == fit.largest) ++fit.atLargest;
  }
  shape.Into(fit);
  return fit;
}

}  // namespace life
