#include "files/SparseRle.h"

#include "files/RleLines.h"

namespace life {

namespace {

constexpr std::size_t kLineLength = 70;

// Gathers runs into lines of at most kLineLength characters, a run never split.
class RunWriter {
 public:
  explicit RunWriter(const TextSink& sink) : sink_(sink) {}

  bool Run(std::uint64_t count, char tag) {
    if (count == 0) return true;
    std::string run = count > 1 ? std::to_string(count) : std::string();
    run += tag;
    if (line_.size() + run.size() > kLineLength) {
      text_ += line_ + '\n';
      line_.clear();
    }
    line_ += run;
    return Flush(false);
  }
  bool Finish() {
    text_ += line_ + "!\n";
    line_.clear();
    return Flush(true);
  }

 private:
  bool Flush(bool all) {
    if (!all && text_.size() < 4096) return true;
    const bool ok = text_.empty() || sink_(text_);
    text_.clear();
    return ok;
  }

  const TextSink& sink_;
  std::string line_, text_;
};

}  // namespace

bool WriteCellsRle(std::span<const hashlife::Cell> cells, const hashlife::PlaneBox& box, std::string_view rule,
                   std::uint64_t generation, const TextSink& sink, std::string_view name) {
  const bool empty = cells.empty();
  const std::uint64_t width = empty ? 0 : static_cast<std::uint64_t>(box.right) - static_cast<std::uint64_t>(box.left) + 1;
  const std::uint64_t height = empty ? 0 : static_cast<std::uint64_t>(box.bottom) - static_cast<std::uint64_t>(box.top) + 1;
  std::string header = name.empty() ? std::string() : "#N " + OneLine(name) + "\n";
  header += "#CXRLE Pos=" + std::to_string(empty ? 0 : box.left) + "," + std::to_string(empty ? 0 : box.top);
  if (generation != 0) header += " Gen=" + std::to_string(generation);
  header += "\nx = " + std::to_string(width) + ", y = " + std::to_string(height);
  if (!rule.empty()) header.append(", rule = ").append(rule);
  header += '\n';
  if (!sink(header)) return false;
  RunWriter runs(sink);
  std::int64_t row = box.top, column = box.left;
  for (std::size_t i = 0; i < cells.size();) {
    const hashlife::Cell& cell = cells[i];
    if (cell.y != row) {
      if (!runs.Run(static_cast<std::uint64_t>(cell.y) - static_cast<std::uint64_t>(row), '$')) return false;
      row = cell.y;
      column = box.left;
    }
    if (!runs.Run(static_cast<std::uint64_t>(cell.x) - static_cast<std::uint64_t>(column), 'b')) return false;
    std::size_t end = i + 1;
    while (end < cells.size() && cells[end].y == cell.y && cells[end].x == cells[end - 1].x + 1) ++end;
    if (!runs.Run(end - i, 'o')) return false;
    column = cells[end - 1].x + 1;
    i = end;
  }
  return runs.Finish();
}

}  // namespace life
