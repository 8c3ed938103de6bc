#include "ui/startup/HeadlessRun.h"

#include <QDir>
#include <algorithm>
#include <memory>
#include <new>

#include "engine/patterns/CellSpelling.h"
#include "engine/plane/TailedPlane.h"
#include "engine/rules/GridSuffix.h"
#include "engine/rules/NeighbourhoodTable.h"
#include "engine/wraparound/Generation.h"
#include "engine/wraparound/Resets.h"
#include "engine/wraparound/World.h"
#include "files/PatternWriter.h"
#include "files/PlaneRle.h"
#include "files/SparsePattern.h"
#include "ui/files/FileReading.h"
#include "ui/files/FileWriting.h"
#include "ui/files/PatternFileIo.h"

namespace life {

namespace {

constexpr int kFileProblem = 1;
constexpr int kUsageError = 2;

TaskOutcome Failed(int status, const QString& message) { return {status, "lifeviewer: " + message + "\n"}; }

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// What the run starts from: the cells, the rule and the universe.
struct RunSetup {
  SparsePattern pattern;
  Rule rule = kConwayRule;
  std::optional<QSize> torus;  // else the plane
  std::optional<TaskOutcome> failure;
};

RunSetup Failure(int status, const QString& message) {
  RunSetup setup;
  setup.failure = Failed(status, message);
  return setup;
}

RunSetup ReadSetup(const StartOptions& options) {
  const FileRead read = ReadRegularFile(options.file, kPatternFileReadLimit);
  if (!read.problem.isEmpty()) return Failure(kFileProblem, read.problem);
  const QString shown = Shown(options.file);
  if (read.cutShort) {
    return Failure(kFileProblem, QString("\"%1\" is larger than %2 MB").arg(shown).arg(kPatternFileReadLimit >> 20));
  }
  // Blank text would pass for a world file of no values.
  if (read.bytes.trimmed().isEmpty()) {
    return Failure(kFileProblem, QString("Could not read the pattern in \"%1\": the text is empty.").arg(shown));
  }
  if (StartsLikeWorldText(read.bytes)) {
    return Failure(kFileProblem, QString("\"%1\" is a world file; --output runs patterns (RLE, plaintext, Life 1.06 "
                                         "or 1.05), and --gif records world files")
                                     .arg(shown));
  }
  SparsePatternRead sparse = ReadSparsePattern({read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())});
  if (!sparse.pattern) return Failure(kFileProblem, QString("\"%1\": %2").arg(shown, Text(sparse.problem)));
  RunSetup setup;
  setup.pattern = std::move(*sparse.pattern);
  const RuleAndGrid written = SplitGridSuffix(setup.pattern.Rule);
  if (!written.ok()) return Failure(kFileProblem, QString("\"%1\": %2").arg(shown, Text(written.error)));
  if (options.rule) {
    setup.rule = *options.rule;
  } else if (!written.rule.empty()) {
    const RuleReading reading = ReadRule(written.rule);
    if (!reading.ok()) {
      return Failure(kFileProblem, QString("\"%1\": the rule '%2' is not a rule: %3; give one with --rule")
                                       .arg(shown, Text(std::string(written.rule)), Text(reading.error)));
    }
    setup.rule = reading.rule;
  }
  if (options.plane) return setup;
  if (options.size) {
    setup.torus = options.size;
    return setup;
  }
  if (!written.grid) return setup;
  const GridSuffix& grid = *written.grid;
  if (grid.kind == GridSuffix::Kind::Plane || !grid.Bounded()) {
    return Failure(kFileProblem, QString("\"%1\": the bounded grid \"%2\" is not supported; \":T<width>,<height>\" "
                                         "(a wrap-around world) is, or run it on the plane with --plane")
                                     .arg(shown, Text(grid.text)));
  }
  if (grid.width > kMaxColumns || grid.height > kMaxRows) {
    return Failure(kFileProblem, QString("\"%1\": the world \"%2\" is larger than %3 x %4")
                                     .arg(shown, Text(grid.text))
                                     .arg(kMaxColumns)
                                     .arg(kMaxRows));
  }
  setup.torus = QSize(static_cast<int>(grid.width), static_cast<int>(grid.height));
  return setup;
}

PlaneBox BoxOf(const SparsePattern& pattern) {
  PlaneBox box;
  for (const CellRun& run : pattern.Runs) {
    const PlaneBox here{run.x, run.y, run.x + run.length - 1, run.y};
    box = box.Empty() ? here
                      : PlaneBox{std::min(box.left, here.left), std::min(box.top, here.top),
                                 std::max(box.right, here.right), std::max(box.bottom, here.bottom)};
  }
  return box;
}

// The pattern in the middle of the torus, as the window opens one; the
// output is the torus's live cells, its size kept in the rule.
std::optional<TaskOutcome> RunOnTorus(const RunSetup& setup, int generations, std::int64_t& population,
                                      std::function<void(const ByteSink&)>& write) {
  const PlaneBox box = BoxOf(setup.pattern);
  const QSize size = *setup.torus;
  const std::uint64_t width = box.Empty() ? 0 : static_cast<std::uint64_t>(box.right) - static_cast<std::uint64_t>(box.left) + 1;
  const std::uint64_t height = box.Empty() ? 0 : static_cast<std::uint64_t>(box.bottom) - static_cast<std::uint64_t>(box.top) + 1;
  if (width > static_cast<std::uint64_t>(size.width()) || height > static_cast<std::uint64_t>(size.height())) {
    return Failed(kFileProblem, QString("the pattern is %1 x %2 cells; the world is %3 x %4")
                                    .arg(width)
                                    .arg(height)
                                    .arg(size.width())
                                    .arg(size.height()));
  }
  auto world = std::make_shared<World>();
  world->SetGridSize(size.width(), size.height());
  // No tail beyond a Generations rule's own dying states: the output holds the pattern's cells alone.
  world->TailLength = world->PreviousTailLength = world->LifeTailLength = 0;
  SetWorldRule(*world, setup.rule);
  world->KeepsHistory = setup.pattern.LifeHistory;
  const CellMeaning cells = MeaningOf(*world);
  const std::int64_t left = (size.width() - static_cast<std::int64_t>(width)) / 2;
  const std::int64_t top = (size.height() - static_cast<std::int64_t>(height)) / 2;
  for (const CellRun& run : setup.pattern.Runs) {
    const std::int32_t value = cells.Value(run.cell);
    for (std::int64_t i = 0; i < run.length; ++i) {
      const auto x = static_cast<int>(left + (run.x - box.left) + i);
      const auto y = static_cast<int>(top + (run.y - box.top));
      world->CurrentWorld[x][y] = world->NextWorld[x][y] = value;
    }
  }
  for (int generation = 0; generation < generations; ++generation) AdvanceGeneration(*world);
  population = world->CountLiveCells();
  const std::string rule = PatternRule(*world) + ":T" + std::to_string(size.width()) + "," + std::to_string(size.height());
  const std::string name = setup.pattern.Name;
  write = [world, cells, rule, name, generations](const ByteSink& sink) {
    WritePatternRle(world->CurrentWorld, world->Columns, world->Rows, cells, name, generations, rule, sink);
  };
  return std::nullopt;
}

std::optional<TaskOutcome> RunOnPlane(const RunSetup& setup, int generations, std::int64_t& population,
                                      std::function<void(const ByteSink&)>& write) {
  const NeighbourhoodTable table = NeighbourhoodTable::Of(setup.rule);
  if (const std::string problem = TailedPlane::RuleProblem(table); !problem.empty()) {
    return Failed(kUsageError, Text(problem) + " Give a world with --size.");
  }
  // No tail beyond a Generations rule's own dying states: the output holds
  // the pattern's cells alone, and fades would cost the run.
  const bool dying = setup.rule.IsGenerations();
  auto plane = std::make_shared<TailedPlane>(table, dying ? setup.rule.states - 2 : 0);
  plane->SetGenerations(dying);
  const bool history = setup.pattern.LifeHistory && setup.rule == kConwayRule;
  const CellMeaning cells{plane->AliveValue(), dying, history};
  for (const CellRun& run : setup.pattern.Runs) {
    const std::int32_t value = cells.Value(run.cell);
    if (value == 0) continue;
    for (std::int64_t i = 0; i < run.length; ++i) plane->SetCell(run.x + i, run.y, value);
  }
  for (int generation = 0; generation < generations; ++generation) plane->Step();
  population = plane->Population();
  const std::string rule = history ? "LifeHistory" : RuleString(setup.rule);
  const std::string name = setup.pattern.Name;
  write = [plane, cells, rule, name, generations](const ByteSink& sink) {
    WritePlaneRle(*plane, cells, name, generations, rule, sink);
  };
  return std::nullopt;
}

}  // namespace

TaskOutcome RunPatternToFile(const StartOptions& options) {
  const RunSetup setup = ReadSetup(options);
  if (setup.failure) return *setup.failure;
  const int generations = options.generations.value_or(0);
  std::int64_t population = 0;
  std::function<void(const ByteSink&)> write;
  try {
    const std::optional<TaskOutcome> failure = setup.torus ? RunOnTorus(setup, generations, population, write)
                                                           : RunOnPlane(setup, generations, population, write);
    if (failure) return *failure;
  } catch (const std::bad_alloc&) {
    return Failed(kFileProblem, "the pattern grew larger than memory allows; nothing was written");
  }
  const FileWrite written = ReplaceFileWith(options.output, write);
  if (!written.reason.isEmpty()) {
    return Failed(kFileProblem, QString("could not write \"%1\": %2").arg(Shown(options.output), written.reason));
  }
  return {0, QString("%1: %2\n").arg(generations).arg(population)};
}

}  // namespace life
