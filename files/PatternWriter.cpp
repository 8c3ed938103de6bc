#include "files/PatternWriter.h"

#include "files/RleLines.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace life {

namespace {

// Rows of a layer read together: the layer is stored column by column, the
// text runs row by row.
constexpr int kRowsPerBand = 64;

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
};

// How each value of a layer spells, looked up for the values a byte holds.
class Spellings {
 public:
  explicit Spellings(const CellMeaning& cells) : cells_(cells), many_(cells.ManyStates()) {
    for (std::size_t v = 0; v < narrow_.size(); ++v) narrow_[v] = cells.Spelling(static_cast<std::int32_t>(v));
  }
  char operator()(std::int32_t value) const {
    // Two states, the usual case, by a comparison alone.
    if (!many_) return value == cells_.alive ? kLiveCell : kDeadCell;
    return value >= 0 && value < static_cast<std::int32_t>(narrow_.size()) ? narrow_[static_cast<std::size_t>(value)]
                                                                           : cells_.Spelling(value);
  }

 private:
  CellMeaning cells_;
  bool many_;
  std::array<char, 256> narrow_{};
};

Box PatternBox(const Layer& layer, int columns, int rows, const Spellings& spell) {
  Box box{columns, rows, -1, -1};
  for (int x = 0; x < columns; ++x) {
    const auto column = layer[x];
    for (int y = 0; y < rows; ++y) {
      if (spell(column[static_cast<std::size_t>(y)]) == kDeadCell) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

// 'b' and 'o'; or '.', "A" .. "X", then "pA" .. "yO".
template <bool Many>
std::string_view TagOf(int state) {
  if constexpr (Many) {
    return StateLetters(state);
  } else {
    return state != 0 ? "o" : "b";
  }
}

template <bool Many>
int StateOf(char cell) {
  if constexpr (Many) {
    return WrittenState(cell);
  } else {
    return cell == kLiveCell ? 1 : 0;
  }
}

// The body of a width x height rectangle; row(j) gives row j, counted from
// the top, as `width` spelled cells.
template <bool Many, typename Row>
void WriteRuns(int width, int height, Row& row, RleLines& body) {
  int endsOfRow = 0;  // '$' owed before the next cell that is not dead
  for (int j = 0; j < height && !body.Stopped(); ++j) {
    const char* cells = row(j);
    int i = 0;
    while (i < width) {
      const int state = StateOf<Many>(cells[i]);
      int run = 1;
      while (i + run < width && StateOf<Many>(cells[i + run]) == state) ++run;
      // Dead cells at the end of a row are left to the '$'.
      if (state != 0 || i + run < width) {
        if (endsOfRow > 0) body.Token(endsOfRow, "$");
        endsOfRow = 0;
        body.Token(run, TagOf<Many>(state));
      }
      i += run;
    }
    ++endsOfRow;
  }
}

// The header and body of a width x height rectangle.
template <typename Row>
bool WriteRle(int width, int height, Row row, RleLetters letters, std::string_view name, int generation,
              std::string_view rule, const TextSink& sink) {
  RleLines body(sink);
  if (!name.empty()) body.Text("#N " + OneLine(name) + "\n");
  body.Text("#C Generation " + std::to_string(generation) + "\n");
  body.Text("x = " + std::to_string(width) + ", y = " + std::to_string(height) + ", rule = " + OneLine(rule) +
            "\n");
  if (letters == RleLetters::ManyStates) {
    WriteRuns<true>(width, height, row, body);
  } else {
    WriteRuns<false>(width, height, row, body);
  }
  body.Token(1, "!");
  return body.Finish();
}

// Rows of the box's cells, spelled, read a band of rows at a time down each column.
class BoxRows {
 public:
  BoxRows(const Layer& layer, const Box& box, const Spellings& spell)
      : layer_(layer),
        box_(box),
        spell_(spell),
        width_(static_cast<std::size_t>(std::max(0, box.right - box.left + 1))),
        band_(width_ * kRowsPerBand) {}

  const char* operator()(int j) {
    const int top = j - j % kRowsPerBand;
    if (top != bandTop_) Load(top);
    return band_.data() + static_cast<std::size_t>(j - top) * width_;
  }

 private:
  void Load(int top) {
    bandTop_ = top;
    const int rows = std::min(kRowsPerBand, box_.bottom - box_.top + 1 - top);
    for (std::size_t i = 0; i < width_; ++i) {
      const auto column = layer_[box_.left + static_cast<std::ptrdiff_t>(i)];
      for (int r = 0; r < rows; ++r) {
        band_[static_cast<std::size_t>(r) * width_ + i] = spell_(column[static_cast<std::size_t>(box_.top + top + r)]);
      }
    }
  }

  const Layer& layer_;
  Box box_;
  const Spellings& spell_;
  std::size_t width_;
  std::vector<char> band_;
  int bandTop_ = -1;
};

TextSink AppendTo(std::string& text) {
  return [&text](std::string_view piece) {
    text += piece;
    return true;
  };
}

}  // namespace

std::string PatternRule(const World& world) { return PatternRule(world.ConwayRules.rule, MeaningOf(world)); }

std::string PatternRule(const Rule& rule, const CellMeaning& cells) {
  return cells.history ? "LifeHistory" : RuleString(rule);
}

std::string_view StateLetters(int state) {
  // Two characters a state; the single letters leave the second unused.
  static const std::array<char, 512> kLetters = [] {
    std::array<char, 512> letters{'.'};
    for (int s = 1; s < 256; ++s) {
      const std::size_t at = 2 * static_cast<std::size_t>(s);
      if (s <= 24) {
        letters[at] = static_cast<char>('A' + s - 1);
      } else {
        letters[at] = static_cast<char>('p' + (s - 25) / 24);
        letters[at + 1] = static_cast<char>('A' + (s - 25) % 24);
      }
    }
    return letters;
  }();
  const int s = std::clamp(state, 0, 255);
  return {kLetters.data() + 2 * s, s <= 24 ? std::size_t{1} : std::size_t{2}};
}

int WrittenState(char cell) {
  if (cell == kLiveCell) return 1;
  if (cell == kHistoryCell) return 2;
  return DyingState(cell);
}

bool WritePatternRle(const Layer& layer, int columns, int rows, std::int32_t alive, std::string_view name,
                     int generation, std::string_view rule, const TextSink& sink) {
  return WritePatternRle(layer, columns, rows, CellMeaning{alive}, name, generation, rule, sink);
}

bool WritePatternRle(const Layer& layer, int columns, int rows, const CellMeaning& cells, std::string_view name,
                     int generation, std::string_view rule, const TextSink& sink) {
  columns = std::clamp(columns, 0, layer.Columns());
  rows = std::clamp(rows, 0, layer.Rows());
  const Spellings spell(cells);
  const Box box = PatternBox(layer, columns, rows, spell);
  const int width = box.right < box.left ? 0 : box.right - box.left + 1;
  const int height = box.right < box.left ? 0 : box.bottom - box.top + 1;
  const RleLetters letters = cells.ManyStates() ? RleLetters::ManyStates : RleLetters::TwoStates;
  return WriteRle(width, height, BoxRows(layer, box, spell), letters, name, generation, rule, sink);
}

std::string FormatPatternRle(const Layer& layer, int columns, int rows, std::int32_t alive, std::string_view name,
                             int generation, std::string_view rule) {
  return FormatPatternRle(layer, columns, rows, CellMeaning{alive}, name, generation, rule);
}

std::string FormatPatternRle(const Layer& layer, int columns, int rows, const CellMeaning& cells,
                             std::string_view name, int generation, std::string_view rule) {
  std::string text;
  WritePatternRle(layer, columns, rows, cells, name, generation, rule, AppendTo(text));
  return text;
}

std::string FormatRowsRle(std::span<const std::string> rows, std::string_view name, int generation,
                          std::string_view rule, RleLetters letters) {
  std::size_t width = 0;
  for (const std::string& row : rows) width = std::max(width, row.size());
  std::string padded(width, kDeadCell);
  const auto row = [&](int j) {
    const std::string& text = rows[static_cast<std::size_t>(j)];
    std::fill(std::copy(text.begin(), text.end(), padded.begin()), padded.end(), kDeadCell);
    return padded.data();
  };
  std::string text;
  WriteRle(static_cast<int>(width), static_cast<int>(rows.size()), row, letters, name, generation, rule,
           AppendTo(text));
  return text;
}

}  // namespace life
