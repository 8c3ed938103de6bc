// The command line read as a pure function: argument lists in, start
// settings or a message with an exit status out.

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "ui/startup/CommandLine.h"

namespace life {
namespace {

struct Accepted {
  QStringList arguments;
  QString file;
  bool autoRun;
  std::optional<int> speed, tail, screen;
  std::optional<Rule> rule = std::nullopt;
  bool nextWhenStill = false;
  std::optional<QSize> size = std::nullopt;
  bool tour = false;
};

TEST(CommandLineTest, AcceptedArgumentsBecomeStartSettings) {
  for (const Accepted& c : std::vector<Accepted>{
           {{}, "", false, {}, {}, {}},
           {{"glider.txt"}, "glider.txt", false, {}, {}, {}},
           {{"--autorun", "--speed", "40", "--tail", "80"}, "", true, 40, 80, {}},
           {{"--speed=0", "--tail=100", "--screen", "1"}, "", false, 0, 100, 1},
           {{"--tail", "0", "--speed", "100", "world with spaces.txt"}, "world with spaces.txt", false, 100, 0, {}},
           {{"--", "--autorun"}, "--autorun", false, {}, {}, {}},
           {{"--rule", "B3678/S34678"}, "", false, {}, {}, {}, Rule{0b111001000, 0b111011000}},
           {{"--rule=23/36", "--autorun", "--next-when-still"}, "", true, {}, {}, {}, kHighLifeRule, true},
           {{"--size", "4096x4096"}, "", false, {}, {}, {}, std::nullopt, false, QSize(4096, 4096)},
           {{"--size=1X1"}, "", false, {}, {}, {}, std::nullopt, false, QSize(1, 1)},
           {{"--size", "16384\u00D73", "w.txt"}, "w.txt", false, {}, {}, {}, std::nullopt, false, QSize(16384, 3)},
           // A world's size after the rule, as --size gives it.
           {{"--rule", "345/2/4:T64,48"}, "", false, {}, {}, {}, ReadRule("345/2/4").rule, false, QSize(64, 48)},
           {{"--rule=B2n3/S23-q:t100"}, "", false, {}, {}, {}, ReadRule("B2n3/S23-q").rule, false, QSize(100, 100)},
           {{"--tour"}, "", false, {}, {}, {}, std::nullopt, false, std::nullopt, true},
           {{"--tour", "--autorun", "--tail=20"}, "", true, {}, 20, {}, std::nullopt, false, std::nullopt, true},
       }) {
    const CommandLine result = ParseCommandLine(QStringList{"lifeviewer"} + c.arguments);
    const std::string label = c.arguments.join(' ').toStdString();
    EXPECT_FALSE(result.exitStatus) << label << ": " << result.message.toStdString();
    EXPECT_EQ(result.options.file, c.file) << label;
    EXPECT_EQ(result.options.autoRun, c.autoRun) << label;
    EXPECT_EQ(result.options.speed, c.speed) << label;
    EXPECT_EQ(result.options.tail, c.tail) << label;
    EXPECT_EQ(result.options.screen, c.screen) << label;
    EXPECT_EQ(result.options.rule, c.rule) << label;
    EXPECT_EQ(result.options.nextWhenStill, c.nextWhenStill) << label;
    EXPECT_EQ(result.options.size, c.size) << label;
    EXPECT_EQ(result.options.tour, c.tour) << label;
  }
}

struct Finished {
  QStringList arguments;
  int status;
  QString saying;  // a part of the message
};

TEST(CommandLineTest, HelpVersionAndMistakesEndWithAMessageAndStatus) {
  for (const Finished& c : std::vector<Finished>{
           {{"--help"}, 0, "Usage: lifeviewer [options] [file]"},
           {{"-h"}, 0, "--autorun"},
           {{"--help", "--tail", "500"}, 0, "--screen <n>"},
           {{"--version"}, 0, "lifeviewer " LIFEVIEWER_VERSION "\n"},
           {{"--tail", "101"}, 2, "--tail takes a whole number from 0 to 100, not '101'"},
           {{"--tail", "-1"}, 2, "--tail takes a whole number from 0 to 100, not '-1'"},
           {{"--speed", "fast"}, 2, "--speed takes a whole number from 0 to 100, not 'fast'"},
           {{"--speed", "4.5"}, 2, "not '4.5'"},
           {{"--screen", "-2"}, 2, "--screen takes a whole number of 0 or more, not '-2'"},
           {{"--tail"}, 2, "Missing value after '--tail'"},
           {{"--fullscreen"}, 2, "Unknown option 'fullscreen'"},
           {{"-platform", "xcb"}, 2, "Unknown options"},
           {{"one.txt", "two.txt"}, 2, "only one file"},
           {{"--rule", "B9/S23"}, 2, "--rule 'B9/S23' is not a rule: '9' at position 2"},
           {{"--rule", "B3/S23:Q5"}, 2, "--rule 'B3/S23:Q5' is not a rule: expected a bounded grid such as"},
           {{"--rule", "/2/3:P30,20"}, 2, "--rule '/2/3:P30,20': the bounded grid \":P30,20\" is not supported"},
           {{"--rule", "/2/3:T20000,10"}, 2, "is larger than 16384 x 16384"},
           // A well-formed grid of another kind follows a rule all the same.
           {{"--rule", "B3/S23:K10,10"}, 2, "--rule 'B3/S23:K10,10': the bounded grid \":K10,10\" (a Klein bottle)"},
           {{"--rule", "/2/3:T20,10", "--size", "30x30"}, 2, "names a world's size; give it once"},
           {{"--rule", "/2/3:T20,10", "--plane"}, 2, "names a world's size; give it once"},
           {{"--rule"}, 2, "Missing value after '--rule'"},
           {{"--help"}, 0, "--size <WxH>"},
           {{"--size", "0x10"}, 2, "--size takes columns x rows such as 1024x768, each from 1 to 16384, not '0x10'"},
           {{"--size", "16385x2"}, 2, "not '16385x2'"},
           {{"--size", "100"}, 2, "not '100'"},
           {{"--size", "10x10x10"}, 2, "not '10x10x10'"},
           {{"--size", "-5x5"}, 2, "not '-5x5'"},
           {{"--census", "10", "--json", ""}, 2, "--json takes a file name, and the one given is empty"},
           {{"--json", "totals.json"}, 2, "--json goes with --census or --census-merge"},
           // A file name left out: the next option is not taken as one.
           {{"--generations", "5", "--output", "--plane", "p.rle"}, 2,
            "--output takes a file name, not the option '--plane' (for a file of that name, write ./--plane)"},
           {{"--gif", "--plane", "p.rle"}, 2, "--gif takes a file name, not the option '--plane'"},
           {{"--identify", "--rule", "B36/S23", "p.rle"}, 2, "--identify takes a file name, not the option '--rule'"},
           {{"--census", "10", "--json", "-h"}, 2, "--json takes a file name, not the option '-h'"},
           // A number too large is told the largest taken.
           {{"--generations", "4611686018427387904", "--output", "o.rle", "p.rle"}, 2,
            "--generations takes a whole number from 0 to 2147483647 (up to 2^62 with --algorithm hashlife), not"},
           {{"--screen", "99999999999"}, 2, "--screen takes a whole number from 0 to 2147483647, not '99999999999'"},
           // One task at a time: none is left undone without a word.
           {{"--gif", "x.gif", "--algorithm", "hashlife", "p.rle"}, 2,
            "--gif and --algorithm hashlife each run a task of their own; give one at a time"},
           {{"--identify", "a.rle", "--gif", "x.gif", "b.rle"}, 2, "--identify and --gif each run a task"},
           {{"--census", "5", "--census-merge", "t.json"}, 2, "--census and --census-merge each run a task"},
           {{"--algorithm", "step", "--gif", "x.gif", "p.rle"}, 2, "--algorithm goes with --output"},
           {{"--identify", "a.rle", "b.rle"}, 2, "--identify takes no other file, and 'b.rle' was given too"},
           {{"--census", "5", "p.rle"}, 2, "--census takes no other file, and 'p.rle' was given too"},
           // An option the task asked for takes no notice of.
           {{"--seed", "5", "--identify", "a.rle"}, 2, "--seed goes with --census, not with --identify"},
           {{"--shard", "0/2"}, 2, "--shard goes with --census"},
           {{"--max-memory", "64", "--generations", "5", "--output", "o.rle", "p.rle"}, 2,
            "--max-memory goes with --algorithm hashlife, not with --output"},
           {{"--cell-pixels", "2", "p.rle"}, 2, "--cell-pixels goes with --gif"},
           {{"--generations", "5", "p.rle"}, 2, "--generations goes with --identify, --gif, --output or --algorithm hashlife"},
           {{"--algorithm", "hashlife", "--size", "10x10", "p.rle"}, 2,
            "--size goes with the window, --identify, --gif or --output, not with --algorithm hashlife"},
           {{"--census", "5", "--rule", "B3/S23:T10,10"}, 2,
            "names a world's size, and --census runs on the unbounded plane alone"},
           {{"--autorun", "--census", "3"}, 2, "--autorun goes with the window, not with --census"},
           {{"--tail", "5", "--identify", "a.rle"}, 2, "--tail goes with the window or --gif, not with --identify"},
       }) {
    const CommandLine result = ParseCommandLine(QStringList{"lifeviewer"} + c.arguments);
    const std::string label = c.arguments.join(' ').toStdString();
    ASSERT_TRUE(result.exitStatus) << label;
    EXPECT_EQ(*result.exitStatus, c.status) << label;
    EXPECT_TRUE(result.message.contains(c.saying)) << label << " said: " << result.message.toStdString();
    if (c.status != 0) {
      EXPECT_TRUE(result.message.startsWith("lifeviewer: ")) << label;
    }
  }
}

}  // namespace
}  // namespace life
