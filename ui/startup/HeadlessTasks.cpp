#include "ui/startup/HeadlessTasks.h"

#include <QFile>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <new>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "engine/rules/GridSuffix.h"
#include "engine/analysis/Identify.h"
#include "engine/analysis/PatternReport.h"
#include "ui/files/FileWriting.h"
#include "engine/analysis/LiveGrid.h"
#include "engine/wraparound/Resets.h"
#include "engine/patterns/Creatures.h"
#include "ui/files/AvailableMemory.h"
#include "ui/files/FileNames.h"
#include "ui/files/FileReading.h"
#include "ui/files/GifLimits.h"
#include "ui/files/GifRecording.h"
#include "ui/files/PatternFileIo.h"
#include "ui/files/WorldFileIo.h"
#include "ui/startup/HashedRun.h"
#include "ui/startup/HeadlessRun.h"
#include "ui/startup/PlaneGifTask.h"
#include "ui/startup/SoupCensusTask.h"

namespace life {

namespace {

constexpr int kFileProblem = 1;
constexpr int kUsageError = 2;

TaskOutcome Failed(int status, const QString& message) { return {status, "lifeviewer: " + message + "\n"}; }

// A look ahead still going after a second says how far it has come, as
// the window's dialog shows it: on a terminal one line rewritten, else a
// line a second.
class ProgressOnStandardError {
 public:
  explicit ProgressOnStandardError(int generations)
      : generations_(generations), terminal_(isatty(STDERR_FILENO) != 0), next_(Clock::now() + kEvery) {}

