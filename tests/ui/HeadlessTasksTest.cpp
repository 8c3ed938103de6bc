// The work the program does from the command line alone, without a display:
// started as a user would from a shell, with nothing in its environment.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace life {
namespace {

struct Ran {
  int status;
  QString out;
  QString err;
};

Ran RunProgram(const QStringList& arguments) {
  QProcess program;
  program.setProcessEnvironment(QProcessEnvironment());
  program.start(LIFEVIEWER_BINARY, arguments);
  EXPECT_TRUE(program.waitForFinished(60000)) << arguments.join(' ').toStdString();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
          QString::fromLocal8Bit(program.readAllStandardError())};
}

class HeadlessTasksTest : public ::testing::Test {
 protected:
  QString Write(const char* name, const char* text) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
  QTemporaryDir folder;
};

TEST_F(HeadlessTasksTest, IdentifyPrintsWhatThePatternDoes) {
  const QString diehard = Write("diehard.rle", "#N Diehard\nx = 8, y = 3, rule = B3/S23\n6bo$2o6b$bo3b3o!\n");
  const QString lwss = Write("lwss.cells", "!Name: LWSS\nO..O.\n....O\nO...O\n.OOOO\n");
  const QString seeds = Write("seeds.rle", "x = 2, y = 1, rule = B2/S\n2o!\n");
  struct Case {
    QStringList arguments;
    Ran expected;
  };
  for (const Case& c : std::vector<Case>{
           {{"--identify", diehard}, {0, "Dies out at generation 130.\n", ""}},
           {{"--identify", diehard, "--generations", "100"}, {0, "No repeat within 100 generations.\n", ""}},
           {{"--identify", lwss},
            {0, "Moves as a spaceship of period 4 by (2, 0) from generation 0: speed c/2, orthogonal.\n", ""}},
           // The rule asked for wins over the file's.
           {{"--rule", "B3/S23", "--identify", seeds}, {0, "Dies out at generation 1.\n", ""}},
       }) {
    const Ran ran = RunProgram(c.arguments);
    const std::string label = c.arguments.join(' ').toStdString();
    EXPECT_EQ(ran.status, c.expected.status) << label;
    EXPECT_EQ(ran.out, c.expected.out) << label;
    EXPECT_EQ(ran.err, c.expected.err) << label;
  }
}

// With --size the pattern runs on a wrap-around world of that size: there
// a diehard meets its own wrap and no longer dies at 130, a spaceship is
// still caught before it comes round, and a rule with B0 is accepted.
TEST_F(HeadlessTasksTest, IdentifyRunsOnATorusOfTheSizeGiven) {
  const QString diehard = Write("diehard.rle", "x = 8, y = 3, rule = B3/S23\n6bo$2o6b$bo3b3o!\n");
  const QString lwss = Write("lwss.cells", "O..O.\n....O\nO...O\n.OOOO\n");
  const QString blank = Write("b0.rle", "x = 1, y = 1, rule = B0/S8\no!\n");

  const Ran small = RunProgram({"--identify", diehard, "--size", "12x10"});
  EXPECT_EQ(small.status, 0);
  EXPECT_NE(small.out, "Dies out at generation 130.\n");
  EXPECT_EQ(RunProgram({"--identify", diehard, "--size", "200x150"}).out, "Dies out at generation 130.\n");
  EXPECT_EQ(RunProgram({"--identify", lwss, "--size", "40x12"}).out,
            "Moves as a spaceship of period 4 by (2, 0) from generation 0: speed c/2, orthogonal.\n");
  const Ran b0 = RunProgram({"--identify", blank, "--size", "6x6"});
  EXPECT_EQ(b0.status, 0) << b0.err.toStdString();
  EXPECT_FALSE(b0.out.isEmpty());
}

TEST_F(HeadlessTasksTest, IdentifyRefusesWhatItCannotDo) {
  const QString blank = Write("b0.rle", "x = 1, y = 1, rule = B0/S8\no!\n");
  const Ran b0 = RunProgram({"--identify", blank});
  EXPECT_EQ(b0.status, 2);
  EXPECT_TRUE(b0.err.contains("under B0/S8 every empty cell is born")) << b0.err.toStdString();

  const Ran missing = RunProgram({"--identify", folder.filePath("nothing.rle")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.startsWith("lifeviewer: ")) << missing.err.toStdString();
  EXPECT_TRUE(missing.out.isEmpty());
}

}  // namespace
}  // namespace life
