#include "ui/startup/SoupCensusTask.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QThread>
#include <memory>
#include <tuple>

#include "engine/analysis/LivePlane.h"
#include "engine/analysis/SoupCensus.h"
#include "ui/files/FileReading.h"
#include "ui/files/FileWriting.h"

namespace life {

namespace {

constexpr int kFileProblem = 1;
constexpr int kUsageError = 2;

TaskOutcome Failed(int status, const QString& message) { return {status, "lifeviewer: " + message + "\n"}; }

// The JSON file asked for, its temporary made before the census runs, so a
// name that cannot be written is said at once rather than after the work.
class JsonOutput {
 public:
  explicit JsonOutput(const QString& path) : path_(path) {
    if (path_.isEmpty()) return;
    file_ = std::make_unique<FileReplacement>(path_);
    file_->Begin();
  }
  // Empty when all is well so far.
  QString Problem() const {
    if (!file_ || file_->Problem().reason.isEmpty()) return {};
    return QString("cannot write %1: %2").arg(path_, file_->Problem().reason);
  }
  QString Write(const SoupCensusTotals& totals, const Rule& rule) {
    if (!file_) return {};
    file_->Write(TotalsJson(totals, rule));
    const FileWrite done = file_->Finish();
    return done.reason.isEmpty() ? QString() : QString("cannot write %1: %2").arg(path_, done.reason);
  }

 private:
  QString path_;
  std::unique_ptr<FileReplacement> file_;
};

// The totals printed, and written as JSON when asked.
TaskOutcome ReportTotals(JsonOutput& json, const SoupCensusTotals& totals, const Rule& rule, const QString& heading) {
  if (const QString problem = json.Write(totals, rule); !problem.isEmpty()) return Failed(kFileProblem, problem);
  QString text = heading + "\n" + QString::fromStdString(TotalsText(totals));
  if (totals.unsettled > 0) {
    text += QString("%1 soups did not settle within %2 generations.\n").arg(totals.unsettled).arg(kSoupGenerations);
  }
  return {0, text};
}

}  // namespace

TaskOutcome CountSoups(const StartOptions& options) {
  SoupCensusRequest request;
  request.rule = options.rule.value_or(kConwayRule);
  if (!LivePlane::CanRunUnder(request.rule)) {
    return Failed(kUsageError, QString("under %1 every empty cell is born at once, so soups on a plane never settle")
                                   .arg(QString::fromStdString(RuleString(request.rule))));
  }
  JsonOutput json(options.json);
  if (const QString problem = json.Problem(); !problem.isEmpty()) return Failed(kFileProblem, problem);
  request.seed = options.seed.value_or(1);
  request.soups = *options.census;
  if (options.shard) std::tie(request.shard, request.shards) = *options.shard;
  // The cores this process may run on (a job scheduler's share), not all the machine has.
  request.threads = std::max(1, QThread::idealThreadCount());
  const SoupCensusTotals totals = RunSoupCensus(request);
  QString heading = QString("%1 soups of 16 x 16 cells under %2, seed %3")
                        .arg(totals.soups)
                        .arg(QString::fromStdString(RuleString(request.rule)))
                        .arg(request.seed);
  if (options.shard) heading += QString(", part %1 of %2").arg(request.shard).arg(request.shards);
  return ReportTotals(json, totals, request.rule, heading + ":");
}

TaskOutcome MergeCensusFiles(const StartOptions& options) {
  constexpr qint64 kLargestTotals = 16 << 20;
  JsonOutput json(options.json);
  if (const QString problem = json.Problem(); !problem.isEmpty()) return Failed(kFileProblem, problem);
  SoupCensusTotals totals;
  QString ruleText;
  QSet<QString> taken;
  for (const QString& path : options.censusMerge) {
    const FileRead read = ReadRegularFile(path, kLargestTotals);
    if (!read.problem.isEmpty()) return Failed(kFileProblem, read.problem);
    // A file given twice (a shell pattern and its name, say) would count its soups twice.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (taken.contains(canonical)) {
      return Failed(kUsageError, QString("%1 is given twice, and its soups would be counted twice").arg(path));
    }
    taken.insert(canonical);
    const QJsonObject object = QJsonDocument::fromJson(read.bytes).object();
    const QString rule = object.value("rule").toString();
    if (rule.isEmpty() || !object.value("objects").isObject()) {
      return Failed(kFileProblem, QString("%1 holds no census totals").arg(path));
    }
    if (!ruleText.isEmpty() && rule != ruleText) {
      return Failed(kUsageError, QString("%1 counts soups under %2, the others under %3").arg(path, rule, ruleText));
    }
    ruleText = rule;
    SoupCensusTotals part;
    part.soups = object.value("soups").toInteger();
    part.unsettled = object.value("unsettled").toInteger();
    const QJsonObject objects = object.value("objects").toObject();
    for (auto entry = objects.begin(); entry != objects.end(); ++entry) {
      part.objects[entry.key().toStdString()] = entry.value().toInteger();
    }
    totals += part;
  }
  const Rule rule = ReadRule(ruleText.toStdString()).rule;
  return ReportTotals(json, totals, rule,
                      QString("%1 soups under %2, from %3 files:")
                          .arg(totals.soups)
                          .arg(ruleText)
                          .arg(options.censusMerge.size()));
}

}  // namespace life
