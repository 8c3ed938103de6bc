// Every control and menu entry does its own command: one row per control,
// operated as a user does (a click, a key, QAction::trigger), with the effect
// that tells its command apart from every other. Each row starts from a
// window stepped twice, so the initial world, fading cells and the counter
// all differ from their defaults.

#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <cctype>
#include <string>
#include <vector>

#include "tests/control/RecordingSleeper.h"
#include "tests/ui/LayerCells.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "tests/ui/WhenHolds.h"

namespace life {
namespace {

// What a user can see or what a command leaves behind.
struct Observed {
  int iterations = 0;
  std::vector<std::int32_t> current, beginning;
  bool conway = true;
  int tailLength = 0;
  bool timerActive = false;
  int timerInterval = 0;
  bool panelVisible = false;
  bool tailSliderVisible = false;
  bool windowVisible = false;
};

class ControlWiringTest;
struct WiringRow;
void PrintTo(const WiringRow& row, std::ostream* out);

struct WiringRow {
  const char* control;
  std::function<void(ControlWiringTest&)> operate;
  // Checks the effect; `before` was observed just before `operate`.
  std::function<void(ControlWiringTest&, const Observed& before, const Observed& after)> expect;
};

void PrintTo(const WiringRow& row, std::ostream* out) { *out << row.control; }

class ControlWiringTest : public ShownWindow, public ::testing::WithParamInterface<WiringRow> {
 public:
  void SetUp() override {
    ShownWindow::SetUp();
    watchdog.PassPausesTo(sleeper);
    Click(panel().ButtonStep);
    Click(panel().ButtonStep);
    sleeper.Pauses.clear();
  }

  Observed Observe() {
    Observed o;
    o.iterations = world().Iterations;
    o.current = Cells(world(), world().CurrentWorld);
    o.beginning = Cells(world(), world().BeginningWorld);
    o.conway = world().ConwayRules;
    o.tailLength = world().TailLength;
    o.timerActive = Timer()->isActive();
    o.timerInterval = Timer()->interval();
    o.panelVisible = panel().GroupBoxControls->isVisible();
    o.tailSliderVisible = panel().TrackBarTail->isVisible();
    o.windowVisible = form.isVisible();
    return o;
  }

  // `start` must enter the run loop; from inside it, once two generations
  // have passed, the run is ended by the simulation itself (not a control).
  void RunThenEnd(const std::function<void()>& start) {
    watchdog.Expect("the test's own Stop, two generations in");
    const int target = world().Iterations + 2;
    QObject scope;  // ends the wait if no loop ran
    WhenHolds(&scope, [this, target] { return world().Iterations >= target; }, [this] {
      sawRunning = form.GetSimulation().Running();
      tailHiddenWhileRunning = !panel().TrackBarTail->isVisible();
      form.GetSimulation().Stop();
    });
    start();
  }

  // Starts a run with the simulation itself and, two generations in, does
  // `action` from inside the loop; ends the run itself if `action` had not
  // after five more.
  void InsideARun(const std::function<void()>& action) {
    const int target = world().Iterations + 2;
    QObject scope;
    WhenHolds(&scope, [this, target] { return world().Iterations >= target; }, [this, &scope, action] {
      iterationsAtAction = world().Iterations;
      action();
      const int fallbackAt = world().Iterations + 5;
      WhenHolds(&scope, [this, fallbackAt] { return world().Iterations >= fallbackAt; }, [this] {
        loopOutlivedAction = true;
        form.GetSimulation().Stop();
      });
    });
    form.GetSimulation().Run();
  }

