#include "ui/startup/HashedRun.h"

#include <QDir>
#include <algorithm>
#include <new>
#include <optional>
#include <variant>

#include "engine/hashlife/HashedPlane.h"
#include "engine/rules/GridSuffix.h"
#include "files/Macrocell.h"
#include "files/SparsePattern.h"
#include "ui/files/FileReading.h"
#include "ui/files/FileWriting.h"
#include "ui/files/HashedSaving.h"
#include "ui/files/PatternFileIo.h"

namespace life {

namespace {

using hashlife::HashedPlane;

constexpr int kFileProblem = 1;
constexpr int kUsageError = 2;

TaskOutcome Failed(int status, const QString& message) { return {status, "lifeviewer: " + message + "\n"}; }

struct LoadedPattern {
  std::string rule;  // as the file wrote it, any world's size after it included; empty when it names none
  std::string name;  // as the file wrote it, empty when it names none
  std::uint64_t generation = 0;
  std::vector<hashlife::QuadtreeLine> tree;  // a macrocell file's
  std::optional<std::vector<hashlife::Cell>> cells;  // any other pattern's live cells, where the file puts them
  QString problem;
};

LoadedPattern Problem(const QString& problem) {
  LoadedPattern loaded;
  loaded.problem = problem;
  return loaded;
}

// Live cells only: the hashed plane keeps no dying or history states.
std::vector<hashlife::Cell> LiveCellsOf(const SparsePattern& pattern) {
  std::vector<hashlife::Cell> cells;
  cells.reserve(static_cast<std::size_t>(pattern.LiveCells));
  for (const CellRun& run : pattern.Runs) {
    if (run.cell != kLiveCell) continue;
    for (std::int64_t i = 0; i < run.length; ++i) {
      cells.push_back({static_cast<std::int64_t>(static_cast<std::uint64_t>(run.x) + static_cast<std::uint64_t>(i)),
                       run.y});
    }
  }
  return cells;
}

// `mostCells`: live cells read at most, as each costs memory beside the tree's.
LoadedPattern ReadPatternFile(const QString& path, std::int64_t mostCells) {
  const FileRead read = ReadRegularFile(path, kPatternFileReadLimit);
  if (!read.problem.isEmpty()) return Problem(read.problem);
  if (read.cutShort) return Problem(QString("%1 is larger than %2 MB").arg(path).arg(kPatternFileReadLimit >> 20));
  const std::string_view text(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size()));
  LoadedPattern loaded;
  if (IsMacrocell(text)) {
    MacrocellRead macrocell = ReadMacrocell(text);
    if (!macrocell.ok()) return Problem(path + ": " + QString::fromStdString(macrocell.problem));
    loaded.rule = macrocell.rule;
    loaded.generation = macrocell.generation;
    loaded.tree = std::move(macrocell.lines);
    return loaded;
  }
  // Blank text would pass for a world file of no values.
  if (read.bytes.trimmed().isEmpty()) {
    return Problem(QString("Could not read the pattern in \"%1\": the text is empty.").arg(QDir::toNativeSeparators(path)));
  }
  if (StartsLikeWorldText(read.bytes)) {
    return Problem(QString("%1 is a world file; --algorithm hashlife runs patterns (RLE, plaintext, Life 1.06 or "
                           "1.05, MCell or macrocell)")
                       .arg(path));
  }
  // Read as the stepped run reads it, so each cell keeps its place however far out.
  const SparsePatternRead sparse = ReadSparsePattern(text, mostCells);
  if (!sparse.pattern) return Problem(path + ": " + QString::fromStdString(sparse.problem));
  loaded.rule = sparse.pattern->Rule;
  loaded.name = sparse.pattern->Name;
  try {
    loaded.cells = LiveCellsOf(*sparse.pattern);
  } catch (const std::bad_alloc&) {
    return Problem(QString("%1 holds more live cells than memory allows").arg(path));
  }
  return loaded;
}

// The rule to run under: --rule, else the file's, read past any world's
// size written after it. A world the file names other than the unbounded
// plane is refused unless --plane says to run there anyway.
std::variant<Rule, TaskOutcome> RuleToRun(const StartOptions& options, const LoadedPattern& loaded) {
  if (options.rule) return *options.rule;
  if (loaded.rule.empty()) return kConwayRule;
  const QString written = QString::fromStdString(loaded.rule);
  const RuleAndGrid split = SplitGridSuffix(loaded.rule);
  if (!split.ok()) {
    return Failed(kFileProblem, QString("%1: the pattern's rule '%2': %3")
                                    .arg(options.file, written, QString::fromStdString(split.error)));
  }
  const RuleReading reading = ReadRule(split.rule);
  if (!reading.ok()) {
    return Failed(kFileProblem, QString("%1: the pattern's rule '%2' is not a rule: %3; give one with --rule")
                                    .arg(options.file, QString::fromStdString(std::string(split.rule)),
                                         QString::fromStdString(reading.error)));
  }
  if (split.grid && (split.grid->width != 0 || split.grid->height != 0) && !options.plane) {
    return Failed(kFileProblem, QString("%1: the pattern names the world \"%2\", and --algorithm hashlife runs on "
                                        "the unbounded plane alone; give --plane to run it there, or run it on its "
                                        "world with --output and --algorithm step")
                                    .arg(options.file, QString::fromStdString(split.grid->text)));
  }
  return reading.rule;
}

// `cell` moved by `by`, or back by it; wrapping as the plane's coordinates do.
hashlife::Cell Moved(hashlife::Cell cell, hashlife::Cell by, bool back = false) {
  const auto move = [back](std::int64_t at, std::int64_t offset) {
    const auto step = static_cast<std::uint64_t>(offset);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(at) + (back ? 0 - step : step));
  };
  return {move(cell.x, by.x), move(cell.y, by.y)};
}

