// --generations N --output OUT.rle FILE, started as a user would from a
// shell: the result on the plane and on a wrap-around world the file or the
// command line names, and mistakes that write nothing.

#include <QFile>
#include <QFileInfo>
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

class HeadlessRunTest : public ::testing::Test {
 protected:
  QString Write(const char* name, const char* text) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
  QString Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
  }
  QTemporaryDir folder;
};

TEST_F(HeadlessRunTest, RunsOnThePlaneAndKeepsThePatternsPlace) {
  const QString glider = Write("glider.rle", "#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
  const QString out = folder.filePath("out.rle");
  const Ran ran = RunProgram({"--generations", "8", "--output", out, glider});
  EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
  EXPECT_EQ(ran.out, "8: 5\n");
  EXPECT_EQ(Read(out), "#N Glider\n#CXRLE Pos=2,2 Gen=8\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");

  // The R-pentomino settles at generation 1103 with 116 cells, its gliders far apart.
  const QString r = Write("r.cells", ".OO\nOO.\n.O.\n");
  EXPECT_EQ(RunProgram({"--generations", "1103", "--output", out, r}).out, "1103: 116\n");
  EXPECT_TRUE(Read(out).contains("#CXRLE Pos="));

  // The written file runs on from where it stopped.
  EXPECT_EQ(RunProgram({"--generations", "0", "--output", folder.filePath("again.rle"), out}).out, "0: 116\n");
  EXPECT_EQ(Read(folder.filePath("again.rle")), Read(out).replace("Gen=1103", "Gen=0"));

  // The file gets the permissions any new file of the user's gets.
  QFile plain(folder.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  EXPECT_EQ(QFileInfo(out).permissions(), QFileInfo(plain.fileName()).permissions());
}

TEST_F(HeadlessRunTest, RunsOnTheWrapAroundWorldTheFileOrTheCommandLineNames) {
  // On an 8 x 8 torus a glider is back where it started after 32 generations.
  const QString torus = Write("torus.rle", "x = 3, y = 3, rule = B3/S23:T8,8\nbo$2bo$3o!\n");
  const QString plain = Write("glider.rle", "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
  const QString out = folder.filePath("out.rle");
  struct Case {
    QStringList arguments;
    QString written;
  };
  for (const Case& c : std::vector<Case>{
           {{torus}, "#C Generation 32\nx = 3, y = 3, rule = B3/S23:T8,8\nbo$2bo$3o!\n"},
           {{"--size", "8x8", plain}, "#C Generation 32\nx = 3, y = 3, rule = B3/S23:T8,8\nbo$2bo$3o!\n"},
           {{"--plane", torus}, "#CXRLE Pos=8,8 Gen=32\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n"},
           {{"--rule", "B36/S23", torus}, "#C Generation 32\nx = 3, y = 3, rule = B36/S23:T8,8\nbo$2bo$3o!\n"},
       }) {
    const QStringList arguments = QStringList{"--generations", "32", "--output", out} + c.arguments;
    const Ran ran = RunProgram(arguments);
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out, "32: 5\n") << arguments.join(' ').toStdString();
    EXPECT_EQ(Read(out), c.written) << arguments.join(' ').toStdString();
  }
}

// A Generations rule's dying states run with it on either universe: two
// live cells under Brian's Brain have 334 live cells at generation 50 (as
// bgolly -a Generations counts them), however the tail is set.
TEST_F(HeadlessRunTest, GenerationsRulesRunWithTheirDyingStates) {
  const QString pair = Write("pair.rle", "x = 1, y = 2, rule = /2/3\no$o!\n");
  const QString out = folder.filePath("out.rle");
  for (const QStringList& universe : {QStringList{}, QStringList{"--size", "200x120"}}) {
    const Ran ran = RunProgram(QStringList{"--generations", "50", "--output", out} + universe + QStringList{pair});
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out, "50: 334\n") << universe.join(' ').toStdString();
  }
}

// Patterns of more states run in their states and are written with them: a
// Brian's Brain domino two generations on (live cells dying, dying ones
// dead, births beside them), from RLE or an MCell file's wrap-around board
// or on the plane;
// LifeHistory runs as Life and is written as LifeHistory.
TEST_F(HeadlessRunTest, PatternsOfMoreStatesRunAndAreWrittenInTheirStates) {
  const char* const domino = "#C Generation 2\nx = 4, y = 5, rule = /2/3:T10,10\n.2A$.2B$A2.A$.2B$.2A!\n";
  const QString out = folder.filePath("out.rle");
  struct Case {
    const char* name;
    const char* text;
    QStringList arguments;
    const char* printed;
    const char* written;
  };
  for (const Case& c : std::vector<Case>{
           {"domino.rle", "x = 2, y = 1, rule = /2/3:T10,10\n2A!\n", {}, "2: 6\n", domino},
           {"domino.rle", "x = 2, y = 1, rule = /2/3\n2A!\n", {"--size", "10x10"}, "2: 6\n", domino},
           {"domino.mcl", "#MCell 4.20\n#GAME Generations\n#RULE /2/3\n#BOARD 10x10\n#WRAP 1\n#L 2A\n", {}, "2: 6\n",
            domino},
           {"domino.rle", "x = 2, y = 1, rule = /2/3\n2A!\n", {}, "2: 6\n",
            "#CXRLE Pos=-1,-2 Gen=2\nx = 4, y = 5, rule = /2/3\n.2A$.2B$A2.A$.2B$.2A!\n"},
           {"blinker.rle", "x = 3, y = 2, rule = LifeHistory:T10,10\n3A$3B!\n", {}, "2: 3\n",
            "#C Generation 2\nx = 3, y = 1, rule = LifeHistory:T10,10\n3A!\n"},
       }) {
    const QStringList arguments = QStringList{"--generations", "2", "--output", out} + c.arguments +
                                  QStringList{Write(c.name, c.text)};
    const Ran ran = RunProgram(arguments);
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out, c.printed) << arguments.join(' ').toStdString();
    EXPECT_EQ(Read(out), c.written) << arguments.join(' ').toStdString();
  }
}

