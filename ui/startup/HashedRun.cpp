#include "ui/startup/HashedRun.h"

#include <algorithm>

#include "engine/hashlife/HashedPlane.h"
#include "files/Macrocell.h"
#include "files/Pattern.h"
#include "ui/files/FileReading.h"
#include "ui/files/FileWriting.h"
#include "ui/files/HashedSaving.h"
#include "ui/files/PatternFileIo.h"

namespace life {

namespace {

using hashlife::HashedPlane;

constexpr int kFileProblem = 1;
constexpr int kUsageError = 2;
// Patterns read as RLE or plaintext are at most this wide and high.
constexpr int kLargestPattern = 1 << 16;

TaskOutcome Failed(int status, const QString& message) { return {status, "lifeviewer: " + message + "\n"}; }

struct LoadedPattern {
  std::string rule;  // as the file wrote it, empty when it names none
  std::uint64_t generation = 0;
  std::vector<hashlife::QuadtreeLine> tree;  // a macrocell file's
  std::optional<Pattern> rows;               // any other pattern's
  QString problem;
};

LoadedPattern ReadPatternFile(const QString& path) {
  LoadedPattern loaded;
  const FileRead read = ReadRegularFile(path, kPatternFileReadLimit);
  if (!read.problem.isEmpty()) {
    loaded.problem = read.problem;
    return loaded;
  }
  const std::string_view text(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size()));
  if (IsMacrocell(text)) {
    if (read.cutShort) {
      loaded.problem = QString("%1 is larger than %2 MB").arg(path).arg(kPatternFileReadLimit >> 20);
      return loaded;
    }
    MacrocellRead macrocell = ReadMacrocell(text);
    if (!macrocell.ok()) {
      loaded.problem = path + ": " + QString::fromStdString(macrocell.problem);
      return loaded;
    }
    loaded.rule = macrocell.rule;
    loaded.generation = macrocell.generation;
    loaded.tree = std::move(macrocell.lines);
    return loaded;
  }
  PatternLoad load = PatternFromFileBytes(read.bytes, read.cutShort, path, kLargestPattern, kLargestPattern);
  if (!load.pattern) {
    loaded.problem = load.problem;
    return loaded;
  }
  loaded.rule = load.pattern->Rule;
  loaded.rows = std::move(load.pattern);
  return loaded;
}

}  // namespace

TaskOutcome RunHashed(const StartOptions& options) {
  if (options.file.isEmpty()) return Failed(kUsageError, "--algorithm hashlife needs a pattern file to run");
  LoadedPattern loaded = ReadPatternFile(options.file);
  if (!loaded.problem.isEmpty()) return Failed(kFileProblem, loaded.problem);
  Rule rule = kConwayRule;
  if (options.rule) {
    rule = *options.rule;
  } else if (!loaded.rule.empty()) {
    const RuleReading reading = ReadRule(loaded.rule);
    if (!reading.ok()) {
      return Failed(kUsageError, QString("the pattern's rule '%1' is not a rule: %2; give one with --rule")
                                     .arg(QString::fromStdString(loaded.rule), QString::fromStdString(reading.error)));
    }
    rule = reading.rule;
  }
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
  const std::size_t budget =
      options.maxMemoryMb ? std::size_t(*options.maxMemoryMb) << 20 : hashlife::kDefaultBudgetBytes;
  HashedPlane plane(table, budget);
  if (loaded.rows) {
    if (!plane.LoadRows(loaded.rows->Rows, 0, 0)) {
      return Failed(kFileProblem, "the memory budget is too small for the pattern; raise --max-memory");
    }
  } else if (const std::string problem = plane.LoadQuadtree(loaded.tree); !problem.empty()) {
    return Failed(kFileProblem, QString::fromStdString(problem) + "; raise --max-memory");
  }
  plane.SetGeneration(loaded.generation);
  const hashlife::StepReport report = plane.Step(options.hashedGenerations.value_or(0));
  if (!report.ok()) {
    QString message = QString::fromStdString(report.message);
    if (report.outcome == hashlife::StepOutcome::OverBudget) message += "; raise --max-memory";
    return Failed(kFileProblem, QString("stopped at generation %1: %2").arg(plane.Generation()).arg(message));
  }
  const std::string ruleText = RuleString(rule);
  if (!options.output.isEmpty()) {
    if (const QString problem = SaveHashedPattern(plane, options.output, ruleText); !problem.isEmpty()) {
      return Failed(kFileProblem, problem);
    }
  }
  return {0, QString("%1: %2\n").arg(plane.Generation()).arg(plane.Population())};
}

}  // namespace life
