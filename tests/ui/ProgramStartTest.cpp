// The viewer program itself, started as a user would from a shell: what it
// prints and how it ends before any window opens; and the start settings
// applied to a real window.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "tests/ui/LayerCells.h"
#include "ui/window/MainWindow.h"
#include "ui/startup/StartUp.h"

namespace life {
namespace {

struct ProgramRun {
  QStringList arguments;
  QStringList environment;  // NAME=value lines; nothing else is inherited
  int status;
  QString out;  // exact when `exact`, else a part
  QString err;
  bool exact = false;
};

TEST(ProgramStartTest, EndsWithItsMessageAndStatusBeforeAnyWindow) {
  const QString noDisplay = "lifeviewer: no graphical display found (DISPLAY is not set)\n";
  for (const ProgramRun& c : std::vector<ProgramRun>{
           {{}, {}, 1, "", noDisplay, true},
           {{"--autorun", "--tail", "80"}, {"HOME=/tmp", "LANG=C.UTF-8"}, 1, "", noDisplay, true},
           {{"--help"}, {}, 0, "Usage: lifeviewer", ""},
           {{"--version"}, {}, 0, "lifeviewer " LIFEVIEWER_VERSION "\n", "", true},
           {{"--tail", "500"}, {}, 2, "", "--tail takes a whole number from 0 to 100"},
           {{"--bogus"}, {}, 2, "", "Unknown option 'bogus'"},
           {{"--screen", "7"}, {"QT_QPA_PLATFORM=offscreen"}, 2, "", "there is no monitor 7"},
       }) {
    QProcess program;
    QProcessEnvironment environment;
    for (const QString& line : c.environment) environment.insert(line.section('=', 0, 0), line.section('=', 1));
    program.setProcessEnvironment(environment);
    program.start(LIFEVIEWER_BINARY, c.arguments);
    const std::string label = c.arguments.join(' ').toStdString();
    ASSERT_TRUE(program.waitForFinished(30000)) << label;
    // Ended by returning from main: no abort, no core.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << label;
    EXPECT_EQ(program.exitCode(), c.status) << label;
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    if (c.exact) {
      EXPECT_EQ(out, c.out) << label;
      EXPECT_EQ(err, c.err) << label;
    } else {
      EXPECT_TRUE(out.contains(c.out)) << label << " printed: " << out.toStdString();
      EXPECT_TRUE(err.contains(c.err)) << label << " printed: " << err.toStdString();
    }
  }
}

TEST(ProgramStartTest, EmptyEnvironmentReachesTheProgram) {
  // Guards the table above: the child sees no variable of this test's own.
  QProcess program;
  program.setProcessEnvironment(QProcessEnvironment());
  program.start("/usr/bin/env", {});
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.readAllStandardOutput(), QByteArray());
}

class StartSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(ChooseScreen(form, {}), QString());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  QTemporaryDir folder;
  TForm1 form;
};

TEST_F(StartSettingsTest, SlidersFileAndAutoRunTakeTheirStartSettings) {
  World& world = form.GetWorld();
  form.Panel().ButtonDead->click();
  form.GetSimulation().Place(5, 5, 0);
  const QString path = folder.filePath("glider.txt");
  form.SaveCurrentWorld(path);
  form.Panel().ButtonRandom->click();

  StartOptions options;
  options.file = path;
  options.autoRun = true;
  options.speed = 40;
  options.tail = 80;
  ApplyStartOptions(form, options);

  EXPECT_EQ(form.Panel().TrackBar1->value(), 40);
  EXPECT_EQ(form.GetSimulation().StepDelay(), 40);
  EXPECT_EQ(form.Panel().TrackBarTail->value(), 80);
  EXPECT_EQ(world.TailLength, 80);
  // The file was saved with tail 50: read before the tail change, its live cells stay live.
  EXPECT_EQ(world.CountLiveCells(), 5);
  EXPECT_EQ(form.Panel().EditPop->text(), "5");
  EXPECT_TRUE(form.Panel().CheckBoxAutoRun->isChecked());
  EXPECT_TRUE(form.findChild<QTimer*>("Timer1")->isActive());
  form.Panel().CheckBoxAutoRun->click();
}

TEST_F(StartSettingsTest, RuleAndNextSceneWhenStillTakeTheirStartSettings) {
  StartOptions options;
  options.rule = ReadRule("B3678/S34678").rule;
  options.nextWhenStill = true;
  ApplyStartOptions(form, options);

  EXPECT_EQ(form.GetWorld().ConwayRules.rule, *options.rule);
  EXPECT_FALSE(form.Panel().RadioConway->isChecked());
  EXPECT_FALSE(form.Panel().RadioHighLife->isChecked());
  EXPECT_EQ(form.findChild<QLabel*>("LabelRule")->text().remove('\n'), "Day & Night");
  EXPECT_EQ(form.findChild<QLabel*>("LabelRule")->toolTip(), "B3678/S34678");
  EXPECT_TRUE(form.findChild<QAction*>("NextSceneWhenStill1")->isChecked());
  EXPECT_TRUE(form.GetAutoRun().NextSceneWhenStill());
}