// --algorithm hashlife writes what the stepped run writes, the pattern kept
// where its file puts it, with its name: an RLE's position, Life 1.06 and 1.05
// coordinates, cells out to 2^62 (beyond where the hashed plane itself
// reaches), and a rule read past the wrap-around world after it with --plane.
TEST_F(HeadlessRunTest, HashedRunWritesWhatTheSteppedRunWrites) {
  const struct {
    const char* name;
    const char* text;
    QStringList arguments;
    const char* position;  // the written file's first line
  } cases[] = {
      {"placed.rle", "#N Glider\n#CXRLE Pos=1000,-500\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n", {},
       "#CXRLE Pos=1001,-499 Gen=4"},
      {"placed.lif", "#Life 1.06\n-70001 40000\n-70000 40001\n-70002 40002\n-70001 40002\n-70000 40002\n", {},
       "#CXRLE Pos=-70001,40001 Gen=4"},
      {"placed.l05", "#Life 1.05\n#P 30000 -20000\n.*.\n..*\n***\n", {}, "#CXRLE Pos=30001,-19999 Gen=4"},
      {"far.lif",
       "#Life 1.06\n4611686018427387901 -3\n4611686018427387902 -2\n4611686018427387900 -1\n"
       "4611686018427387901 -1\n4611686018427387902 -1\n",
       {}, "#CXRLE Pos=4611686018427387901,-2 Gen=4"},
      {"far-up.lif",
       "#Life 1.06\n5 -4611686018427387900\n6 -4611686018427387899\n4 -4611686018427387898\n"
       "5 -4611686018427387898\n6 -4611686018427387898\n",
       {}, "#CXRLE Pos=5,-4611686018427387899 Gen=4"},
      {"torus.rle", "x = 3, y = 3, rule = B3/S23:T100,100\nbo$2bo$3o!\n", {"--plane"}, "#CXRLE Pos=1,1 Gen=4"},
      {"highlife.rle", "#CXRLE Pos=-7,9\nx = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n", {}, "#CXRLE Pos=-6,10 Gen=4"},
  };
  for (const auto& c : cases) {
    const QString file = Write(c.name, c.text);
    QString written[2];
    const QString algorithms[2] = {"step", "hashlife"};
    for (int i = 0; i < 2; ++i) {
      const QString out = folder.filePath(algorithms[i] + ".rle");
      const QStringList arguments =
          QStringList{"--algorithm", algorithms[i], "--generations", "4", "--output", out} + c.arguments + QStringList{file};
      const Ran ran = RunProgram(arguments);
      EXPECT_EQ(ran.status, 0) << arguments.join(' ').toStdString() << ": " << ran.err.toStdString();
      EXPECT_EQ(ran.out, "4: 5\n") << arguments.join(' ').toStdString();
      written[i] = Read(out);
    }
    EXPECT_TRUE(written[1].contains(QString(c.position) + "\n")) << c.name << ":\n" << written[1].toStdString();
    EXPECT_EQ(written[1], written[0]) << c.name;
  }
}

