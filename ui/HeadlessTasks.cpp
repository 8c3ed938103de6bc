#include "ui/HeadlessTasks.h"

#include <string_view>
#include <vector>

#include "engine/Identify.h"
#include "engine/LiveGrid.h"
#include "ui/PatternFileIo.h"

namespace life {

namespace {

constexpr int kFileProblem = 1;
constexpr int kUsageError = 2;

TaskOutcome Failed(int status, const QString& message) { return {status, "lifeviewer: " + message + "\n"}; }

// The rule asked for on the command line, else the pattern's own, else Conway's.
std::optional<Rule> PatternRule(const StartOptions& options, const Pattern& pattern, QString& problem) {
  if (options.rule) return options.rule;
  if (pattern.Rule.empty()) return kConwayRule;
  const RuleReading reading = ReadRule(pattern.Rule);
  if (!reading.ok()) {
    problem = QString("the pattern's rule '%1' is not a rule: %2; give one with --rule")
                  .arg(QString::fromStdString(pattern.Rule), QString::fromStdString(reading.error));
    return std::nullopt;
  }
  return reading.rule;
}

TaskOutcome IdentifyFile(const StartOptions& options) {
  // A pattern half the largest growing grid across leaves it room to grow.
  constexpr int kLargestPattern = LiveGrid::kLargestGrowingSide / 2;
  const PatternLoad load = OpenPatternFile(options.identify, kLargestPattern, kLargestPattern);
  if (!load.pattern) return Failed(kFileProblem, load.problem);
  QString problem;
  const std::optional<Rule> rule = PatternRule(options, *load.pattern, problem);
  if (!rule) return Failed(kUsageError, problem);
  if (!LiveGrid::CanGrowUnder(*rule)) {
    return Failed(kUsageError, QString("under %1 every empty cell is born at once, so an unbounded plane fills; "
                                       "identify such a pattern in the window instead")
                                   .arg(QString::fromStdString(RuleString(*rule))));
  }
  const std::vector<std::string_view> rows(load.pattern->Rows.begin(), load.pattern->Rows.end());
  const int generations = options.generations.value_or(kDefaultIdentifyGenerations);
  const std::optional<Identification> id = Identify(LiveGrid::FromRows(rows, *rule), generations);
  return {0, QString::fromStdString(Describe(*id)) + "\n"};
}

}  // namespace

std::optional<TaskOutcome> RunHeadlessTask(const StartOptions& options) {
  if (!options.identify.isEmpty()) return IdentifyFile(options);
  return std::nullopt;
}

}  // namespace life
