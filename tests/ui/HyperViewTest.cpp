// Hyper speed as it reaches the screen: the hashed plane's picture at every
// zoom, the tail brought back after a run, and a far jump's progress and
// Cancel.

#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "control/ShownUniverse.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/commands/HyperSpeed.h"
#include "ui/dialogs/GoToGeneration.h"
#include "ui/view/PlanePanel.h"

namespace life {
namespace {

const std::vector<std::string> kGosperGun = {
    "........................O...........", "......................O.O...........",
    "............OO......OO............OO", "...........O...O....OO............OO",
    "OO........O.....O...OO..............", "OO........O...O.OO....O.O...........",
    "..........O.....O.......O...........", "...........O...O....................",
    "............OO......................"};

// `width` x `height` cells, each alive with probability `share`.
std::vector<std::string> RandomRows(std::mt19937& random, int width, int height, double share) {
  std::bernoulli_distribution alive(share);
  std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
  for (std::string& row : rows) {
    for (char& cell : row) cell = alive(random) ? 'O' : '.';
  }
  return rows;
}

using CellSet = std::set<std::pair<std::int64_t, std::int64_t>>;

class HyperViewTest : public ShownWindow {
 protected:
  void OntoThePlane() {
    Click(panel().ButtonDead);
    MenuItem("SwitchUniverse1")->trigger();
    ASSERT_TRUE(form.OnPlane());
  }
  void Place(std::int64_t x, std::int64_t y, const std::vector<std::string>& rows) {
    const std::vector<std::string_view> views(rows.begin(), rows.end());
    form.GetSimulation().PlacePattern(x, y, views);
  }
  HashedPlaneUniverse* Hashed() { return form.Hyper().Hashed(); }
  PlanePanel& Plane() { return *form.findChild<PlanePanel*>("PlanePanel1"); }
  void GoTo(const QString& text) {
    MenuItem("GoToGeneration1")->trigger();
    auto* dialog = form.findChild<GoToDialog*>("GoToDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->EditGeneration->setText(text);
    QTest::keyClick(dialog->EditGeneration, Qt::Key_Return);
  }
};

// Every pixel of the plane's panel on screen is lit exactly where the block
// of cells it shows holds a live cell: zoomed in, zoomed out step by step
// until a pixel holds millions of cells, and fitted to cells 2^40 apart.
TEST_F(HyperViewTest, APixelLightsWhereItsSquareHoldsAnyLiveCellAtEveryZoom) {
  OntoThePlane();
  ASSERT_TRUE(form.Hyper().MoveOntoHashedPlane());
  std::mt19937 random(32);
  CellSet cells;
  // Scattered about the origin (negative places too), thin enough that
  // zoomed out many blocks stay empty, and one lone cell far out.
  const std::pair<std::int64_t, std::int64_t> places[] = {{-300, -200}, {40, 25}, {1000, -5000}, {-70000, 90000}};
  for (const auto& [x, y] : places) {
    const std::vector<std::string> rows = RandomRows(random, 97, 61, 0.08);
    Place(x, y, rows);
    for (std::size_t row = 0; row < rows.size(); ++row) {
      for (std::size_t column = 0; column < rows[row].size(); ++column) {
        if (rows[row][column] == 'O') cells.insert({x + static_cast<std::int64_t>(column), y + static_cast<std::int64_t>(row)});
      }
    }
  }
  const std::int64_t far = std::int64_t{1} << 40;
  Place(far, -far, {"O"});
  cells.insert({far, -far});
  ASSERT_EQ(Hashed()->Population(), cells.size());

  const double ratio = form.devicePixelRatioF();
  const auto expectScreen = [&](const std::string& where) {
    const PlaneViewport& view = Plane().View();
    const int shift = view.CurrentZoom().blockShift;
    // The blocks holding live cells, blocks aligned on multiples of their size.
    std::set<std::pair<std::int64_t, std::int64_t>> blocks;
    for (const auto& [x, y] : cells) blocks.insert({x >> shift, y >> shift});
    const QImage screen = ScreenOfWindow(form);
    ASSERT_FALSE(screen.isNull());
    // The controls and the caption cover parts of the panel.
    std::vector<QRect> covers;
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisible() && !child->isWindow() && child != &Plane() && child->objectName() != "PaintBox1") {
        const QRectF area = child->geometry().toRectF();
        covers.push_back(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
      }
    }
    const QPoint origin = (Plane().mapTo(&form, QPoint(0, 0)).toPointF() * ratio).toPoint();
    int wrong = 0;
    int lit = 0;
    std::string first;
    for (int y = 0; y < screen.height(); ++y) {
      for (int x = 0; x < screen.width(); ++x) {
        const QPoint pixel(x, y);
        if (std::any_of(covers.begin(), covers.end(), [&](const QRect& cover) { return cover.contains(pixel); })) continue;
        const PlaneCell cell = view.CellAt(x - origin.x(), y - origin.y());
        const bool live = blocks.count({cell.x >> shift, cell.y >> shift}) > 0;
        const bool shown = (screen.pixel(x, y) & 0xFFFFFFu) != 0;
        lit += shown;
        if (live != shown && wrong++ == 0) {
          first = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") shows cell (" +
                  std::to_string(cell.x) + ", " + std::to_string(cell.y) + ") " + (shown ? "lit" : "dark");
        }
      }
    }
    EXPECT_EQ(wrong, 0) << where << " (2^" << shift << " cells a pixel each way): " << first;
    EXPECT_GT(lit, 0) << where;
  };

