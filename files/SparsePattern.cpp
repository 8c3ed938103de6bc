#include "files/SparsePattern.h"

#include "files/Gzip.h"
#include "files/PatternCells.h"
#include "files/PatternFormats.h"
#include "files/PatternText.h"

namespace life {

namespace {

// Positions are written and read within these bounds, so a pattern read is
// one that can be written and read again.
bool WithinPositions(const CellRun& run) {
  constexpr std::int64_t far = pattern_text::kFarthestPosition;
  const auto inside = [](std::int64_t at) { return at >= -far && at <= far; };
  const std::uint64_t room = static_cast<std::uint64_t>(far) - static_cast<std::uint64_t>(run.x);
  return inside(run.x) && inside(run.y) && static_cast<std::uint64_t>(run.length - 1) <= room;
}

// Runs as the readers give them; counting stops storing once there are too many cells.
class SparseCells : public PatternCells {
 public:
  explicit SparseCells(std::int64_t most) : most_(most) {}

  void AddRun(std::int64_t column, std::int64_t row, std::int64_t count, char cell) override {
    if (count <= 0 || TooMany()) return;
    if (count > most_ - cells_) {
      cells_ = most_ + 1;
      return;
    }
    cells_ += count;
    runs_.push_back({column, row, count, cell});
  }
  void Declare(std::int64_t, std::int64_t) override {}

  bool TooMany() const { return cells_ > most_; }
  std::int64_t Cells() const { return cells_; }
  std::vector<CellRun> TakeRuns() { return std::move(runs_); }

 private:
  std::int64_t most_;
  std::int64_t cells_ = 0;
  std::vector<CellRun> runs_;
};

}  // namespace

SparsePatternRead ReadSparsePattern(std::string_view bytes, std::int64_t mostCells) {
  Inflated inflated;
  if (IsGzip(bytes)) {
    inflated = InflateGzip(bytes);
    if (!inflated.problem.empty()) return {std::nullopt, std::move(inflated.problem)};
    bytes = inflated.text;
  }
  SparsePattern pattern;
  pattern.Format = DetectPatternFormat(bytes);  // which takes off one byte order mark itself
  const std::string_view text = pattern_text::WithoutByteOrderMark(bytes);
  SparseCells cells(mostCells);
  std::string problem;
  PlanePosition origin;
  switch (pattern.Format) {
    case PatternFormat::Rle: {
      RleFacts facts;
      problem = ReadRleCells(text, cells, facts, kPlaneRleLimits);
      pattern.Name = std::move(facts.name);
      pattern.Rule = std::move(facts.rule);
      pattern.LifeHistory = facts.lifeHistory;
      origin = facts.position.value_or(PlanePosition{});
      break;
    }
    case PatternFormat::Plaintext: problem = ReadPlaintextCells(text, cells, pattern.Name); break;
    case PatternFormat::Life106: problem = ReadLife106Cells(text, cells, pattern.Name); break;
    case PatternFormat::Life105: problem = ReadLife105Cells(text, cells, pattern.Rule); break;
    case PatternFormat::Macrocell: problem = ReadMacrocellCells(text, cells, pattern.Rule, mostCells); break;
    case PatternFormat::Mcell: {
      RleFacts facts;
      problem = ReadMcellCells(text, cells, facts, kPlaneRleLimits);
      pattern.Rule = std::move(facts.rule);
      break;
    }
    case PatternFormat::Unknown: return {std::nullopt, ReadPattern(bytes, 1, 1).problem};
  }
  if (!problem.empty()) return {std::nullopt, std::move(problem)};
  if (cells.TooMany()) {
    return {std::nullopt, "the pattern has more than " + std::to_string(mostCells) + " live cells, more than are read"};
  }
  pattern.LiveCells = cells.Cells();
  pattern.Runs = cells.TakeRuns();
  // Wrapping as the plane's coordinates do: a box may reach past +2^63 from its corner.
  for (CellRun& run : pattern.Runs) {
    run.x = static_cast<std::int64_t>(static_cast<std::uint64_t>(run.x) + static_cast<std::uint64_t>(origin.x));
    run.y = static_cast<std::int64_t>(static_cast<std::uint64_t>(run.y) + static_cast<std::uint64_t>(origin.y));
    if (!WithinPositions(run)) {
      return {std::nullopt, "the pattern reaches beyond \u00B12^62, where positions on the plane end"};
    }
  }
  return {std::move(pattern), {}};
}

}  // namespace life
