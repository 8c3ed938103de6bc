#include "ui/startup/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <limits>
#include <utility>
#include <vector>

#include "ui/files/FileNames.h"

#include "engine/analysis/Identify.h"
#include "ui/startup/HeadlessTasks.h"
#include "engine/rules/GridSuffix.h"
#include "engine/wraparound/World.h"
#include "engine/hashlife/HashedPlane.h"

namespace life {

namespace {

constexpr int kUsageError = 2;
constexpr int kNoLimit = std::numeric_limits<int>::max();

CommandLine Finish(int status, const QString& message) {
  CommandLine result;
  result.exitStatus = status;
  result.message = message;
  return result;
}

CommandLine Mistake(const QString& message) {
  return Finish(kUsageError, "lifeviewer: " + message + "\nTry 'lifeviewer --help' for more information.\n");
}

// A whole number in [low, high], or nothing.
std::optional<int> NumberIn(const QString& text, int low, int high) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

// "WxH" (or with a capital X or ×) within the world's size limits, or nothing.
std::optional<QSize> WorldSize(const QString& text) {
  const QStringList parts = text.split(QRegularExpression("[xX\u00D7]"));
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> columns = NumberIn(parts[0], 1, kMaxColumns);
  const std::optional<int> rows = NumberIn(parts[1], 1, kMaxRows);
  if (!columns || !rows) return std::nullopt;
  return QSize(*columns, *rows);
}

// The parser's help names the program as it was started; this names it plainly.
QString HelpText(const QCommandLineParser& parser) {
  QString text = parser.helpText();
  const qsizetype endOfUsage = text.indexOf('\n');
  return "Usage: lifeviewer [options] [file]" + text.mid(endOfUsage);
}

// The one task asked for: a task run without a window, or the window ("").
struct Asked {
  QString task;
  QString mistake;  // set when two tasks are asked for at once
};

Asked AskedTask(const QCommandLineParser& parser, const std::vector<const QCommandLineOption*>& tasks,
                const QCommandLineOption& output, const QCommandLineOption& algorithm) {
  QStringList given;
  for (const QCommandLineOption* task : tasks) {
    if (parser.isSet(*task)) given << "--" + task->names().first();
  }
  // --output and --algorithm ask for one run together.
  if (parser.isSet(output) || parser.isSet(algorithm)) {
    given << (parser.isSet(algorithm) && parser.value(algorithm) == "hashlife" ? "--algorithm hashlife" : "--output");
  }
  if (given.size() > 1) {
    return {{}, QString("%1 and %2 each run a task of their own; give one at a time").arg(given[0], given[1])};
  }
  return {given.value(0), {}};
}

// "A, B or C"
QString EitherOf(const QStringList& names) {
  if (names.size() < 2) return names.value(0);
  return QStringList(names.mid(0, names.size() - 1)).join(", ") + " or " + names.last();
}

// An option given for a task that takes no notice of it, named with the
// tasks it goes with; empty when every option given has its say.
QString OptionOutOfPlace(const QCommandLineParser& parser, const QString& task,
                         const std::vector<std::pair<const QCommandLineOption*, QStringList>>& goesWith) {
  for (const auto& [option, tasks] : goesWith) {
    if (!parser.isSet(*option) || tasks.contains(task)) continue;
    QStringList names;
    for (const QString& name : tasks) names << (name.isEmpty() ? QString("the window") : name);
    return QString("--%1 goes with %2%3")
        .arg(option->names().first(), EitherOf(names), task.isEmpty() ? QString() : ", not with " + task);
  }
  return {};
}

// A file name given as "--plane" is an option whose value was left out
// before it: taking it as a name would write a file called "--plane".
QString OptionTakenAsFileName(const QCommandLineParser& parser, const QList<QCommandLineOption>& options,
                              const std::vector<const QCommandLineOption*>& named) {
  for (const QCommandLineOption* option : named) {
    if (!parser.isSet(*option)) continue;
    const QString value = parser.value(*option);
    for (const QCommandLineOption& other : options) {
      for (const QString& name : other.names()) {
        if (value != (name.size() == 1 ? "-" : "--") + name) continue;
        return QString("--%1 takes a file name, not the option '%2' (for a file of that name, write ./%2)")
            .arg(option->names().first(), value);
      }
    }
  }
  return {};
}

}  // namespace

QStringList CommandLineArguments(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << PathFromFileSystem(argv[i]);
  return arguments;
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "A full-screen viewer for Conway's Life, HighLife or any other Life-like rule,\n"
      "with a fading rainbow tail.\n"
      "Press F1 in the window for its keys; Esc or Ctrl+Q quits.");
  const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
  const QCommandLineOption version("version", "Show the version and exit.");
  const QCommandLineOption autoRun("autorun", "Start with Auto Run ticked.");
  const QCommandLineOption speed("speed", "Pause after each generation, 0 to 100 ms (default 0).", "ms");
  const QCommandLineOption tail("tail", "Tail length, 0 to 100 generations (default 50).", "n");
  const QCommandLineOption screen("screen", "Fill monitor n, counted from 0 (default: the primary monitor).", "n");
  const QCommandLineOption rule("rule", "Start under this rule, such as B3678/S34678, B2n3/S23-q, B2/S34H or 345/2/4 (default B3/S23).",
                                "rule");
  const QCommandLineOption size(
      "size",
      QString("A world of this many columns and rows, each 1 to %1 (default: from the monitor).").arg(kMaxColumns),
      "WxH");
  const QCommandLineOption tour("tour",
                                "Start the screen show touring the pattern library (Auto Run with Library Tour ticked).");
  const QCommandLineOption nextWhenStill(
      "next-when-still", "With Auto Run, start the next scene as soon as the world has died or repeats itself.");
  const QCommandLineOption identify(
      "identify",
      "Print what the pattern in this file does (dies out, becomes still, oscillates, moves as a spaceship, "
      "settles into named objects, grows as a gun, puffer or rake) and exit, without a window. It runs on a wrap-around world of --size when given, else on an unbounded "
      "plane, under --rule, else the file's rule.",
      "file");
  const QCommandLineOption generations(
      "generations",
      QString("With --identify: generations to look at (default %1); with --gif: generations to record (default %2); "
              "with --output: generations to run (up to 2^62 with --algorithm hashlife).")
          .arg(kDefaultIdentifyGenerations)
          .arg(kDefaultGifGenerations),
      "n");
  const QCommandLineOption gif(
      "gif",
      "Write an animated GIF of the file's next generations (--generations) and exit, without a window. The "
      "world is --size or 192x108 cells, the pattern in its middle, with the tail colours of --tail; with --plane "
      "the pattern runs on the unbounded plane, the picture framing its box as it grows.",
      "out.gif");
  const QCommandLineOption cellPixels("cell-pixels", "With --gif: pixels per cell side, 1 to 32 (default 4).", "n");
  const QCommandLineOption frameStep("frame-step", "With --gif: generations per frame (default 1).", "n");
  const QCommandLineOption output(
      "output",
      "Run the pattern file --generations generations without a window and write the result here as RLE, whole "
      "or not at all; prints \"N: POPULATION\". It runs on the universe the file names: the unbounded plane, or a "
      "wrap-around world for a rule ending in :T<w>,<h>; --size or --plane overrides. With --algorithm hashlife a "
      "name ending in .mc writes a macrocell file, and RLE is refused for patterns too large for it.",
      "out.rle");
  const QCommandLineOption plane("plane",
                                 "Start on the unbounded plane (U switches later); with --output, run there whatever "
                                 "the file names; with --gif, record there.");
  const QCommandLineOption algorithm(
      "algorithm",
      "How to run: \"step\" (the default, with --output), one generation at a time, or \"hashlife\": the file's "
      "pattern --generations generations (up to 2^62) on the unbounded plane as a hashed quadtree, printing "
      "\"N: POPULATION\", with or without --output.",
      "name");
  const QCommandLineOption maxMemory(
      "max-memory",
      QString("With --algorithm hashlife: the memory its tree may use, in MB (default %1).")
          .arg(hashlife::kDefaultBudgetBytes >> 20),
      "MB");
  const QCommandLineOption census(
      "census",
      "Run n random 16x16 soups (half their cells alive) on an unbounded plane under --rule until each settles, "
      "print how many of each object they left, most common first, and exit. Uses the processor cores it may; the "
      "soups follow from --seed alone.",
      "n");
  const QCommandLineOption seed("seed", "With --census: which soups (default 1).", "n");
  const QCommandLineOption shard("shard",
                                 "With --census: run only part i of n (counted from 0) of the soups, so that "
                                 "several runs share a census.",
                                 "i/n");
  const QCommandLineOption json("json", "With --census or --census-merge: also write the totals as JSON to this file.",
                                "file");
  const QCommandLineOption censusMerge(
      "census-merge", "Add up the totals of the JSON files given (from --census --json) and print them.");
  const QList<QCommandLineOption> allOptions{help, version, autoRun, tour, speed, tail, screen, rule, size,
                                             nextWhenStill, identify, generations, gif, cellPixels, frameStep,
                                             output, plane, algorithm, maxMemory, census, seed, shard, json,
                                             censusMerge};
  parser.addOptions(allOptions);
  parser.addPositionalArgument("file", "A world or pattern file to open after start-up.", "[file]");

