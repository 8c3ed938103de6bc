// The work the program does from the command line alone, without a display:
// started as a user would from a shell, with nothing in its environment.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "files/Pattern.h"
#include "tests/ui/TemporaryFolderTest.h"

namespace life {
namespace {

struct Ran {
  int status;
  QString out;
  QString err;
};

// `limitAddressSpace`: bytes the program may map at most (ulimit -v), 0 for no limit.
Ran RunProgram(const QStringList& arguments, rlim_t limitAddressSpace = 0) {
  QProcess program;
  program.setProcessEnvironment(QProcessEnvironment());
  if (limitAddressSpace != 0) {
    program.setChildProcessModifier([limitAddressSpace] {
      const struct rlimit limit {limitAddressSpace, limitAddressSpace};
      ::setrlimit(RLIMIT_AS, &limit);
    });
  }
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
            {0, "Moves as a spaceship of period 4 by (2, 0) from generation 0: speed c/2, orthogonal. It is a lightweight spaceship.\n", ""}},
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
            "Moves as a spaceship of period 4 by (2, 0) from generation 0: speed c/2, orthogonal. It is a lightweight spaceship.\n");
  const Ran b0 = RunProgram({"--identify", blank, "--size", "6x6"});
  EXPECT_EQ(b0.status, 0) << b0.err.toStdString();
  EXPECT_FALSE(b0.out.isEmpty());
}

// Growth that repeats and what a pattern settles into, by name, on the
// plane and on a torus large enough that nothing wraps before it is seen.
TEST_F(HeadlessTasksTest, IdentifyNamesGunsAndWhatPatternsSettleInto) {
  const QString gun = Write("gun.rle",
                            "x = 36, y = 9, rule = B3/S23\n24bo$22bobo$12b2o6b2o12b2o$11bo3bo4b2o12b2o$2o8bo5bo3b2o$"
                            "2o8bo3bob2o4bobo$10bo5bo7bo$11bo3bo$12b2o!\n");
  const QString rPentomino = Write("r.rle", "x = 3, y = 3, rule = B3/S23\nb2o$2o$bo!\n");
  const QString pond = Write("pond.cells", ".OO.\nO..O\nO..O\n.OO.\n");
  const QString gunSentence = "Grows as a gun of period 30, one glider every 30 generations, from generation 0.\n";
  EXPECT_EQ(RunProgram({"--identify", gun}).out, gunSentence);
  EXPECT_EQ(RunProgram({"--identify", gun, "--size", "200x150"}).out, gunSentence);
  EXPECT_EQ(RunProgram({"--identify", rPentomino}).out,
            "Settles at generation 1103 into 116 cells: 8 blocks, 6 gliders, 4 blinkers, 4 beehives, 1 boat, 1 ship "
            "and 1 loaf.\n");
  EXPECT_EQ(RunProgram({"--identify", pond}).out, "Still: nothing changes (a still life). It is a pond.\n");
  // On the window's first world its gliders come round into the ash, which
  // then blinks with period 2 in 143 cells, as bgolly on that torus has it.
  EXPECT_EQ(RunProgram({"--identify", rPentomino, "--size", "192x108"}).out,
            "Oscillates with period 2 from generation 1902. It is made of 8 blocks, 7 blinkers, 5 beehives, 3 ponds, "
            "2 boats, 2 ships and 2 loaves.\n");
}

