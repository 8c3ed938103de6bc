#include "files/PatternWriter.h"

#include <algorithm>

namespace life {

namespace {

constexpr std::size_t kLongestLine = 70;

// Appends tokens such as "3o" or "2$", starting a new line rather than
// splitting a token, so no line passes kLongestLine.
class RleLines {
 public:
  void Token(int count, char tag) {
    const std::string token = (count > 1 ? std::to_string(count) : std::string()) + tag;
    if (line_.size() + token.size() > kLongestLine) Flush();
    line_ += token;
  }
  std::string Finish() {
    Flush();
    return std::move(text_);
  }

 private:
  void Flush() {
    if (line_.empty()) return;
    text_ += line_;
    text_ += '\n';
    line_.clear();
  }

  std::string text_;
  std::string line_;
};

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
};

Box LiveBox(const Layer& layer, int columns, int rows, std::int32_t alive) {
  Box box{columns, rows, -1, -1};
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      if (layer[x][y] != alive) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

// The header and body of a width x height rectangle whose cell (i, j),
// counted from its top-left corner, is live when live(i, j) says so.
template <typename Live>
std::string FormatRle(int width, int height, Live live, std::string_view name, int generation, std::string_view rule) {
  std::string text;
  if (!name.empty()) text += "#N " + OneLine(name) + "\n";
  text += "#C Generation " + std::to_string(generation) + "\n";
  text += "x = " + std::to_string(width) + ", y = " + std::to_string(height) + ", rule = " + OneLine(rule) + "\n";

  RleLines body;
  int endsOfRow = 0;  // '$' owed before the next live cell
  for (int j = 0; j < height; ++j) {
    int i = 0;
    while (i < width) {
      const bool alive = live(i, j);
      int run = 1;
      while (i + run < width && live(i + run, j) == alive) ++run;
      // Dead cells at the end of a row are left to the '$'.
      if (alive || i + run < width) {
        if (endsOfRow > 0) body.Token(endsOfRow, '$');
        endsOfRow = 0;
        body.Token(run, alive ? 'o' : 'b');
      }
      i += run;
    }
    ++endsOfRow;
  }
  body.Token(1, '!');
  return text + body.Finish();
}

}  // namespace

std::string FormatPatternRle(const Layer& layer, int columns, int rows, std::int32_t alive, std::string_view name,
                             int generation, std::string_view rule) {
  columns = std::clamp(columns, 0, layer.Columns());
  rows = std::clamp(rows, 0, layer.Rows());
  const Box box = LiveBox(layer, columns, rows, alive);
  const int width = box.right < box.left ? 0 : box.right - box.left + 1;
  const int height = box.right < box.left ? 0 : box.bottom - box.top + 1;
  const auto live = [&](int i, int j) { return layer[box.left + i][box.top + j] == alive; };
  return FormatRle(width, height, live, name, generation, rule);
}

std::string FormatRowsRle(std::span<const std::string> rows, std::string_view name, int generation,
                          std::string_view rule) {
  std::size_t width = 0;
  for (const std::string& row : rows) width = std::max(width, row.size());
  const auto live = [&](int i, int j) {
    const std::string& row = rows[static_cast<std::size_t>(j)];
    return static_cast<std::size_t>(i) < row.size() && row[static_cast<std::size_t>(i)] == 'O';
  };
  return FormatRle(static_cast<int>(width), static_cast<int>(rows.size()), live, name, generation, rule);
}

}  // namespace life