  IdentifyProgress Callback() {
    return [this](int done) {
      if (Clock::now() < next_) return true;
      next_ = Clock::now() + kEvery;
      std::fprintf(stderr, "%slifeviewer: looking ahead: generation %d of %d%s", terminal_ ? "\r" : "", done,
                   generations_, terminal_ ? "" : "\n");
      std::fflush(stderr);
      shown_ = true;
      return true;
    };
  }
  // Ends a rewritten line, so the answer starts on a line of its own.
  void Finish() const {
    if (shown_ && terminal_) std::fputs("\n", stderr);
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kEvery{1};

  int generations_;
  bool terminal_;
  Clock::time_point next_;
  bool shown_ = false;
};

// The rule asked for on the command line, else the pattern's own, else Conway's.
std::optional<Rule> PatternRule(const StartOptions& options, const Pattern& pattern, QString& problem) {
  if (options.rule) return options.rule;
  if (pattern.Rule.empty()) return kConwayRule;
  // A grid after the rule is left to --size: the pattern is identified on its own.
  const RuleWithGrid reading = ReadRuleWithGrid(pattern.Rule);
  if (!reading.ok()) {
    problem = QString(reading.otherGrid ? "the pattern's rule '%1': %2; give one with --rule"
                                       : "the pattern's rule '%1' is not a rule: %2; give one with --rule")
                  .arg(QString::fromStdString(pattern.Rule), QString::fromStdString(reading.error));
    return std::nullopt;
  }
  return reading.rule;
}

TaskOutcome Answer(const PatternReport& report) {
  const QString sentence = QString::fromStdString(Describe(report));
  if (report.identification.outOfMemory) return Failed(kFileProblem, sentence);
  return {0, sentence + "\n"};
}

// On a torus of --size when given, the pattern in its middle as the window
// opens it; else on the unbounded plane, which takes a pattern as large as
// the largest world.
TaskOutcome IdentifyFile(const StartOptions& options) {
  const PatternLoad load = options.size ? OpenPatternFile(options.identify, options.size->width(),
                                                          options.size->height())
                                        : OpenPatternFile(options.identify, kMaxColumns, kMaxRows,
                                                          "the most the unbounded plane takes");
  if (!load.pattern) return Failed(kFileProblem, load.problem);
  QString problem;
  const std::optional<Rule> rule = PatternRule(options, *load.pattern, problem);
  if (!rule) return Failed(kFileProblem, problem);
  const std::vector<std::string_view> rows(load.pattern->Rows.begin(), load.pattern->Rows.end());
  const int generations = options.generations.value_or(kDefaultIdentifyGenerations);
  if (!options.size && !LivePlane::CanRunUnder(*rule)) {
    return Failed(kUsageError, QString("under %1 every empty cell is born at once, so an unbounded plane fills; "
                                       "give a wrap-around world with --size")
                                   .arg(QString::fromStdString(RuleString(*rule))));
  }
  ProgressOnStandardError progress(generations);
  try {
    const std::optional<PatternReport> report =
        options.size ? IdentifyWithObjects(
                           LiveGrid::CentredOnTorus(rows, *rule, options.size->width(), options.size->height()),
                           generations, progress.Callback())
                     : IdentifyWithObjects(LivePlane::FromRows(rows, *rule), generations, progress.Callback());
    progress.Finish();
    return Answer(*report);
  } catch (const std::bad_alloc&) {
    progress.Finish();
    return Failed(kFileProblem, QString("there is not enough memory to identify the pattern in \"%1\"%2")
                                    .arg(options.identify, options.size ? QString(" on a world of %1 x %2")
                                                                              .arg(options.size->width())
                                                                              .arg(options.size->height())
                                                                        : QString()));
  }
}

// Whether `output` names the same file as `input` (through any link), so
// writing it would destroy what is being read.
bool SameFile(const QString& output, const QString& input) {
  struct stat in {}, out {};
  return ::stat(FileSystemName(input).constData(), &in) == 0 && ::stat(FileSystemName(output).constData(), &out) == 0 &&
         in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

void Warn(const QString& message) { std::fputs(("lifeviewer: " + message + "\n").toLocal8Bit().constData(), stderr); }

// The file into a world of --size (or the default), as the window opens it:
// a pattern in the middle under its rule, a world file's values as they are.
TaskOutcome RecordGifFile(const StartOptions& options) {
  if (SameFile(options.gif, options.file)) {
    return Failed(kUsageError, QString("--gif would write over the file it records, \"%1\"").arg(options.file));
  }
  if (options.plane) return RecordPlaneGifFile(options);
  auto world = std::make_unique<World>();
  const QSize size = options.size.value_or(QSize(kGifColumns, kGifRows));
  world->SetGridSize(size.width(), size.height());
  world->TailLength = world->PreviousTailLength = options.tail.value_or(world->TailLength);
  SetWorldRule(*world, options.rule.value_or(kConwayRule));
  const FileRead read = ReadRegularFile(options.file, kPatternFileReadLimit);
  if (!read.problem.isEmpty()) return Failed(kFileProblem, read.problem);
  if (StartsLikeWorldText(read.bytes)) {
    if (const QString problem = OpenWorldFile(world->CurrentWorld, world->Columns, world->Rows, options.file);
        !problem.isEmpty()) {
      return Failed(kFileProblem, problem);
    }
    CopyActiveRegion(*world, world->CurrentWorld, world->NextWorld);
  } else {
    const PatternLoad load = PatternFromFileBytes(read.bytes, read.cutShort, options.file, world->Columns, world->Rows);
    if (!load.pattern) return Failed(kFileProblem, load.problem);
    QString problem;
    const std::optional<Rule> rule = PatternRule(options, *load.pattern, problem);
    if (!rule) return Failed(kFileProblem, problem);
    SetWorldRule(*world, *rule);
    const std::vector<std::string_view> rows(load.pattern->Rows.begin(), load.pattern->Rows.end());
    CentrePattern(*world, rows);
  }
  world->Population = world->CountLiveCells();
  GifSettings settings;
  settings.pixelsPerCell = options.cellPixels.value_or(settings.pixelsPerCell);
  settings.generationsPerFrame = options.frameStep.value_or(settings.generationsPerFrame);
  // Said before the long wait, unless the recording is refused anyway.
  const QString note = LargeFrameNote(world->Columns, world->Rows, settings.pixelsPerCell);
  if (!note.isEmpty() &&
      GifSizeProblem(world->Columns, world->Rows, settings.pixelsPerCell, AvailableMemoryBytes()).isEmpty()) {
    Warn(note);
  }
  const QString problem =
      RecordGif(*world, options.generations.value_or(kDefaultGifGenerations), options.gif, settings);
  if (!problem.isEmpty()) return Failed(kFileProblem, problem);
  return {0, {}};
}

}  // namespace

std::optional<TaskOutcome> RunHeadlessTask(const StartOptions& options) {
  if (!options.censusMerge.isEmpty()) return MergeCensusFiles(options);
  if (options.census) return CountSoups(options);
  if (!options.output.isEmpty() && SameFile(options.output, options.file)) {
    return Failed(kUsageError, QString("--output would write over the pattern it runs, \"%1\"").arg(options.file));
  }
  if (options.hashed) return RunHashed(options);
  if (!options.identify.isEmpty()) return IdentifyFile(options);
  if (!options.output.isEmpty()) return RunPatternToFile(options);
  if (options.gif.isEmpty()) return std::nullopt;
  // A world of 16384 x 16384 cells alone takes 3 GiB.
  try {
    return RecordGifFile(options);
  } catch (const std::bad_alloc&) {
    return Failed(kFileProblem, QString("there is not enough memory to record \"%1\"").arg(options.gif));
  }
}

}  // namespace life