  // Accepts the file dialog the button opens with `path`, however the window shows it.
  void ChooseFile(QPushButton* button, const QString& path) {
    auto shownDialog = [this]() -> QFileDialog* {
      for (QFileDialog* dialog : form.findChildren<QFileDialog*>()) {
        if (dialog->isVisible()) return dialog;
      }
      return nullptr;
    };
    bool chosen = false;
    QObject scope;
    WhenHolds(&scope, [&] { return shownDialog() != nullptr; }, [&] {
      QFileDialog* dialog = shownDialog();
      dialog->selectFile(path);
      QMetaObject::invokeMethod(dialog, "accept");
      chosen = true;
    });
    Click(button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return chosen; }, 20000))
        << "no file dialog after a click on " << button->objectName().toStdString();
  }

  RecordingSleeper sleeper;
  QTemporaryDir folder;
  bool sawRunning = false;
  bool tailHiddenWhileRunning = false;
  int iterationsAtAction = -1;
  bool loopOutlivedAction = false;
};

void ExpectRan(ControlWiringTest& t, const Observed& before, const Observed& after) {
  EXPECT_TRUE(t.sawRunning) << "no run loop was active";
  EXPECT_TRUE(t.tailHiddenWhileRunning) << "the tail slider stayed visible during the run";
  EXPECT_GE(after.iterations, before.iterations + 2);
  EXPECT_EQ(after.beginning, before.beginning) << "a run from iteration 2 captures nothing";
}

void ExpectOneStep(ControlWiringTest& t, const Observed& before, const Observed& after) {
  EXPECT_EQ(after.iterations, before.iterations + 1);
  EXPECT_TRUE(after.tailSliderVisible);
  EXPECT_TRUE(ScreenShowsWorld(t.form));
}

void ExpectStoppedAtOnce(ControlWiringTest& t, const Observed&, const Observed& after) {
  EXPECT_FALSE(t.loopOutlivedAction) << "the run went on";
  EXPECT_EQ(after.iterations, t.iterationsAtAction) << "a generation ran after the stop";
  EXPECT_TRUE(after.tailSliderVisible);
}

void ExpectClosed(ControlWiringTest& t, const Observed&, const Observed& after) {
  EXPECT_FALSE(after.windowVisible);
  EXPECT_TRUE(t.form.GetSimulation().Closed());
}

int Live(const std::vector<std::int32_t>& cells, int alive) {
  int live = 0;
  for (std::int32_t v : cells) live += v == alive;
  return live;
}