// The same soups and totals for a seed, and totals of shards written as
// JSON that add up to the whole census.
TEST_F(HeadlessTasksTest, CensusOfSoupsIsTheSameForASeedAndShardsAddUp) {
  const Ran whole = RunProgram({"--census", "30", "--seed", "7"});
  EXPECT_EQ(whole.status, 0) << whole.err.toStdString();
  EXPECT_TRUE(whole.out.startsWith("30 soups of 16 x 16 cells under B3/S23, seed 7:\n")) << whole.out.toStdString();
  EXPECT_TRUE(whole.out.contains("  block\n"));
  EXPECT_EQ(RunProgram({"--census", "30", "--seed", "7"}).out, whole.out);
  EXPECT_NE(RunProgram({"--census", "30", "--seed", "8"}).out.section('\n', 1), whole.out.section('\n', 1));
  const QString first = folder.filePath("0.json");
  const QString second = folder.filePath("1.json");
  EXPECT_EQ(RunProgram({"--census", "30", "--seed", "7", "--shard", "0/2", "--json", first}).status, 0);
  EXPECT_EQ(RunProgram({"--census", "30", "--seed", "7", "--shard", "1/2", "--json", second}).status, 0);
  const Ran merged = RunProgram({"--census-merge", first, second});
  EXPECT_EQ(merged.status, 0) << merged.err.toStdString();
  EXPECT_TRUE(merged.out.startsWith("30 soups under B3/S23, from 2 files:\n")) << merged.out.toStdString();
  EXPECT_EQ(merged.out.section('\n', 1), whole.out.section('\n', 1));

  EXPECT_EQ(RunProgram({"--census", "10", "--shard", "2/2"}).status, 2);
  EXPECT_EQ(RunProgram({"--census", "10", "--rule", "B0/S8"}).status, 2);
  EXPECT_EQ(RunProgram({"--census-merge", folder.filePath("none.json")}).status, 1);
  // One file twice, however it is written, is refused rather than counted twice.
  const Ran twice = RunProgram({"--census-merge", first, second, folder.path() + "/./0.json"});
  EXPECT_EQ(twice.status, 2);
  EXPECT_TRUE(twice.err.contains("0.json is given twice")) << twice.err.toStdString();
  EXPECT_TRUE(twice.out.isEmpty());
}

// A JSON file that cannot be written is said before the soups are run: a
// billion soups would take days.
TEST_F(HeadlessTasksTest, ACensusRefusesItsJsonFileBeforeRunning) {
  const QString missing = folder.filePath("no folder/totals.json");
  const Ran ran = RunProgram({"--census", "1000000000", "--json", missing});
  EXPECT_EQ(ran.status, 1);
  EXPECT_TRUE(ran.err.contains("cannot write " + missing + ": No such file or directory")) << ran.err.toStdString();
  EXPECT_TRUE(ran.out.isEmpty());
}

// Under a rule with B0 an empty generation is followed by a full one: a
// block under B0/S8 on 64 x 64 is empty at 31 and full from 32 on.
TEST_F(HeadlessTasksTest, IdentifyAnswersRulesWithBirthFromNothing) {
  const QString block = Write("block.rle", "x = 2, y = 2\n2o$2o!\n");
  const QString empty = Write("empty.rle", "x = 1, y = 1\nb!\n");
  struct Case {
    QStringList arguments;
    const char* out;
  };
  for (const Case& c : std::vector<Case>{
           {{"--identify", block, "--rule", "B0/S8", "--size", "64x64"}, "Becomes still at generation 32.\n"},
           {{"--identify", empty, "--rule", "B0/S", "--size", "30x20"}, "Oscillates with period 2 from generation 0.\n"},
       }) {
    const Ran ran = RunProgram(c.arguments);
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out.toStdString(), c.out) << c.arguments.join(' ').toStdString();
  }
}

// The plane has no grid: it takes a pattern as large as the largest world,
// and says so of a larger one.
TEST_F(HeadlessTasksTest, IdentifyOnThePlaneTakesPatternsAsLargeAsTheLargestWorld) {
  const QString line = Write("line.rle", "x = 16384, y = 1\n16384o!\n");
  const Ran ran = RunProgram({"--identify", line, "--generations", "20"});
  EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
  EXPECT_EQ(ran.out, "No repeat within 20 generations.\n");

  const QString longer = Write("longer.rle", "x = 16385, y = 1\n16385o!\n");
  const Ran refused = RunProgram({"--identify", longer});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.err.contains(QString::fromUtf8(
      "the pattern is 16385 \u00D7 1 cells; the most the unbounded plane takes is 16384 \u00D7 16384")))
      << refused.err.toStdString();
  EXPECT_FALSE(refused.err.contains("grid")) << refused.err.toStdString();
}