// How far the cells are moved for the run, so that a pattern lying beyond
// the hashed plane's limits (the stepped plane reaches twice as far) runs
// about the middle; its answer is moved back. Nothing when the cells fit
// where they are, or when they span too far to fit anywhere.
std::optional<hashlife::Cell> ShiftToRun(const std::vector<hashlife::Cell>& cells) {
  const auto inside = [](std::int64_t at) { return at >= -hashlife::kPlaneLimit && at < hashlife::kPlaneLimit; };
  if (std::all_of(cells.begin(), cells.end(), [&](const hashlife::Cell& c) { return inside(c.x) && inside(c.y); })) {
    return hashlife::Cell{};
  }
  const auto [left, right] = std::minmax_element(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.x < b.x; });
  const auto [top, bottom] = std::minmax_element(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.y < b.y; });
  const auto span = [](std::int64_t low, std::int64_t high) {
    return static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  };
  const std::uint64_t width = span(left->x, right->x), height = span(top->y, bottom->y);
  if (width >= std::uint64_t(hashlife::kPlaneLimit) || height >= std::uint64_t(hashlife::kPlaneLimit)) return std::nullopt;
  return hashlife::Cell{static_cast<std::int64_t>(0 - (static_cast<std::uint64_t>(left->x) + width / 2)),
                        static_cast<std::int64_t>(0 - (static_cast<std::uint64_t>(top->y) + height / 2))};
}

// The file's cells or tree onto the plane at its generation; `shift` is how
// far the cells were moved to fit (ShiftToRun).
std::optional<TaskOutcome> LoadOnto(HashedPlane& plane, LoadedPattern& loaded, const QString& file,
                                    hashlife::Cell& shift) {
  if (loaded.cells) {
    const std::optional<hashlife::Cell> shiftToRun = ShiftToRun(*loaded.cells);
    if (!shiftToRun) {
      return Failed(kFileProblem, QString("%1: the pattern spans 2^61 cells or more, more than the hashed plane "
                                          "holds; run it with --algorithm step")
                                      .arg(file));
    }
    shift = *shiftToRun;
    for (hashlife::Cell& cell : *loaded.cells) cell = Moved(cell, shift);
    if (!plane.Load(*loaded.cells)) {
      return Failed(kFileProblem, "the memory budget is too small for the pattern; raise --max-memory");
    }
  } else if (const std::string problem = plane.LoadQuadtree(loaded.tree); !problem.empty()) {
    return Failed(kFileProblem, QString::fromStdString(problem) + "; raise --max-memory");
  }
  plane.SetGeneration(loaded.generation);
  return std::nullopt;
}

}  // namespace

TaskOutcome RunHashed(const StartOptions& options) {
  if (options.file.isEmpty()) return Failed(kUsageError, "--algorithm hashlife needs a pattern file to run");
  const std::size_t budget =
      options.maxMemoryMb ? std::size_t(*options.maxMemoryMb) << 20 : hashlife::kDefaultBudgetBytes;
  // The cells read, and their copy sorted into the tree, within the budget.
  const auto mostCells = static_cast<std::int64_t>(
      std::clamp<std::size_t>(budget / (2 * sizeof(hashlife::Cell)), 1 << 20, std::size_t(kMostSparseCells)));
  LoadedPattern loaded = ReadPatternFile(options.file, mostCells);
  if (!loaded.problem.isEmpty()) return Failed(kFileProblem, loaded.problem);
  const std::variant<Rule, TaskOutcome> ruleToRun = RuleToRun(options, loaded);
  if (const auto* failure = std::get_if<TaskOutcome>(&ruleToRun)) return *failure;
  const Rule rule = std::get<Rule>(ruleToRun);
  // The hashed plane keeps live cells only; a Generations rule runs stepped.
  if (rule.IsGenerations()) {
    return Failed(kUsageError, QString("a Generations rule (%1) has dying states, which the hashed algorithm does not "
                                       "keep; run it with --algorithm step")
                                   .arg(QString::fromStdString(RuleString(rule))));
  }
  const NeighbourhoodTable table = NeighbourhoodTable::Of(rule);
  if (!HashedPlane::CanRunUnder(table)) {
    return Failed(kUsageError, QString("under %1 every empty cell is born at once, so an unbounded plane fills")
                                   .arg(QString::fromStdString(RuleString(rule))));
  }
  HashedPlane plane(table, budget);
  hashlife::Cell shift;
  if (const std::optional<TaskOutcome> failure = LoadOnto(plane, loaded, options.file, shift)) return *failure;
  const hashlife::StepReport report = plane.Step(options.hashedGenerations.value_or(0));
  if (!report.ok()) {
    QString message = QString::fromStdString(report.message);
    if (report.outcome == hashlife::StepOutcome::OverBudget) message += "; raise --max-memory";
    if (report.outcome == hashlife::StepOutcome::OutOfMemory) message += "; give a smaller --max-memory";
    return Failed(kFileProblem, QString("stopped at generation %1: %2").arg(plane.Generation()).arg(message));
  }
  const std::string ruleText = RuleString(rule);
  if (!options.output.isEmpty()) {
    try {
      const QString problem = SaveHashedPattern(plane, options.output, ruleText, Moved({}, shift, true), loaded.name);
      if (!problem.isEmpty()) return Failed(kFileProblem, problem);
    } catch (const std::bad_alloc&) {
      // The cells or the tree's lines are gathered before the file is begun.
      return Failed(kFileProblem,
                    QString("there is not memory enough to write %1; nothing was written").arg(options.output));
    }
  }
  return {0, QString("%1: %2\n").arg(plane.Generation()).arg(plane.Population())};
}

}  // namespace life