const std::vector<WiringRow>& Rows() {
  static const std::vector<WiringRow> rows = {
      {"ButtonRun", [](ControlWiringTest& t) { t.RunThenEnd([&] { t.Click(t.panel().ButtonRun); }); }, ExpectRan},
      {"Run1", [](ControlWiringTest& t) { t.RunThenEnd([&] { t.MenuItem("Run1")->trigger(); }); }, ExpectRan},
      {"ButtonStep", [](ControlWiringTest& t) { t.Click(t.panel().ButtonStep); }, ExpectOneStep},
      {"Step1", [](ControlWiringTest& t) { t.MenuItem("Step1")->trigger(); }, ExpectOneStep},
      {"ButtonStop", [](ControlWiringTest& t) { t.InsideARun([&] { t.Click(t.panel().ButtonStop); }); },
       ExpectStoppedAtOnce},
      {"Stop1", [](ControlWiringTest& t) { t.InsideARun([&] { t.MenuItem("Stop1")->trigger(); }); },
       ExpectStoppedAtOnce},
      {"ButtonClose", [](ControlWiringTest& t) { t.Click(t.panel().ButtonClose); }, ExpectClosed},
      {"Close1", [](ControlWiringTest& t) { t.MenuItem("Close1")->trigger(); }, ExpectClosed},
      {"HideControls1", [](ControlWiringTest& t) { t.MenuItem("HideControls1")->trigger(); },
       [](ControlWiringTest& t, const Observed& before, const Observed& after) {
         EXPECT_FALSE(after.panelVisible);
         EXPECT_EQ(after.current, before.current);
         EXPECT_TRUE(ScreenShowsWorld(t.form));
       }},
      {"ShowControls1",
       [](ControlWiringTest& t) {
         t.panel().GroupBoxControls->hide();
         t.MenuItem("ShowControls1")->trigger();
       },
       [](ControlWiringTest&, const Observed& before, const Observed& after) {
         EXPECT_TRUE(after.panelVisible);
         EXPECT_EQ(after.current, before.current);
       }},
      {"ButtonRandom", [](ControlWiringTest& t) { t.Click(t.panel().ButtonRandom); },
       [](ControlWiringTest& t, const Observed& before, const Observed& after) {
         EXPECT_EQ(after.iterations, 0);
         EXPECT_NE(after.current, before.current);
         EXPECT_NE(after.current, before.beginning);
         const int live = Live(after.current, t.world().AliveValue());
         EXPECT_GT(live, static_cast<int>(after.current.size()) / 3);
         EXPECT_LT(live, static_cast<int>(after.current.size()) * 2 / 3);
         EXPECT_TRUE(ScreenShowsWorld(t.form));
       }},
      {"ButtonDead", [](ControlWiringTest& t) { t.Click(t.panel().ButtonDead); },
       [](ControlWiringTest& t, const Observed&, const Observed& after) {
         EXPECT_EQ(after.iterations, 0);
         EXPECT_EQ(after.current, std::vector<std::int32_t>(after.current.size(), 0));
         EXPECT_TRUE(ScreenShowsWorld(t.form));
       }},
      {"ButtonRecallBeginningWorld", [](ControlWiringTest& t) { t.Click(t.panel().ButtonRecallBeginningWorld); },
       [](ControlWiringTest& t, const Observed& before, const Observed& after) {
         EXPECT_EQ(after.iterations, 0);
         EXPECT_EQ(after.current, before.beginning);
         EXPECT_TRUE(ScreenShowsWorld(t.form));
       }},
      {"RadioHighLife", [](ControlWiringTest& t) { QTest::mouseClick(t.panel().RadioHighLife, Qt::LeftButton); },
       [](ControlWiringTest&, const Observed& before, const Observed& after) {
         EXPECT_FALSE(after.conway);
         EXPECT_EQ(after.current, before.current);
         EXPECT_EQ(after.iterations, before.iterations);
       }},
      {"RadioConway",
       [](ControlWiringTest& t) {
         QTest::mouseClick(t.panel().RadioHighLife, Qt::LeftButton);
         QTest::mouseClick(t.panel().RadioConway, Qt::LeftButton);
       },
       [](ControlWiringTest&, const Observed&, const Observed& after) { EXPECT_TRUE(after.conway); }},
      {"CheckBoxAutoRun", [](ControlWiringTest& t) { t.Click(t.panel().CheckBoxAutoRun); },
       [](ControlWiringTest& t, const Observed& before, const Observed& after) {
         EXPECT_FALSE(before.timerActive);
         EXPECT_TRUE(after.timerActive) << "Timer1 did not start";
         EXPECT_EQ(after.timerInterval, 10);
         t.Timer()->stop();  // no scene in this row
       }},
      {"TrackBar1",
       [](ControlWiringTest& t) {
         QTest::keyClick(t.panel().TrackBar1, Qt::Key_PageUp);
         QTest::keyClick(t.panel().TrackBar1, Qt::Key_Right);
         t.Click(t.panel().ButtonStep);
       },
       [](ControlWiringTest& t, const Observed& before, const Observed& after) {
         EXPECT_EQ(t.sleeper.Pauses, std::vector<std::string>{"11 ms"}) << "pause after a step";
         EXPECT_EQ(after.tailLength, before.tailLength);
       }},
      {"TrackBarTail", [](ControlWiringTest& t) { QTest::keyClick(t.panel().TrackBarTail, Qt::Key_PageDown); },
       [](ControlWiringTest& t, const Observed& before, const Observed& after) {
         EXPECT_EQ(after.tailLength, 40);
         EXPECT_EQ(Live(after.current, 41), Live(before.current, 51)) << "live cells re-encoded";
         EXPECT_EQ(Live(after.current, 0), static_cast<int>(after.current.size()) - Live(after.current, 41))
             << "fading cells cleared";
         EXPECT_EQ(after.iterations, before.iterations);
         EXPECT_TRUE(t.sleeper.Pauses.empty());
       }},
      {"ComboBoxCreature and PaintBox1",
       [](ControlWiringTest& t) {
         t.Click(t.panel().ButtonDead);
         QTest::keyClick(t.panel().ComboBoxCreature, Qt::Key_Down);  // "SW Glider"
         t.ClickCell(t.world().Columns - 10, t.world().Rows - 10);
       },
       [](ControlWiringTest& t, const Observed&, const Observed&) {
         const int x = t.world().Columns - 10;
         const int y = t.world().Rows - 10;
         const int a = t.world().AliveValue();
         const Layer& w = t.world().CurrentWorld;
         EXPECT_EQ(t.world().CountLiveCells(), 5);
         EXPECT_TRUE(w[x][y] == a && w[x][y + 1] == a && w[x + 2][y + 1] == a && w[x][y + 2] == a &&
                     w[x + 1][y + 2] == a)
             << "not a SW Glider at the clicked cell";
         EXPECT_TRUE(ScreenShowsWorld(t.form));
       }},
      {"ButtonOpenCurrentWorld",
       [](ControlWiringTest& t) {
         t.form.SaveBeginningWorld(t.folder.filePath("start.txt"));
         t.ChooseFile(t.panel().ButtonOpenCurrentWorld, t.folder.filePath("start.txt"));
       },
       [](ControlWiringTest& t, const Observed& before, const Observed& after) {
         EXPECT_EQ(after.current, before.beginning);
         EXPECT_EQ(after.iterations, before.iterations);
         EXPECT_TRUE(ScreenShowsWorld(t.form));
       }},
      {"ButtonOpenBeginning",
       [](ControlWiringTest& t) {
         t.form.SaveCurrentWorld(t.folder.filePath("now.txt"));
         t.ChooseFile(t.panel().ButtonOpenBeginning, t.folder.filePath("now.txt"));
       },
       [](ControlWiringTest&, const Observed& before, const Observed& after) {
         EXPECT_EQ(after.beginning, before.current);
         EXPECT_EQ(after.current, before.current);
       }},
      {"ButtonSaveCurrentWorld",
       [](ControlWiringTest& t) {
         t.ChooseFile(t.panel().ButtonSaveCurrentWorld, t.folder.filePath("saved.txt"));
         t.Click(t.panel().ButtonDead);
         t.form.OpenCurrentWorld(t.folder.filePath("saved.txt"));
       },
       [](ControlWiringTest&, const Observed& before, const Observed& after) {
         EXPECT_EQ(after.current, before.current) << "the file holds another layer";
       }},
      {"ButtonSaveBeginning",
       [](ControlWiringTest& t) {
         t.ChooseFile(t.panel().ButtonSaveBeginning, t.folder.filePath("saved.txt"));
         t.Click(t.panel().ButtonDead);
         t.form.OpenCurrentWorld(t.folder.filePath("saved.txt"));
       },
       [](ControlWiringTest&, const Observed& before, const Observed& after) {
         EXPECT_EQ(after.current, before.beginning) << "the file holds another layer";
       }},
  };
  return rows;
}

TEST_P(ControlWiringTest, DoesItsCommand) {
  const WiringRow& row = GetParam();
  SCOPED_TRACE(row.control);
  watchdog.Expect(row.control);
  const Observed before = Observe();
  ASSERT_NE(before.current, before.beginning) << "set-up: the world moved on from the initial world";
  row.operate(*this);
  const Observed after = Observe();
  row.expect(*this, before, after);
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ControlWiringTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<WiringRow>& info) {
                           std::string name = info.param.control;
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

}  // namespace
}  // namespace life