// A long look ahead says how far it has come on standard error, as the
// window's dialog shows it; the answer alone goes to standard output.
TEST_F(HeadlessTasksTest, ALongIdentifyShowsItsProgress) {
  const QString rPentomino = Write("r.rle", "x = 3, y = 3\nb2o$2ob$bo!\n");
  QProcess program;
  program.setProcessEnvironment(QProcessEnvironment());
  program.start(LIFEVIEWER_BINARY, {"--identify", rPentomino, "--generations", "2000000000"});
  ASSERT_TRUE(program.waitForStarted());
  program.setReadChannel(QProcess::StandardError);
  QByteArray said;
  while (!said.contains('\n') && program.waitForReadyRead(60000)) said += program.readAllStandardError();
  program.kill();
  program.waitForFinished();
  EXPECT_TRUE(said.startsWith("lifeviewer: looking ahead: generation ")) << said.toStdString();
  EXPECT_TRUE(said.contains(" of 2000000000\n")) << said.toStdString();
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__has_feature)
#define LIFEVIEWER_LIMITS_MEMORY 1
#elif defined(__has_feature)
#if !__has_feature(address_sanitizer)
#define LIFEVIEWER_LIMITS_MEMORY 1
#endif
#endif

#ifdef LIFEVIEWER_LIMITS_MEMORY
// Memory that is not there ends the look ahead with a message, not an abort.
// (The sanitizer build reserves far more address space than the limit.)
TEST_F(HeadlessTasksTest, IdentifyWithoutTheMemoryItNeedsSaysSo) {
  const QString block = Write("block.rle", "x = 2, y = 2\n2o$2o!\n");
  QProcess program;
  program.setProcessEnvironment(QProcessEnvironment());
  program.start("/bin/sh", {"-c", "ulimit -v 400000 && exec \"$0\" --identify \"$1\" --size 16384x16384",
                            LIFEVIEWER_BINARY, block});
  ASSERT_TRUE(program.waitForFinished(60000));
  const QString err = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
  EXPECT_EQ(program.exitCode(), 1) << err.toStdString();
  EXPECT_TRUE(err.contains("not enough memory to identify the pattern")) << err.toStdString();
}
#endif

