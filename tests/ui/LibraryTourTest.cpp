// The library tour in the real window: the panel's Library Tour box (and T)
// makes Auto Run's next tick show a library pattern alone, centred, with
// its tail, its name over the world; unticked, the scenes come back.

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <optional>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "tests/ui/LayerCells.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/library/LibraryTour.h"
#include "ui/view/PlanePanel.h"

namespace life {
namespace {

using Cell = std::pair<int, int>;

std::set<Cell> Centred(const std::vector<std::string>& rows, const World& world) {
  const int left = (world.Columns - static_cast<int>(rows[0].size())) / 2;
  const int top = (world.Rows - static_cast<int>(rows.size())) / 2;
  std::set<Cell> live;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
      if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == 'O') live.insert({left + x, top + y});
    }
  }
  return live;
}

class LibraryTourTest : public ShownWindow {
 protected:
  QLabel* Caption() { return form.findChild<QLabel*>("TourCaption"); }
};

// Each toured entry is one the library holds, with a tail of its own and a
// line on what it is; what grows or flies away is done at the world's edge.
TEST(LibraryTourStopsTest, StopsComeFromTheLibraryWithTheirFacts) {
  const std::vector<TourStop> stops = LibraryTourStops();
  ASSERT_GE(stops.size(), 20u);
  std::set<LibraryKind> kinds;
  for (const LibraryEntry& entry : PatternLibrary()) {
    if (!Toured(entry)) continue;
    SCOPED_TRACE(entry.name);
    kinds.insert(entry.kind);
    const auto stop = std::find_if(stops.begin(), stops.end(), [&](const TourStop& s) { return s.name == entry.name; });
    ASSERT_NE(stop, stops.end());
    EXPECT_EQ(stop->rows, LibraryPattern(entry).Rows);
    EXPECT_EQ(stop->rule, ReadRule(LibraryPattern(entry).Rule).rule);
    EXPECT_EQ(stop->tail, entry.tourTail);
    EXPECT_EQ(stop->about, std::string(KindName(entry.kind)) + ": " + FactsText(entry));
    EXPECT_EQ(stop->needsRoom, NeedsRoom(entry));
    // An oscillator repeats from the start: it runs its time.
    EXPECT_EQ(stop->untilStill, entry.kind != LibraryKind::Oscillator);
    EXPECT_GE(stop->seconds, 10);
    EXPECT_GT(stop->pause, 0);
  }
  // The tour shows every kind of thing that moves or grows.
  for (const LibraryKind kind : {LibraryKind::Oscillator, LibraryKind::Spaceship, LibraryKind::Gun,
                                 LibraryKind::Methuselah, LibraryKind::Puffer}) {
    EXPECT_TRUE(kinds.contains(kind)) << KindName(kind);
  }
}

TEST_F(LibraryTourTest, TickedTheShowToursTheLibraryAndNamesEachPattern) {
  QCheckBox* tour = panel().CheckBoxTour;
  EXPECT_FALSE(tour->isChecked());
  form.GetSimulation().Random().Seed(34);  // the tour's order, shuffled as it begins
  QTest::keyClick(&form, Qt::Key_T);
  EXPECT_TRUE(tour->isChecked());
  EXPECT_TRUE(form.GetAutoRun().Touring());

  const std::vector<TourStop> stops = LibraryTourStops();
  ::testing::AssertionResult onScreen = ::testing::AssertionFailure() << "no stop ran";
  const TourStop* shown = nullptr;
  std::set<Cell> cells;
  watchdog.Expect("ButtonStop");
  // At the first generation of the first stop: what it began from and what the screen shows.
  When([&] { return form.GetSimulation().Running() && world().Iterations >= 1; }, [&] {
    for (const TourStop& stop : stops) {
      if (Caption() != nullptr && Caption()->text().contains(QString::fromStdString(stop.name).toHtmlEscaped())) {
        shown = &stop;
      }
    }
    World begun(world());
    begun.CurrentWorld = world().BeginningWorld;
    cells = LiveCells(begun);
    onScreen = ScreenShowsWorld(form);
    Click(panel().ButtonStop);
  });
  Click(panel().CheckBoxAutoRun);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown != nullptr || onScreen; }, 20000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form.GetSimulation().Running(); }, 20000));
  ASSERT_NE(shown, nullptr) << "no stop's name was shown";
  SCOPED_TRACE(shown->name);
  ASSERT_NE(Caption(), nullptr);
  EXPECT_TRUE(Caption()->isVisible());
  EXPECT_TRUE(Caption()->text().contains(QString::fromStdString(shown->about).toHtmlEscaped()));
  EXPECT_EQ(cells, Centred(shown->rows, world()));
  // A Generations rule's dying states are its tail.
  const int tail = shown->rule.IsGenerations() ? shown->rule.states - 2 : shown->tail;
  EXPECT_EQ(world().TailLength, tail);
  EXPECT_EQ(panel().TrackBarTail->value(), tail);
  EXPECT_EQ(world().ConwayRules.rule, shown->rule);
  EXPECT_EQ(panel().TrackBar1->value(), shown->pause);
  EXPECT_EQ(form.GetSimulation().StepDelay(), shown->pause);
  EXPECT_EQ(Timer()->interval(), shown->seconds * 1000);
  EXPECT_TRUE(onScreen);
  Click(panel().CheckBoxAutoRun);

  // Unticked, the show's scenes come back; the box's menu command unticks it too.
  MenuItem("LibraryTour1")->trigger();
  EXPECT_FALSE(tour->isChecked());
  EXPECT_FALSE(form.GetAutoRun().Touring());
}