  MenuItem("StartView1")->trigger();
  // The start view looks at the origin: the cells about it are on screen.
  expectScreen("start view");
  for (int step = 1; step <= 24; ++step) {
    MenuItem("ZoomOut1")->trigger();
    expectScreen("zoomed out " + std::to_string(step) + " times");
  }
  EXPECT_GE(Plane().View().CurrentZoom().blockShift, 20);
  MenuItem("FitWorld1")->trigger();
  EXPECT_GE(Plane().View().CurrentZoom().blockShift, 30);
  expectScreen("fitted");
}

// Runs at hyper speed in steps of 2^8 until generation 2000 or more, and
// stops there.
class HyperTailTest : public HyperViewTest {
 protected:
  const std::vector<std::string> glider = {"OOO", "O..", ".O."};

  // The gun and a glider flying away from it, on the hashed plane.
  void GunAndGlider() {
    OntoThePlane();
    Place(0, 0, kGosperGun);
    Place(-30, -30, glider);
    ASSERT_TRUE(form.Hyper().MoveOntoHashedPlane());
    for (int k = form.Hyper().Exponent(); k > 8; --k) QTest::keyClick(&form, Qt::Key_Slash);
    ASSERT_EQ(form.Hyper().Exponent(), 8);
  }
  void RunAndStop() {
    watchdog.Expect("Stop");
    When([this] { return Hashed() != nullptr && Hashed()->Generation() >= 2000; },
         [this] { QTest::mouseClick(panel().ButtonStop, Qt::LeftButton); });
    QTest::keyClick(&form, Qt::Key_J);
  }
  // The universe shown against the plane with a tail of `tail` stepped
  // there from the start one generation at a time, cell for cell.
  void ExpectTheTailOfStepsOneByOne(int tail) {
    ASSERT_EQ(Hashed(), nullptr) << "back on the plane with the tail";
    Universe& shown = form.GetUniverse();
    const std::uint64_t generation = shown.Generation();
    ASSERT_EQ(shown.TailLength(), tail);
    ShownUniverse expected = MakeTailedPlane(kConwayRule, tail);
    const std::vector<std::string_view> gun(kGosperGun.begin(), kGosperGun.end());
    const std::vector<std::string_view> flying(glider.begin(), glider.end());
    expected.universe->Stamp(0, 0, gun);
    expected.universe->Stamp(-30, -30, flying);
    expected.universe->StartFromHere();
    for (std::uint64_t i = 0; i < generation; ++i) expected.universe->Step(1);
    ASSERT_EQ(expected.universe->Generation(), generation);

    using Values = std::map<std::pair<std::int64_t, std::int64_t>, std::int32_t>;
    const auto valuesOf = [](const Universe& universe) {
      Values values;
      universe.ForEachCellIn(universe.OccupiedBox(), [&](std::int64_t x, std::int64_t y, std::int32_t value) {
        if (value != 0) values[{x, y}] = value;
      });
      return values;
    };
    const Values want = valuesOf(*expected.universe);
    const Values got = valuesOf(shown);
    EXPECT_EQ(got.size(), want.size());
    int differing = 0;
    for (const auto& [place, value] : want) {
      const auto found = got.find(place);
      const std::int32_t have = found == got.end() ? 0 : found->second;
      if (have != value && differing++ < 5) {
        ADD_FAILURE() << "cell (" << place.first << ", " << place.second << ") is " << have
                      << ", stepped one by one " << value << " at generation " << generation;
      }
    }
    EXPECT_EQ(shown.Population(), expected.universe->Population());
  }
};

// The tail that comes back when a hyper run stops is the one the plane with
// the tail would have built running there a generation at a time. The gun's
// stream lights its cells again every 30 generations; the glider flying
// away from it leaves cells to fade the tail's whole length.
TEST_F(HyperTailTest, TheTailBackAfterAHyperRunEqualsTheTailOfStepsOneByOne) {
  const int tail = panel().TrackBarTail->value();
  ASSERT_GT(tail, 0);
  GunAndGlider();
  RunAndStop();
  ExpectTheTailOfStepsOneByOne(tail);
}

// An edit and a Stop at once: the step the edit ended is not made, and the
// cells that come back with the tail hold the edit (the tail then starts
// afresh), where the tail was stepped from a pattern kept before the edit.
TEST_F(HyperTailTest, AnEditJustBeforeTheStopIsThereWhenTheTailComesBack) {
  GunAndGlider();
  watchdog.Expect("Stop");
  When([this] { return Hashed() != nullptr && Hashed()->Generation() >= 2000; },
       [this] {
         Place(-1000, 1000, {"OO", "OO"});
         QTest::mouseClick(panel().ButtonStop, Qt::LeftButton);
       });
  QTest::keyClick(&form, Qt::Key_J);
  ASSERT_EQ(Hashed(), nullptr) << "back on the plane with the tail";
  Universe& shown = form.GetUniverse();
  EXPECT_EQ(shown.Cell(-1000, 1000), shown.AliveValue());
  EXPECT_EQ(shown.Cell(-999, 1001), shown.AliveValue());
  hashlife::HashedPlane expected(NeighbourhoodTable::Of(kConwayRule));
  ASSERT_TRUE(expected.LoadRows(kGosperGun, 0, 0));
  for (std::size_t row = 0; row < glider.size(); ++row) {
    for (std::size_t column = 0; column < glider[row].size(); ++column) {
      if (glider[row][column] == 'O') {
        ASSERT_TRUE(expected.SetCell(-30 + static_cast<std::int64_t>(column), -30 + static_cast<std::int64_t>(row), true));
      }
    }
  }
  ASSERT_TRUE(expected.Step(shown.Generation()).ok());
  EXPECT_EQ(shown.Population(), expected.Population() + 4);
}

// On the hashed plane the slider shows the tail that will come back, and
// moving it there chooses another.
TEST_F(HyperTailTest, TheSliderOnTheHashedPlaneChoosesTheTailThatComesBack) {
  const int tail = panel().TrackBarTail->value();
  GunAndGlider();
  EXPECT_EQ(panel().TrackBarTail->value(), tail);
  Click(panel().ButtonStep);
  ASSERT_TRUE(panel().TrackBarTail->isVisible());
  EXPECT_EQ(panel().TrackBarTail->value(), tail);
  for (int i = 0; i < 7; ++i) QTest::keyClick(&form, Qt::Key_BracketLeft);
  ASSERT_EQ(panel().TrackBarTail->value(), tail - 7);
  RunAndStop();
  ExpectTheTailOfStepsOneByOne(tail - 7);
  EXPECT_EQ(panel().TrackBarTail->value(), tail - 7);
}

// A far jump that takes a while shows its progress; Cancel ends it at once
// and leaves the cells of the generation the counter shows. Seeds grows
// without order, so the tree finds little to share and the jump is long.
TEST_F(HyperViewTest, AFarJumpShowsProgressAndCancelLeavesTheGenerationShown) {
  OntoThePlane();
  const RuleReading seeds = ReadRule("B2/S");
  ASSERT_TRUE(seeds.ok());
  form.GetSimulation().SetRule(seeds.rule);
  std::mt19937 random(7);
  const std::vector<std::string> soup = RandomRows(random, 32, 32, 0.3);
  Place(0, 0, soup);
  // The jump lets the window's events through: Cancel is pressed from among them.
  bool stepping = false;
  bool cancelled = false;
  When([this] {
         auto* progress = form.findChild<QProgressDialog*>("GoToProgress");
         return progress != nullptr && progress->isVisible();
       },
       [&] {
         stepping = Hashed() != nullptr && Hashed()->Stepping();
         auto* cancel = form.findChild<QProgressDialog*>("GoToProgress")->findChild<QPushButton*>();
         ASSERT_NE(cancel, nullptr);
         Click(cancel);
         cancelled = true;
       });
  GoTo("+1073741824");
  ASSERT_TRUE(QTest::qWaitFor([&] { return cancelled && !Hashed()->Stepping() &&
                                           form.findChild<QProgressDialog*>("GoToProgress") == nullptr; },
                              30000));
  EXPECT_TRUE(stepping) << "the progress showed while the jump ran";
  const std::uint64_t generation = Hashed()->Generation();
  EXPECT_LT(generation, 1073741824u);
  EXPECT_EQ(panel().EditIterations->text(), GroupedDigits(generation));
  EXPECT_EQ(panel().EditPop->text(), GroupedDigits(Hashed()->Population()));

  hashlife::HashedPlane expected(NeighbourhoodTable::Of(seeds.rule));
  ASSERT_TRUE(expected.LoadRows(soup, 0, 0));
  ASSERT_TRUE(expected.Step(generation).ok());
  EXPECT_EQ(Hashed()->Cells().LiveCells(), expected.LiveCells());
  // The window goes on: a step (of one generation) after the Cancel runs.
  for (int k = form.Hyper().Exponent(); k > 0; --k) form.Hyper().SmallerStepsCommand()->trigger();
  ASSERT_EQ(form.Hyper().Exponent(), 0);
  Click(panel().ButtonStep);
  EXPECT_GT(Hashed()->Generation(), generation);
}

// The gun's stream grows a quarter cell a generation: in steps of 2^62 it
// soon reaches as far as the hashed plane runs. The run stops there by
// itself, where it spun on without a word, the caption saying why and the
// counters showing where the cells got to; Run and Step there stop again.
TEST_F(HyperViewTest, ARunThatReachesThePlanesLimitStopsAndSaysWhy) {
  OntoThePlane();
  Place(0, 0, kGosperGun);
  ASSERT_TRUE(form.Hyper().MoveOntoHashedPlane());
  for (int k = form.Hyper().Exponent(); k < HyperSpeed::kLargestExponent; ++k) {
    QTest::keyClick(&form, Qt::Key_Asterisk);
  }
  ASSERT_EQ(form.Hyper().Exponent(), HyperSpeed::kLargestExponent);
  watchdog.Expect("the pattern reaching the plane's limit");
  QTest::keyClick(&form, Qt::Key_J);
  ASSERT_NE(Hashed(), nullptr);
  EXPECT_FALSE(form.GetSimulation().Running());
  const QString reason = "Stopped: the pattern has reached 2^61 cells";
  EXPECT_NE(form.Hyper().Caption().indexOf(reason), -1) << form.Hyper().Caption().toStdString();
  // The whole caption is on screen, wrapped to the window's width.
  auto* caption = form.findChild<QLabel*>("HyperCaption");
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(form.rect().contains(caption->geometry()))
      << caption->geometry().width() << " x " << caption->geometry().height() << " in " << form.width();
  EXPECT_GE(caption->height(), caption->heightForWidth(caption->width())) << "every line of it shows";
  EXPECT_TRUE(caption->wordWrap());
  const std::uint64_t generation = Hashed()->Generation();
  EXPECT_GT(generation, std::uint64_t{1} << 62);
  EXPECT_EQ(panel().EditIterations->text(), GroupedDigits(generation));
  EXPECT_EQ(panel().EditPop->text(), GroupedDigits(Hashed()->Population()));
  // The gun's population there, a glider every 30 generations and the gun's own cells.
  EXPECT_NEAR(static_cast<double>(Hashed()->Population()), static_cast<double>(generation) / 6, 100);
  for (int k = form.Hyper().Exponent(); k > 10; --k) QTest::keyClick(&form, Qt::Key_Slash);
  Click(panel().ButtonStep);
  QTest::keyClick(&form, Qt::Key_J);
  EXPECT_FALSE(form.GetSimulation().Running());
  EXPECT_EQ(Hashed()->Generation(), generation);
  EXPECT_NE(form.Hyper().Caption().indexOf(reason), -1) << form.Hyper().Caption().toStdString();
}

}  // namespace
}  // namespace life