TEST_F(HeadlessTasksTest, IdentifyRefusesWhatItCannotDo) {
  const QString blank = Write("b0.rle", "x = 1, y = 1, rule = B0/S8\no!\n");
  const Ran b0 = RunProgram({"--identify", blank});
  EXPECT_EQ(b0.status, 2);
  EXPECT_TRUE(b0.err.contains("under B0/S8 every empty cell is born")) << b0.err.toStdString();

  const Ran klein = RunProgram({"--identify", Write("klein.rle", "x = 1, y = 1, rule = B3/S23:K10,10\no!\n")});
  EXPECT_EQ(klein.status, 1);
  EXPECT_TRUE(klein.err.contains("the pattern's rule 'B3/S23:K10,10': the bounded grid \":K10,10\" (a Klein bottle)"))
      << klein.err.toStdString();

  const Ran missing = RunProgram({"--identify", folder.filePath("nothing.rle")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.startsWith("lifeviewer: ")) << missing.err.toStdString();
  EXPECT_TRUE(missing.out.isEmpty());
}

const char kGlider[] = "x = 3, y = 3\nbo$2bo$3o!\n";

// Outputs that cannot or must not be written are refused with the reason,
// before anything is written and without waiting on anything.
TEST_F(HeadlessTasksTest, GifOutputsThatCannotBeWrittenAreRefusedWithTheReason) {
  const QString glider = Write("glider.rle", kGlider);
  const QString badRule = Write("bad-rule.rle", "x = 3, y = 3, rule = B9/S23\nbo$2bo$3o!\n");
  const QString pipe = folder.filePath("pipe.gif");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ASSERT_TRUE(QDir(folder.path()).mkdir("closed"));
  ASSERT_TRUE(QFile::setPermissions(folder.filePath("closed"), QFile::ReadOwner | QFile::ExeOwner));
  const bool superuser = ::geteuid() == 0;  // may write anywhere
  struct Case {
    QStringList arguments;
    int status;
    QString says;
  };
  std::vector<Case> cases = {
      {{"--gif", glider, glider}, 2, "would write over the file it records"},
      {{"--gif", pipe, glider}, 1, "named pipe"},
      {{"--gif", "", glider}, 2, "--gif takes a file name, and the one given is empty"},
      {{"--identify", ""}, 2, "--identify takes a file name, and the one given is empty"},
      {{"--gif", folder.filePath("missing/out.gif"), glider}, 1, std::strerror(ENOENT)},
      {{"--gif", folder.filePath("out.gif"), badRule}, 1, "is not a rule"},
      {{"--gif", folder.filePath("wide.gif"), "--size", "16384x10", glider}, 1, "at most 3 pixels per cell"},
  };
  if (!superuser) cases.push_back({{"--gif", folder.filePath("closed/out.gif"), glider}, 1, std::strerror(EACCES)});
  for (const Case& c : cases) {
    const std::string label = c.arguments.join(' ').toStdString();
    const Ran ran = RunProgram(c.arguments);
    EXPECT_EQ(ran.status, c.status) << label;
    EXPECT_TRUE(ran.err.contains(c.says)) << label << ": " << ran.err.toStdString();
    EXPECT_FALSE(ran.err.contains("DISPLAY")) << label;
  }
  EXPECT_EQ(ReadBytes(glider), kGlider);
  EXPECT_EQ(Entries(folder.path()), (QStringList{"bad-rule.rle", "closed", "glider.rle", "pipe.gif"}));
}

// Frames larger than the memory the program may have are refused with a
// message, not ended by an allocation failure. (The sanitizers' own
// reservations need more address space than any such limit leaves.)
TEST_F(HeadlessTasksTest, AGifLargerThanTheMemoryThereIsIsRefused) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit and AddressSanitizer do not mix";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "an address-space limit and AddressSanitizer do not mix";
#endif
#endif
  const QString glider = Write("glider.rle", kGlider);
  // 60,000 x 60,000 pixels a frame: 7 GB, where the program may map 2 GiB.
  const Ran ran = RunProgram({"--gif", folder.filePath("big.gif"), "--size", "2000x2000", "--cell-pixels", "30", glider},
                             rlim_t{2} << 30);
  EXPECT_EQ(ran.status, 1) << ran.err.toStdString();
  EXPECT_TRUE(ran.err.contains("of memory")) << ran.err.toStdString();
  EXPECT_TRUE(ran.err.contains("pixels per cell")) << ran.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(folder.filePath("big.gif")));
}

