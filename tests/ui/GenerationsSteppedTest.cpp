// A Generations rule on the unbounded plane, where hyper speed cannot keep
// its dying states: Hyper Speed says so and leaves the plane as it was, and
// Go to Generation says it steps and gets there a generation at a time, a
// Brian's Brain ship flying all the way; under Conway's rule the same jump
// still goes at hyper speed without the note.

#include <QTest>
#include <gtest/gtest.h>

#include "engine/rules/Rule.h"
#include "tests/ui/ShownWindow.h"
#include "ui/commands/HyperSpeed.h"
#include "ui/dialogs/GoToGeneration.h"

namespace life {
namespace {

class GenerationsSteppedTest : public ShownPlane {
 protected:
  // Brian's Brain's three cells that become its c/1 ship.
  void PlaceShip() {
    form.ChangeRule(ReadRule("/2/3").rule);
    const std::string_view rows[] = {"O.O", "O"};
    form.GetSimulation().PlacePattern(0, 0, rows);
  }
  GoToDialog* AskToGo(const QString& text) {
    MenuItem("GoToGeneration1")->trigger();
    auto* dialog = form.findChild<GoToDialog*>("GoToDialog");
    if (dialog == nullptr || !dialog->isVisible()) return nullptr;
    dialog->EditGeneration->selectAll();
    QTest::keyClicks(dialog->EditGeneration, text);
    return dialog;
  }
  void WaitForArrival() {
    auto& jump = *form.findChild<GoToGeneration*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !jump.Jumping(); }, 60000));
  }
};

TEST_F(GenerationsSteppedTest, HyperSpeedSaysItCannotKeepTheDyingStates) {
  PlaceShip();
  const std::uint64_t population = form.GetUniverse().Population();
  MenuItem("HyperSpeed1")->trigger();
  EXPECT_FALSE(form.Hyper().Shown());
  const QString caption = form.Hyper().Caption();
  EXPECT_NE(caption.indexOf("/2/3"), -1) << caption.toStdString();
  EXPECT_NE(caption.indexOf("dying states"), -1) << caption.toStdString();
  EXPECT_NE(caption.indexOf("a generation at a time"), -1) << caption.toStdString();
  EXPECT_EQ(form.GetUniverse().Population(), population);
  EXPECT_EQ(form.GetUniverse().Generation(), 0u);
}

TEST_F(GenerationsSteppedTest, GoToGenerationStepsThereAndSaysSo) {
  PlaceShip();
  for (int i = 0; i < 20; ++i) MenuItem("Step1")->trigger();
  const PlaneBox before = form.GetUniverse().OccupiedBox();
  const std::uint64_t population = form.GetUniverse().Population();
  GoToDialog* dialog = AskToGo("+5000");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->LabelNote->isVisible());
  EXPECT_NE(dialog->LabelNote->text().indexOf("a generation at a time"), -1) << dialog->LabelNote->text().toStdString();
  QTest::keyClick(dialog->EditGeneration, Qt::Key_Return);
  WaitForArrival();
  EXPECT_FALSE(form.Hyper().Shown());
  EXPECT_EQ(form.GetUniverse().Generation(), 5020u);
  EXPECT_EQ(panel().EditIterations->text(), "5020");
  // The ship, dying cells and all, 5000 cells on.
  const PlaneBox after = form.GetUniverse().OccupiedBox();
  EXPECT_EQ(form.GetUniverse().Population(), population);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  EXPECT_EQ(std::abs(after.left - before.left) + std::abs(after.top - before.top), 5000);
}

TEST_F(GenerationsSteppedTest, UnderConwaysRuleTheJumpStillGoesAtHyperSpeed) {
  const std::string_view glider[] = {".O", "..O", "OOO"};
  form.GetSimulation().PlacePattern(0, 0, glider);
  GoToDialog* dialog = AskToGo("+100000");
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->LabelNote->isVisible());
  QTest::keyClick(dialog->EditGeneration, Qt::Key_Return);
  WaitForArrival();
  EXPECT_EQ(form.GetUniverse().Generation(), 100000u);
  EXPECT_EQ(form.GetUniverse().Population(), 5u);
}

}  // namespace
}  // namespace life
