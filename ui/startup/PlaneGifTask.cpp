#include "ui/startup/PlaneGifTask.h"

#include <QDir>
#include <cstdio>

#include "control/ShownUniverse.h"
#include "engine/rules/GridSuffix.h"
#include "files/SparsePattern.h"
#include "ui/files/FileReading.h"
#include "ui/files/PatternFileIo.h"
#include "ui/files/PlaneGifRecording.h"
#include "ui/files/WorldFileIo.h"

namespace life {

namespace {

constexpr int kFileProblem = 1;
constexpr int kStartTailLength = 50;  // the tail the window starts with

constexpr int kUsageError = 2;

TaskOutcome Failed(const QString& message, int status = kFileProblem) {
  return {status, "lifeviewer: " + message + "\n"};
}

// --rule, else the file's rule (a bounded grid after it gives way to --plane).
std::optional<Rule> RuleOf(const StartOptions& options, const SparsePattern& pattern, QString& problem) {
  if (options.rule) return options.rule;
  const RuleAndGrid written = SplitGridSuffix(pattern.Rule);
  if (!written.ok()) {
    problem = QString::fromStdString(written.error);
    return std::nullopt;
  }
  if (written.rule.empty()) return kConwayRule;
  const RuleReading reading = ReadRule(written.rule);
  if (!reading.ok()) {
    problem = QString("the rule '%1' is not a rule: %2; give one with --rule")
                  .arg(QString::fromStdString(std::string(written.rule)), QString::fromStdString(reading.error));
    return std::nullopt;
  }
  return reading.rule;
}

}  // namespace

TaskOutcome RecordPlaneGifFile(const StartOptions& options) {
  const QString shown = QDir::toNativeSeparators(options.file);
  const FileRead read = ReadRegularFile(options.file, kPatternFileReadLimit);
  if (!read.problem.isEmpty()) return Failed(read.problem);
  // Blank text would pass for a world file of no values.
  if (read.bytes.trimmed().isEmpty()) {
    return Failed(QString("Could not read the pattern in \"%1\": the text is empty.").arg(shown));
  }
  if (StartsLikeWorldText(read.bytes)) {
    return Failed(QString("\"%1\" is a world file, which opens on the wrap-around world: record it without --plane")
                      .arg(shown));
  }
  const SparsePatternRead sparse = ReadSparsePattern({read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())});
  if (!sparse.pattern) return Failed(QString("\"%1\": %2").arg(shown, QString::fromStdString(sparse.problem)));
  QString problem;
  const std::optional<Rule> rule = RuleOf(options, *sparse.pattern, problem);
  if (!rule) return Failed(QString("\"%1\": %2").arg(shown, problem));
  ShownUniverse plane = MakeTailedPlane(kConwayRule, options.tail.value_or(kStartTailLength));
  Universe& cells = *plane.universe;
  if (const std::string refused = cells.RuleProblem(*rule); !refused.empty()) {
    // The plane asked for under a rule it cannot run, as --output and --identify take it.
    return Failed(QString::fromStdString(refused), kUsageError);
  }
  cells.SetRule(*rule);
  for (const CellRun& run : sparse.pattern->Runs) {
    for (std::int64_t i = 0; i < run.length; ++i) cells.SetCell(run.x + i, run.y, cells.AliveValue());
  }
  cells.CellsChanged();
  cells.StartFromHere();
  GifSettings settings;
  settings.pixelsPerCell = options.cellPixels.value_or(settings.pixelsPerCell);
  settings.generationsPerFrame = options.frameStep.value_or(settings.generationsPerFrame);
  PlaneGifRecording recording(cells, options.gif, settings);
  const int generations = options.generations.value_or(kDefaultGifGenerations);
  for (int i = 0; i < generations && recording.Problem().isEmpty() && recording.Ended().isEmpty(); ++i) {
    cells.Step(1);
    recording.AfterGeneration();
  }
  if (const QString failed = recording.Finish(); !failed.isEmpty()) return Failed(failed);
  if (!recording.Ended().isEmpty()) {
    std::fputs(QString("lifeviewer: the GIF \"%1\" ends after %2 frames: %3\n")
                   .arg(QDir::toNativeSeparators(options.gif))
                   .arg(recording.Frames())
                   .arg(recording.Ended())
                   .toLocal8Bit()
                   .constData(),
               stderr);
  }
  return {0, {}};
}

}  // namespace life