// Killed part way (kill -9), a recording leaves the GIF that was there.
TEST_F(HeadlessTasksTest, AKilledRecordingLeavesTheOldGif) {
  // A soup, whose frames change all over, so the file grows quickly.
  QByteArray soup;
  std::uint32_t state = 99;
  for (int row = 0; row < 200; ++row) {
    for (int column = 0; column < 200; ++column) {
      state = state * 1664525u + 1013904223u;
      soup += (state >> 31) != 0 ? 'O' : '.';
    }
    soup += '\n';
  }
  const QString soupFile = Write("soup.cells", soup.constData());
  const QString out = Write("out.gif", "GIF89a: the recording that stood here before");
  QProcess program;
  program.setProcessEnvironment(QProcessEnvironment());
  program.start(LIFEVIEWER_BINARY, {"--gif", out, "--generations", "100000000", "--size", "256x256", soupFile});
  ASSERT_TRUE(program.waitForStarted(60000));
  // Kill it once its temporary has grown past the first frames.
  const auto temporaryGrew = [this] {
    for (const QFileInfo& entry : QDir(folder.path()).entryInfoList({".out.gif.*"}, QDir::Files | QDir::Hidden)) {
      if (entry.size() > 100'000) return true;
    }
    return false;
  };
  EXPECT_TRUE(QTest::qWaitFor(temporaryGrew, 60000));
  program.kill();
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(ReadBytes(out), "GIF89a: the recording that stood here before");
}

// The hashed plane: far into the future, the answer as RLE while it is
// small, as a macrocell file when it is not, and the macrocell file read back.
TEST_F(HeadlessTasksTest, HashlifeRunsFarAndWritesRleOrMacrocell) {
  const QString gun = Write("gun.rle",
                            "x = 36, y = 9, rule = B3/S23\n24bo$22bobo$12b2o6b2o12b2o$11bo3bo4b2o12b2o$2o8bo5bo3b2o$"
                            "2o8bo3bob2o4bobo$10bo5bo7bo$11bo3bo$12b2o!\n");
  const QString rle = folder.filePath("gun-1024.rle");
  const Ran small = RunProgram({"--algorithm", "hashlife", "--generations", "1024", "--output", rle, gun});
  EXPECT_EQ(small.status, 0) << small.err.toStdString();
  EXPECT_EQ(small.out, "1024: 221\n");
  QFile written(rle);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray text = written.readAll();
  EXPECT_TRUE(text.startsWith("#CXRLE Pos=")) << text.toStdString();
  const PatternRead read = ReadPattern(text.toStdString(), 4096, 4096);
  ASSERT_TRUE(read.pattern) << read.problem;
  EXPECT_EQ(read.pattern->LiveCount(), 221);

  const QString tooLarge = folder.filePath("gun-2^40.rle");
  const Ran refused = RunProgram({"--algorithm", "hashlife", "--generations", "1099511627776", "--output", tooLarge, gun});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.err.contains("gun-2^40.mc")) << refused.err.toStdString();
  EXPECT_TRUE(refused.out.isEmpty());
  EXPECT_FALSE(QFile::exists(tooLarge));

  const QString mc = folder.filePath("gun-2^40.mc");
  const Ran far = RunProgram({"--algorithm", "hashlife", "--generations", "1099511627776", "--output", mc, gun});
  EXPECT_EQ(far.status, 0) << far.err.toStdString();
  EXPECT_EQ(far.out, "1099511627776: 183251938004\n");
  // Read back, at the generation it was written at, and run on.
  EXPECT_EQ(RunProgram({"--algorithm", "hashlife", mc}).out, "1099511627776: 183251938004\n");
  EXPECT_EQ(RunProgram({"--algorithm", "hashlife", "--generations", "1024", mc}).out,
            RunProgram({"--algorithm", "hashlife", "--generations", "1099511628800", gun}).out);
}

// A budget too small for the jump is said, and nothing is written.
TEST_F(HeadlessTasksTest, HashlifeSaysWhenItsMemoryIsTooSmall) {
  QByteArray soup;
  std::uint32_t state = 7;
  for (int row = 0; row < 1024; ++row) {
    for (int column = 0; column < 1024; ++column) {
      state = state * 1664525u + 1013904223u;
      soup += (state >> 31) != 0 ? 'O' : '.';
    }
    soup += '\n';
  }
  const QString soupFile = Write("soup.cells", soup.constData());
  const QString out = folder.filePath("out.mc");
  const Ran ran =
      RunProgram({"--algorithm", "hashlife", "--max-memory", "2", "--generations", "4096", "--output", out, soupFile});
  EXPECT_EQ(ran.status, 1);
  EXPECT_TRUE(ran.err.contains("raise --max-memory")) << ran.err.toStdString();
  EXPECT_TRUE(ran.out.isEmpty());
  EXPECT_FALSE(QFile::exists(out));
}