// --tour ticks Library Tour and Auto Run: the show starts on the tour.
TEST_F(StartSettingsTest, TourStartsTheShowTouringTheLibrary) {
  StartOptions options;
  options.tour = true;
  ApplyStartOptions(form, options);
  EXPECT_TRUE(form.Panel().CheckBoxTour->isChecked());
  EXPECT_TRUE(form.Panel().CheckBoxAutoRun->isChecked());
  EXPECT_TRUE(form.GetAutoRun().Touring());
  EXPECT_TRUE(form.findChild<QTimer*>("Timer1")->isActive());
  form.Panel().CheckBoxAutoRun->click();
}

// With --plane the show runs on the plane: --autorun and --tour were once
// left unticked there, the plane's soup standing still.
TEST_F(StartSettingsTest, TheShowStartsOnThePlaneToo) {
  for (const bool tour : {false, true}) {
    SCOPED_TRACE(tour ? "--tour --plane" : "--autorun --plane");
    StartOptions options;
    options.plane = true;
    options.autoRun = !tour;
    options.tour = tour;
    ApplyStartOptions(form, options);
    EXPECT_TRUE(form.OnPlane());
    EXPECT_EQ(form.Panel().CheckBoxTour->isChecked(), tour);
    EXPECT_TRUE(form.Panel().CheckBoxAutoRun->isChecked());
    EXPECT_EQ(form.GetAutoRun().Touring(), tour);
    EXPECT_TRUE(form.findChild<QTimer*>("Timer1")->isActive());
    form.Panel().CheckBoxAutoRun->click();
    if (tour) form.Panel().CheckBoxTour->click();
  }
}

TEST_F(StartSettingsTest, AFileThatCannotBeReadIsReportedAndTheRandomWorldStays) {
  const auto before = Cells(form.GetWorld(), form.GetWorld().CurrentWorld);
  StartOptions options;
  options.file = folder.filePath("missing.txt");
  ApplyStartOptions(form, options);
  auto* problem = form.findChild<QMessageBox*>("FileProblem");
  ASSERT_NE(problem, nullptr);
  EXPECT_TRUE(problem->text().contains("missing.txt"));
  EXPECT_EQ(Cells(form.GetWorld(), form.GetWorld().CurrentWorld), before);
  EXPECT_EQ(form.Panel().TrackBarTail->value(), 50);
  EXPECT_FALSE(form.Panel().CheckBoxAutoRun->isChecked());
}

// A file named on the command line in bytes that are not UTF-8 (an older
// Latin-1 name, say) is opened as the shell passed it.
TEST_F(StartSettingsTest, AFileNamedInBytesThatAreNotUtf8Opens) {
  const QByteArray folderName = QFile::encodeName(folder.path()) + '/';
  for (const QByteArray& name : {QByteArray("glider-caf\xe9.rle"), QByteArray("\xff\xfe\x80.rle"),
                                QByteArray("glider-caf\xc3\xa9.rle")}) {
    SCOPED_TRACE(name.toHex().toStdString());
    const QByteArray path = folderName + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const std::string glider = "x = 3, y = 3\nbo$2bo$3o!\n";
    ASSERT_EQ(::write(fd, glider.data(), glider.size()), static_cast<ssize_t>(glider.size()));
    ::close(fd);

    form.Panel().ButtonRandom->click();
    const char* argv[] = {"lifeviewer", path.constData()};
    const CommandLine command = ParseCommandLine(CommandLineArguments(2, argv));
    ASSERT_FALSE(command.exitStatus) << command.message.toStdString();
    ApplyStartOptions(form, command.options);

    auto* problem = form.findChild<QMessageBox*>("FileProblem");
    EXPECT_EQ(problem, nullptr) << problem->text().toStdString();
    // A pattern named alone opens on the plane.
    EXPECT_TRUE(form.OnPlane());
    EXPECT_EQ(form.GetUniverse().Population(), 5u);
    delete problem;
  }
}

TEST(ChooseScreenTest, FillsTheAskedMonitorOrNamesTheOnesThereAre) {
  TForm1 form;
  StartOptions options;
  options.screen = 0;
  EXPECT_EQ(ChooseScreen(form, options), QString());
  EXPECT_EQ(form.screen(), QGuiApplication::screens().first());
  options.screen = static_cast<int>(QGuiApplication::screens().size());
  EXPECT_TRUE(ChooseScreen(form, options).contains("there is no monitor"));
}

}  // namespace
}  // namespace life