// Under each family of two-state rules the hashed run writes, cell for
// cell and rule for rule, what the stepped run writes from a soup.
TEST_F(HeadlessRunTest, HashedRunMatchesTheSteppedRunUnderTwoStateRuleFamilies) {
  // A 20 x 20 soup that lives 100 generations under each.
  const QString soup = Write("soup.rle",
                             "#CXRLE Pos=-9,4\nx = 20, y = 20\n"
                             "boobobbobboobbbooobb$bboboobbboooobobboob$obbobobboooboobbbobo$bobbobboobbobboboobb$"
                             "boobbbbbboboboboobob$obbbbobbobboboboboob$obbboooobbooboobbobb$bobobbbboobobobooobb$"
                             "oobbbbobbbbbbobbobbo$bbbbobobobbbbobbbboo$booobbobobobbbbbooob$oooobbobbboboobobboo$"
                             "boobboooobbbbbbbbooo$bbobooobbbboboobobbo$bobbbbboboobbbobbobo$booboooobbbobboboooo$"
                             "obbbobobbbbboobboobo$bbboobbooobboobbbbbb$bobobbbbbboobbbobbbb$boobboboooobbbbooobo!\n");
  for (const char* rule : {"B3/S23", "B2n3/S23-q", "B3-k/S23", "B2/S34H", "B3/S23V", "B36/S23"}) {
    QString written[2];
    QString printed[2];
    const QString algorithms[2] = {"step", "hashlife"};
    for (int i = 0; i < 2; ++i) {
      const QString out = folder.filePath(algorithms[i] + ".rle");
      const Ran ran = RunProgram(
          {"--algorithm", algorithms[i], "--rule", rule, "--generations", "100", "--output", out, soup});
      EXPECT_EQ(ran.status, 0) << rule << ": " << ran.err.toStdString();
      printed[i] = ran.out;
      written[i] = Read(out);
    }
    EXPECT_EQ(printed[1], printed[0]) << rule;
    EXPECT_FALSE(printed[1].endsWith(": 0\n")) << rule << ": the soup died, so nothing is compared";
    EXPECT_EQ(written[1], written[0]) << rule;
  }
}

TEST_F(HeadlessRunTest, MistakesSayWhatIsWrongAndWriteNothing) {
  const QString glider = Write("glider.rle", "x = 3, y = 3\nbo$2bo$3o!\n");
  const QString edges = Write("edges.rle", "x = 1, y = 1, rule = B3/S23:P30,20\no!\n");
  const QString klein = Write("klein.rle", "x = 1, y = 1, rule = B3/S23:K30,20\no!\n");
  const QString tube = Write("tube.rle", "x = 1, y = 1, rule = B3/S23:T0,68\no!\n");
  const QString b0 = Write("b0.rle", "x = 1, y = 1, rule = B0/S8\no!\n");
  const QString text = Write("letter.txt", "Dear reader,\n");
  const QString world = Write("world.txt", "0 51 0\n");
  const QString empty = Write("empty.rle", "");
  const QString blank = Write("blank.rle", " \n\t\n");
  const QString out = folder.filePath("out.rle");
  struct Case {
    QStringList arguments;
    int status;
    const char* says;
  };
  for (const Case& c : std::vector<Case>{
           {{"--output", out, glider}, 2, "--output needs --generations N"},
           {{"--generations", "5", "--output", out}, 2, "--output needs a pattern file"},
           {{"--generations", "5", "--output", out, "--plane", "--size", "9x9", glider}, 2, "--plane and --size"},
           {{"--generations", "5", "--output", out, "--algorithm", "quick", glider}, 2, "--algorithm takes \"step\""},
           {{"--generations", "many", "--output", out, glider}, 2, "--generations takes a whole number"},
           {{"--plane", "--size", "9x9", glider}, 2, "--plane and --size"},
           {{"--generations", "5", "--output", out, folder.filePath("missing.rle")}, 1, "missing.rle"},
           {{"--generations", "5", "--output", out, text}, 1, "not a pattern"},
           {{"--generations", "5", "--output", out, world}, 1, "is a world file"},
           {{"--generations", "5", "--output", out, empty}, 1, "the text is empty"},
           {{"--generations", "5", "--output", out, blank}, 1, "the text is empty"},
           {{"--algorithm", "hashlife", "--generations", "5", "--output", out, blank}, 1, "the text is empty"},
           {{"--generations", "5", "--output", out, edges}, 1, "\":P30,20\" is not supported"},
           {{"--generations", "5", "--output", out, tube}, 1, "\":T0,68\" is not supported"},
           {{"--generations", "5", "--output", out, klein}, 1, "\":K30,20\" (a Klein bottle)"},
           {{"--generations", "5", "--output", out, b0}, 2, "B0"},
           {{"--generations", "5", "--output", out, "--size", "2x2", glider}, 1, "the pattern is 3 x 3 cells"},
           {{"--generations", "5", "--output", folder.filePath("no/such/folder/out.rle"), glider}, 1,
            "could not write"},
           {{"--generations", "5", "--output", "", glider}, 2, "the one given is empty"},
           {{"--generations", "5", "--output", glider, glider}, 2, "would write over the pattern it runs"},
           {{"--algorithm", "hashlife", "--generations", "5", "--output", glider, glider}, 2,
            "would write over the pattern it runs"},
       }) {
    const Ran ran = RunProgram(c.arguments);
    const std::string label = c.arguments.join(' ').toStdString();
    EXPECT_EQ(ran.status, c.status) << label;
    EXPECT_TRUE(ran.err.contains(c.says)) << label << ": " << ran.err.toStdString();
    EXPECT_TRUE(ran.out.isEmpty()) << label;
    EXPECT_FALSE(QFile::exists(out)) << label;
  }
  QFile input(glider);
  ASSERT_TRUE(input.open(QIODevice::ReadOnly));
  EXPECT_EQ(input.readAll(), "x = 3, y = 3\nbo$2bo$3o!\n");
}

}  // namespace
}  // namespace life