// Memory running out below the budget ends the run with a message, not
// the process. (The sanitizers' own reservations need more address space
// than such a limit leaves.)
TEST_F(HeadlessTasksTest, HashlifeSaysWhenTheSystemsMemoryRunsOut) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit and AddressSanitizer do not mix";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "an address-space limit and AddressSanitizer do not mix";
#endif
#endif
  // Under Life without death a soup grows a tree of hundreds of megabytes by generation 16384.
  const QString soup = Write("soup.rle",
                             "x = 20, y = 20, rule = B3/S012345678\n"
                             "boobobbobboobbbooobb$bboboobbboooobobboob$obbobobboooboobbbobo$bobbobboobbobboboobb$"
                             "boobbbbbboboboboobob$obbbbobbobboboboboob$obbboooobbooboobbobb$bobobbbboobobobooobb$"
                             "oobbbbobbbbbbobbobbo$bbbbobobobbbbobbbboo$booobbobobobbbbbooob$oooobbobbboboobobboo$"
                             "boobboooobbbbbbbbooo$bbobooobbbboboobobbo$bobbbbboboobbbobbobo$booboooobbbobboboooo$"
                             "obbbobobbbbboobboobo$bbboobbooobboobbbbbb$bobobbbbbboobbbobbbb$boobboboooobbbbooobo!\n");
  const QString out = folder.filePath("out.mc");
  const Ran ran = RunProgram({"--algorithm", "hashlife", "--max-memory", "4096", "--generations", "16384", "--output",
                              out, soup},
                             rlim_t{512} << 20);
  EXPECT_EQ(ran.status, 1) << ran.err.toStdString();
  EXPECT_TRUE(ran.err.contains("give a smaller --max-memory")) << ran.err.toStdString();
  EXPECT_FALSE(QFile::exists(out));
}

TEST_F(HeadlessTasksTest, HashlifeMistakesSayWhatIsWrong) {
  const QString gun = Write("gun.rle", "x = 3, y = 1, rule = B3/S23\n3o!\n");
  const QString b0 = Write("b0.rle", "x = 1, y = 1, rule = B0/S8\no!\n");
  const QString broken = Write("broken.mc", "[M2]\n4 1 0 0 0\n");
  const QString generations = Write("star-wars.rle", "x = 3, y = 1, rule = 345/2/4\n3o!\n");
  const QString torus = Write("torus.rle", "x = 3, y = 1, rule = B3/S23:T100,100\n3o!\n");
  const QString unreadable = Write("b9.rle", "x = 3, y = 1, rule = B9/S23\n3o!\n");
  const QString farOut = Write("far.lif", "#Life 1.06\n4611686018427387901 0\n4611686018427387902 0\n4611686018427387903 0\n");
  const QString wide = Write("wide.lif", "#Life 1.06\n-4611686018427387903 0\n4611686018427387903 0\n");
  const QString world = Write("world.txt", "0 51 0\n");
  const QString blank = Write("blank.rle", " \n\n");
  const QString late = Write("late.mc", "[M2]\n#G 18446744073709551615\n.*$..*$***$\n");
  const struct {
    QStringList arguments;
    int status;
    const char* says;
  } cases[] = {
      {{"--algorithm", "hashlife", "--generations", "4611686018427387905", gun}, 2, "from 0 to 2^62"},
      {{"--algorithm", "quick", gun}, 2, "takes \"step\" or \"hashlife\""},
      {{"--algorithm", "hashlife"}, 2, "needs a pattern file"},
      {{"--algorithm", "hashlife", "--max-memory", "0", gun}, 2, "--max-memory takes"},
      {{"--algorithm", "hashlife", b0}, 2, "born at once"},
      {{"--algorithm", "hashlife", broken}, 1, "line 2: it names line 1"},
      {{"--algorithm", "hashlife", "--rule", "/2/3", gun}, 2, "a Generations rule (/2/3) has dying states"},
      {{"--algorithm", "hashlife", generations}, 2, "run it with --algorithm step"},
      {{"--algorithm", "hashlife", torus}, 1, "names the world \":T100,100\""},
      {{"--algorithm", "hashlife", unreadable}, 1, "the pattern's rule 'B9/S23' is not a rule"},
      {{"--algorithm", "hashlife", "--output", QDir(folder.path()).filePath("far.mc"), farOut}, 1, "write it as RLE"},
      {{"--algorithm", "hashlife", wide}, 1, "spans 2^61 cells or more"},
      {{"--algorithm", "hashlife", world}, 1, "is a world file"},
      {{"--algorithm", "hashlife", "--generations", "5", late}, 1, "would pass 2^64 - 1"},
      {{"--algorithm", "hashlife", blank}, 1, "blank.rle\": the text is empty"},
  };
  for (const auto& c : cases) {
    const Ran ran = RunProgram(c.arguments);
    EXPECT_EQ(ran.status, c.status) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(ran.err.contains(c.says)) << ran.err.toStdString();
  }
}

}  // namespace
}  // namespace life
