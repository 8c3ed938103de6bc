// Hyper speed in the real window: the pattern moves onto the hashed plane,
// steps of 2^k generations with k raised and lowered by keys, the counters
// exact and grouped, Stop and edits at once, the tail back where it can be
// shown, and Go to Generation jumping far.

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "engine/patterns/Creatures.h"
#include "tests/ui/ShownWindow.h"
#include "ui/dialogs/GoToGeneration.h"
#include "ui/view/PlanePanel.h"
#include "ui/commands/HyperSpeed.h"

namespace life {
namespace {

const std::vector<std::string> kGosperGun = {
    "........................O...........", "......................O.O...........",
    "............OO......OO............OO", "...........O...O....OO............OO",
    "OO........O.....O...OO..............", "OO........O...O.OO....O.O...........",
    "..........O.....O.......O...........", "...........O...O....................",
    "............OO......................"};

class HyperSpeedTest : public ShownWindow {
 protected:
  void Key(int key) { QTest::keyClick(&form, static_cast<Qt::Key>(key)); }
  void PlaceGunOnPlane() {
    Click(panel().ButtonDead);
    MenuItem("SwitchUniverse1")->trigger();
    ASSERT_TRUE(form.OnPlane());
    const std::vector<std::string_view> rows(kGosperGun.begin(), kGosperGun.end());
    form.GetSimulation().PlacePattern(0, 0, rows);
  }
  HashedPlaneUniverse* Hashed() { return form.Hyper().Hashed(); }
};

TEST(GroupedDigitsTest, CommasEveryThreeDigits) {
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {std::uint64_t{1} << 62, "4,611,686,018,427,387,904"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(GroupedDigits(value), text);
}

TEST_F(HyperSpeedTest, StepsOfTwoToTheKWithExactGroupedCounters) {
  PlaceGunOnPlane();
  ASSERT_TRUE(form.Hyper().MoveOntoHashedPlane());
  ASSERT_NE(Hashed(), nullptr);
  EXPECT_EQ(Hashed()->Population(), 36u);
  EXPECT_NE(form.Hyper().Caption().indexOf("2^10"), -1) << form.Hyper().Caption().toStdString();
  Click(panel().ButtonStep);
  EXPECT_EQ(Hashed()->Generation(), 1024u);
  EXPECT_EQ(panel().EditIterations->text(), "1,024");
  EXPECT_EQ(panel().EditPop->text(), "221");  // the gun's population then, as other programs count it
  // * and / raise and lower k; the caption says which step is taken.
  Key(Qt::Key_Asterisk);
  Key(Qt::Key_Asterisk);
  EXPECT_NE(form.Hyper().Caption().indexOf("2^12 = 4,096"), -1) << form.Hyper().Caption().toStdString();
  Click(panel().ButtonStep);
  EXPECT_EQ(panel().EditIterations->text(), "5,120");
  Key(Qt::Key_Slash);
  Click(panel().ButtonStep);
  EXPECT_EQ(Hashed()->Generation(), 5120u + 2048u);
  EXPECT_EQ(panel().EditIterations->text(), "7,168");
  EXPECT_EQ(panel().EditPop->text(), GroupedDigits(Hashed()->Population()));
  // The view draws the tree: the gun's own cells are white where they live.
  MenuItem("FitWorld1")->trigger();
  auto* panelView = form.findChild<PlanePanel*>("PlanePanel1");
  ASSERT_NE(panelView, nullptr);
  const QImage shown = panelView->grab().toImage();
  int white = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) white += shown.pixel(x, y) == qRgb(255, 255, 255);
  }
  EXPECT_GT(white, 100);
}

// At steps of 2^62 a blinker's count reaches 3 * 2^62 and stops short of
// passing 2^64 - 1, the caption saying why, the counter and the cells as
// they were.
TEST_F(HyperSpeedTest, TheGenerationCountStopsShortOfWrapping) {
  Click(panel().ButtonDead);
  MenuItem("SwitchUniverse1")->trigger();
  ASSERT_TRUE(form.OnPlane());
  const std::string_view blinker[] = {"OOO"};
  form.GetSimulation().PlacePattern(0, 0, blinker);
  ASSERT_TRUE(form.Hyper().MoveOntoHashedPlane());
  for (int k = 10; k < 62; ++k) Key(Qt::Key_Asterisk);
  EXPECT_NE(form.Hyper().Caption().indexOf("2^62"), -1) << form.Hyper().Caption().toStdString();
  for (int step = 0; step < 3; ++step) Click(panel().ButtonStep);
  ASSERT_EQ(Hashed()->Generation(), 3 * (std::uint64_t{1} << 62));
  const std::uint64_t population = Hashed()->Population();
  EXPECT_EQ(form.Hyper().Caption().indexOf("2^64 - 1"), -1);
  Click(panel().ButtonStep);
  EXPECT_EQ(Hashed()->Generation(), 3 * (std::uint64_t{1} << 62));
  EXPECT_EQ(Hashed()->Population(), population);
  EXPECT_EQ(panel().EditIterations->text(), GroupedDigits(3 * (std::uint64_t{1} << 62)));
  EXPECT_NE(form.Hyper().Caption().indexOf("2^64 - 1"), -1) << form.Hyper().Caption().toStdString();
}

// Undo takes the cells back off the hashed plane: the plane before it steps
// a generation at a time again, without the caption; Redo brings back the
// hashed plane's steps of 2^k and its caption.
TEST_F(HyperSpeedTest, UndoAndRedoOfTheMoveTakeTheirOwnSteps) {
  PlaceGunOnPlane();
  ASSERT_TRUE(form.Hyper().MoveOntoHashedPlane());
  Click(panel().ButtonStep);
  ASSERT_EQ(Hashed()->Generation(), 1024u);
  QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(Hashed(), nullptr);
  EXPECT_EQ(form.Hyper().Caption(), "");
  Click(panel().ButtonStep);
  EXPECT_EQ(form.GetUniverse().Generation(), 1u);
  EXPECT_EQ(panel().EditIterations->text(), "1");
  EXPECT_EQ(form.GetUniverse().Population(), 39);  // the gun one generation on
  QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
  ASSERT_NE(Hashed(), nullptr);
  EXPECT_NE(form.Hyper().Caption().indexOf("2^10"), -1) << form.Hyper().Caption().toStdString();
  Click(panel().ButtonStep);
  EXPECT_EQ(Hashed()->Generation(), 2048u);
}

// A run at hyper speed stops at once, an edit during it is made, and the
// tail comes back on a pattern small enough: that generation exactly, its
// fading cells those of the generations before it.
TEST_F(HyperSpeedTest, RunStopsAtOnceTakesEditsAndBringsTheTailBack) {
  PlaceGunOnPlane();
  const int tail = panel().TrackBarTail->value();
  ASSERT_GT(tail, 0);
  std::uint64_t editedAt = 0;
  watchdog.Expect("Stop");
  When([this] { return Hashed() != nullptr && Hashed()->Generation() >= 20000; },
       [&] {
         editedAt = Hashed()->Generation();
         // A block far from the gun's stream.
         const std::string_view block[] = {"OO", "OO"};
         form.GetSimulation().PlacePattern(-100000, 100000, block);
         When([&] { return Hashed()->Generation() >= editedAt + 10000; },
              [this] { QTest::mouseClick(panel().ButtonStop, Qt::LeftButton); });
       });
  Key(Qt::Key_J);
  ASSERT_GT(editedAt, 0u);
  // Back on the plane with the tail, at the generation the run stopped on.
  EXPECT_EQ(form.Hyper().Hashed(), nullptr);
  Universe& plane = form.GetUniverse();
  EXPECT_TRUE(plane.HasTail());
  EXPECT_EQ(plane.TailLength(), tail);
  const std::uint64_t generation = plane.Generation();
  EXPECT_GE(generation, editedAt + 10000);
  EXPECT_EQ(plane.Cell(-100000, 100000), plane.AliveValue());
  EXPECT_EQ(form.Hyper().Caption(), "");
  // The same generation run from the start on the hashed plane alone, with the block.
  hashlife::HashedPlane expected(NeighbourhoodTable::Of(kConwayRule));
  ASSERT_TRUE(expected.LoadRows(kGosperGun, 0, 0));
  ASSERT_TRUE(expected.SetCell(-100000, 100000, true) && expected.SetCell(-99999, 100000, true) &&
              expected.SetCell(-100000, 100001, true) && expected.SetCell(-99999, 100001, true));
  ASSERT_TRUE(expected.Step(generation).ok());
  EXPECT_EQ(plane.Population(), expected.Population());
  // Fading cells behind the gliders: the generations before were stepped with the tail.
  std::uint64_t fading = 0;
  plane.ForEachCellIn(plane.OccupiedBox(), [&](std::int64_t, std::int64_t, std::int32_t value) {
    fading += value > 0 && value < plane.AliveValue();
  });
  EXPECT_GT(fading, plane.Population() / 2);
  EXPECT_EQ(panel().EditIterations->text(), QString::number(generation));
}

TEST_F(HyperSpeedTest, GoToGenerationJumpsFarOnThePlane) {
  PlaceGunOnPlane();
  MenuItem("GoToGeneration1")->trigger();
  auto* dialog = form.findChild<GoToDialog*>("GoToDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  dialog->EditGeneration->setText("1000000000");
  QTest::keyClick(dialog->EditGeneration, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([this] { return Hashed() != nullptr && Hashed()->Generation() == 1000000000u; }, 30000));
  // As bgolly counts it; too many cells for the tail, so the hashed plane stays.
  EXPECT_EQ(Hashed()->Population(), 166666713u);
  EXPECT_EQ(panel().EditIterations->text(), "1,000,000,000");
  EXPECT_EQ(panel().EditPop->text(), "166,666,713");
  EXPECT_NE(form.Hyper().Caption().indexOf("Live cells only"), -1);
  // Beyond what the world's counter holds, and back, which Step Back cannot.
  MenuItem("GoToGeneration1")->trigger();
  dialog->EditGeneration->setText("+3000000000");
  QTest::keyClick(dialog->EditGeneration, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([this] { return Hashed()->Generation() == 4000000000u; }, 30000));
  EXPECT_EQ(panel().EditIterations->text(), "4,000,000,000");
}

}  // namespace
}  // namespace life