// A Generations stop: its dying states are the tail, drawn as the window
// draws them, and the panel's tail follows.
TEST_F(LibraryTourTest, AGenerationsStopShowsItsShipWithItsDyingStates) {
  const LibraryEntry* brain = nullptr;
  for (const LibraryEntry& entry : PatternLibrary()) {
    if (entry.name == "Brian's Brain spaceship") brain = &entry;
  }
  ASSERT_NE(brain, nullptr);
  form.GetAutoRun().SetTour({TourStopOf(*brain)});
  ::testing::AssertionResult onScreen = ::testing::AssertionFailure() << "no stop ran";
  int population = -1;
  watchdog.Expect("ButtonStop");
  When([&] { return form.GetSimulation().Running() && world().Iterations >= 4; }, [&] {
    onScreen = ScreenShowsWorld(form);
    population = world().Population;
    Click(panel().ButtonStop);
  });
  Click(panel().CheckBoxAutoRun);
  ASSERT_TRUE(QTest::qWaitFor([&] { return population >= 0 && !form.GetSimulation().Running(); }, 20000));
  Click(panel().CheckBoxAutoRun);
  EXPECT_EQ(world().ConwayRules.rule, ReadRule("/2/3").rule);
  EXPECT_EQ(world().TailLength, 1);
  EXPECT_EQ(panel().TrackBarTail->value(), 1);
  EXPECT_EQ(population, 3) << "the ship's three live cells";
  EXPECT_TRUE(onScreen);
}

// On the plane a stop is framed as the world is at the start, not zoomed in
// to fill the screen: the R-pentomino's growth stays in sight (it once left
// the screen within seconds).
TEST_F(LibraryTourTest, OnThePlaneAStopIsFramedAsTheWorldIsAtTheStart) {
  QTest::keyClick(&form, Qt::Key_U);
  ASSERT_TRUE(form.OnPlane());
  auto* plane = form.findChild<PlanePanel*>("PlanePanel1");
  ASSERT_NE(plane, nullptr);
  const LibraryEntry* stop = nullptr;
  for (const LibraryEntry& entry : PatternLibrary()) {
    if (entry.name == "R-pentomino") stop = &entry;
  }
  ASSERT_NE(stop, nullptr);
  form.GetAutoRun().SetTour({TourStopOf(*stop)});
  std::optional<PlaneZoom> zoom;
  PlaneBox shown, occupied;
  watchdog.Expect("ButtonStop");
  When([&] { return form.GetSimulation().Running() && form.GetSimulation().Iterations() >= 1; }, [&] {
    zoom = plane->View().CurrentZoom();
    shown = plane->View().Shown();
    occupied = form.GetUniverse().OccupiedBox();
    Click(panel().ButtonStop);
  });
  Click(panel().CheckBoxAutoRun);
  ASSERT_TRUE(QTest::qWaitFor([&] { return zoom && !form.GetSimulation().Running(); }, 20000));
  Click(panel().CheckBoxAutoRun);
  EXPECT_EQ(*zoom, plane->View().StartZoom());
  EXPECT_TRUE(shown.Contains(occupied.left, occupied.top) && shown.Contains(occupied.right, occupied.bottom));
  // Room to grow: the screen spans many times its cells.
  EXPECT_GT(shown.right - shown.left, 20 * (occupied.right - occupied.left + 1));
}

}  // namespace
}  // namespace life