  if (!parser.parse(arguments)) return Mistake(parser.errorText());
  if (parser.isSet(help)) return Finish(0, HelpText(parser));
  if (parser.isSet(version)) return Finish(0, QString("lifeviewer %1\n").arg(LIFEVIEWER_VERSION));
  if (const QString taken = OptionTakenAsFileName(parser, allOptions, {&identify, &gif, &output, &json});
      !taken.isEmpty()) {
    return Mistake(taken);
  }

  CommandLine result;
  StartOptions& options = result.options;
  const QStringList files = parser.positionalArguments();
  if (parser.isSet(algorithm) && parser.value(algorithm) == "step" && !parser.isSet(output)) {
    return Mistake("--algorithm goes with --output");
  }
  const Asked asked = AskedTask(parser, {&identify, &gif, &census, &censusMerge}, output, algorithm);
  if (!asked.mistake.isEmpty()) return Mistake(asked.mistake);
  const QString window, identifies = "--identify", records = "--gif", counts = "--census", merges = "--census-merge",
                        steps = "--output", hashes = "--algorithm hashlife";
  const QString outOfPlace =
      OptionOutOfPlace(parser, asked.task,
                       {{&json, {counts, merges}},
                        {&seed, {counts}},
                        {&shard, {counts}},
                        {&maxMemory, {hashes}},
                        {&cellPixels, {records}},
                        {&frameStep, {records}},
                        {&generations, {identifies, records, steps, hashes}},
                        {&size, {window, identifies, records, steps}},
                        {&tail, {window, records}},
                        {&speed, {window}},
                        {&screen, {window}},
                        {&autoRun, {window}},
                        {&tour, {window}},
                        {&nextWhenStill, {window}}});
  if (!outOfPlace.isEmpty()) return Mistake(outOfPlace);
  if ((asked.task == identifies || asked.task == counts) && !files.isEmpty()) {
    return Mistake(QString("%1 takes no other file, and '%2' was given too").arg(asked.task, files.first()));
  }
  if (parser.isSet(json) && parser.value(json).isEmpty()) {
    return Mistake("--json takes a file name, and the one given is empty");
  }
  if (parser.isSet(censusMerge)) {
    if (files.isEmpty()) return Mistake("--census-merge needs the JSON files to add up");
    options.censusMerge = files;
    options.json = parser.value(json);
    return result;
  }
  if (parser.isSet(census)) {
    bool ok = false;
    const long long soups = parser.value(census).toLongLong(&ok);
    if (!ok || soups < 1) return Mistake(QString("--census takes a number of soups of 1 or more, not '%1'").arg(parser.value(census)));
    options.census = soups;
    options.json = parser.value(json);
    if (parser.isSet(seed)) {
      const std::uint64_t value = parser.value(seed).toULongLong(&ok);
      if (!ok) return Mistake(QString("--seed takes a whole number of 0 or more, not '%1'").arg(parser.value(seed)));
      options.seed = value;
    }
    if (parser.isSet(shard)) {
      const QStringList parts = parser.value(shard).split('/');
      const std::optional<int> count = parts.size() == 2 ? NumberIn(parts[1], 1, kNoLimit) : std::nullopt;
      const std::optional<int> index = count ? NumberIn(parts[0], 0, *count - 1) : std::nullopt;
      if (!index) return Mistake(QString("--shard takes i/n with i from 0 to n - 1, not '%1'").arg(parser.value(shard)));
      options.shard = std::pair{*index, *count};
    }
  }
  if (files.size() > 1) return Mistake("only one file can be opened at start, got " + QString::number(files.size()));
  if (!files.isEmpty()) options.file = files.first();
  options.autoRun = parser.isSet(autoRun);
  options.tour = parser.isSet(tour);
  options.nextWhenStill = parser.isSet(nextWhenStill);
  options.identify = parser.value(identify);
  options.gif = parser.value(gif);
  for (const QCommandLineOption* named : {&identify, &gif, &output}) {
    if (parser.isSet(*named) && parser.value(*named).isEmpty()) {
      return Mistake(QString("--%1 takes a file name, and the one given is empty").arg(named->names().first()));
    }
  }
  if (!options.gif.isEmpty() && options.file.isEmpty()) return Mistake("--gif needs a world or pattern file to record");
  options.output = parser.value(output);
  options.plane = parser.isSet(plane);
  const QString algorithmName = parser.isSet(algorithm) ? parser.value(algorithm) : QString("step");
  if (algorithmName != "step" && algorithmName != "hashlife") {
    return Mistake(QString("--algorithm takes \"step\" or \"hashlife\", not '%1'").arg(algorithmName));
  }
  options.hashed = algorithmName == "hashlife";
  if (options.hashed) {
    if (options.file.isEmpty()) return Mistake("--algorithm hashlife needs a pattern file to run");
    if (parser.isSet(generations)) {
      bool ok = false;
      const qulonglong count = parser.value(generations).toULongLong(&ok);
      if (!ok || count > (qulonglong{1} << 62)) {
        return Mistake(QString("--generations takes a whole number from 0 to 2^62 (%1) with --algorithm hashlife, "
                               "not '%2'")
                           .arg(qulonglong{1} << 62)
                           .arg(parser.value(generations)));
      }
      options.hashedGenerations = count;
    }
  } else if (!options.output.isEmpty()) {
    if (options.file.isEmpty()) return Mistake("--output needs a pattern file to run");
    if (!parser.isSet(generations)) return Mistake("--output needs --generations N, the generations to run");
  }
  if (options.plane && parser.isSet(size)) return Mistake("--plane and --size name different universes; give one");
  if (parser.isSet(rule)) {
    const RuleWithGrid reading = ReadRuleWithGrid(parser.value(rule).toStdString());
    if (!reading.ok()) {
      // A well-formed rule with a grid this program does not build is still a rule.
      return Mistake(QString(reading.otherGrid ? "--rule '%1': %2" : "--rule '%1' is not a rule: %2")
                         .arg(parser.value(rule), QString::fromStdString(reading.error)));
    }
    options.rule = reading.rule;
    // A wrap-around world's size after the rule, as --size gives one.
    if (reading.grid) {
      if (asked.task == counts || asked.task == hashes) {
        return Mistake(QString("--rule '%1' names a world's size, and %2 runs on the unbounded plane alone")
                           .arg(parser.value(rule), asked.task));
      }
      if (options.plane || parser.isSet(size)) {
        return Mistake(QString("--rule '%1' names a world's size; give it once, without --plane or --size")
                           .arg(parser.value(rule)));
      }
      if (const auto problem = TorusGridProblem(*reading.grid, kMaxColumns, kMaxRows)) {
        return Mistake(QString("--rule '%1': %2").arg(parser.value(rule), QString::fromStdString(*problem)));
      }
      options.size = QSize(static_cast<int>(reading.grid->width), static_cast<int>(reading.grid->height));
    }
  }
  if (parser.isSet(size)) {
    options.size = WorldSize(parser.value(size));
    if (!options.size) {
      return Mistake(QString("--size takes columns x rows such as 1024x768, each from 1 to %1, not '%2'")
                         .arg(kMaxColumns)
                         .arg(parser.value(size)));
    }
  }
  struct Ranged {
    const QCommandLineOption& option;
    std::optional<int>& value;
    int low, high;
  };
  for (const Ranged& ranged : {Ranged{speed, options.speed, 0, 100}, Ranged{tail, options.tail, 0, 100},
                               Ranged{screen, options.screen, 0, kNoLimit},
                               Ranged{generations, options.generations, 0, options.hashed ? -1 : kNoLimit},
                               Ranged{maxMemory, options.maxMemoryMb, 1, 1 << 20},
                               Ranged{cellPixels, options.cellPixels, 1, 32},
                               Ranged{frameStep, options.frameStep, 1, kNoLimit}}) {
    if (!parser.isSet(ranged.option) || ranged.high < ranged.low) continue;
    const QString name = ranged.option.names().first();
    const QString text = parser.value(ranged.option);
    ranged.value = NumberIn(text, ranged.low, ranged.high);
    if (!ranged.value) {
      // Digits out of range may be past the largest taken: name the largest.
      const bool digits = QRegularExpression("^\\s*\\+?[0-9]+\\s*$").match(text).hasMatch();
      const QString range = ranged.high == kNoLimit && !digits
                                ? QString("of %1 or more").arg(ranged.low)
                                : QString("from %1 to %2").arg(ranged.low).arg(ranged.high);
      const QString more = &ranged.option == &generations && asked.task == steps
                               ? QString(" (up to 2^62 with --algorithm hashlife)")
                               : QString();
      return Mistake(QString("--%1 takes a whole number %2%3, not '%4'").arg(name, range, more, text));
    }
  }
  return result;
}

}  // namespace life
