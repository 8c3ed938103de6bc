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

}  // namespace

std::string FormatPatternRle(const Layer& layer, int columns, int rows, std::int32_t alive, std::string_view name,
                             int generation, std::string_view rule) {
  columns = std::clamp(columns, 0, layer.Columns());
  rows = std::clamp(rows, 0, layer.Rows());
  const Box box = LiveBox(layer, columns, rows, alive);
  const int width = box.right < box.left ? 0 : box.right - box.left + 1;
  const int height = box.right < box.left ? 0 : box.bottom - box.top + 1;

  std::string text;
  if (!name.empty()) text += "#N " + OneLine(name) + "\n";
  text += "#C Generation " + std::to_string(generation) + "\n";
  text += "x = " + std::to_string(width) + ", y = " + std::to_string(height) + ", rule = " + OneLine(rule) + "\n";

  RleLines body;
  int endsOfRow = 0;  // '$' owed before the next live cell
  for (int y = box.top; y < box.top + height; ++y) {
    int x = box.left;
    while (x <= box.right) {
      const bool live = layer[x][y] == alive;
      int run = 1;
      while (x + run <= box.right && (layer[x + run][y] == alive) == live) ++run;
      // Dead cells at the end of a row are left to the '$'.
      if (live || x + run <= box.right) {
        if (endsOfRow > 0) body.Token(endsOfRow, '$');
        endsOfRow = 0;
        body.Token(run, live ? 'o' : 'b');
      }
      x += run;
    }
    ++endsOfRow;
  }
  body.Token(1, '!');
  return text + body.Finish();
}

}  // namespace life
