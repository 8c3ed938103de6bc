// The rule dialog from the menu, and how its choice, the two radio buttons
// and the show's scenes show the rule in force on the panel.

#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

#include "control/AutoRun.h"
#include "engine/universe/RandomSource.h"
#include "engine/rules/Rule.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "tests/ui/WhenHolds.h"
#include "ui/dialogs/RuleDialog.h"

namespace life {
namespace {

class RuleDialogTest : public ShownWindow {
 protected:
  // Opens the dialog from the menu entry, as a user would.
  RuleDialog& OpenDialog() {
    MenuItem("Rule1")->trigger();
    auto* dialog = form.findChild<RuleDialog*>("RuleDialog");
    EXPECT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    return *dialog;
  }
  QPushButton* Ok(RuleDialog& dialog) { return dialog.Buttons->button(QDialogButtonBox::Ok); }
  QPushButton* Cancel(RuleDialog& dialog) { return dialog.Buttons->button(QDialogButtonBox::Cancel); }

  void Type(RuleDialog& dialog, const char* text) {
    dialog.EditRule->clear();
    QTest::keyClicks(dialog.EditRule, text);
  }

  // Clicks the list entry whose text starts with `name`.
  void ClickListEntry(RuleDialog& dialog, const QString& name) {
    QListWidget* list = dialog.ListRules;
    for (int row = 0; row < list->count(); ++row) {
      if (!list->item(row)->text().startsWith(name)) continue;
      list->scrollToItem(list->item(row));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
      return;
    }
    ADD_FAILURE() << "no list entry " << name.toStdString();
  }

  // The Rules group and the caption under it, as the screen shows them.
  QImage RulesOnScreen() {
    const QRect area = panel().RadioGroup1->geometry().united(panel().LabelRule->geometry());
    const qreal ratio = form.devicePixelRatioF();
    const QRectF onScreen(QPointF(area.topLeft() + panel().GroupBoxControls->pos()) * ratio, QSizeF(area.size()) * ratio);
    return ScreenOfWindow(form).copy(onScreen.toRect());
  }

  // One auto-run tick whose scene is (or is not) the HighLife one, stopped
  // from inside the scene's run.
  void TickAutoRun(bool highLifeScene) {
    form.GetSimulation().Random().Seed(SeedForScene(highLifeScene));
    bool ran = false;
    watchdog.Expect("ButtonStop");
    QObject scope;  // ends the wait if the tick ran nothing
    WhenHolds(&scope, [this] { return form.GetSimulation().Running(); }, [&] {
      ran = true;
      Click(panel().ButtonStop);
    });
    form.GetAutoRun().Tick();
    EXPECT_TRUE(ran);
    EXPECT_EQ(world().ConwayRules, !highLifeScene);
  }
  // A tick draws the tail length, then the scene.
  static std::uint32_t SeedForScene(bool highLifeScene) {
    for (std::uint32_t seed = 1;; ++seed) {
      RandomSource random;
      random.Seed(seed);
      random.RandomBelow(static_cast<int>(kAutoRunTailChoices.size()));
      if ((random.RandomBelow(kAutoRunSceneCount) == 7) == highLifeScene) return seed;
    }
  }

  void ExpectCaption(const char* shown) {
    QLabel* caption = panel().LabelRule;
    if (shown == nullptr) {
      EXPECT_FALSE(caption->isVisible());
      return;
    }
    EXPECT_TRUE(caption->isVisible());
    // A rule string breaks after its slash, a name at a space.
    EXPECT_EQ(caption->text().replace("/\n", "/").replace('\n', ' ').toStdString(), shown);
  }
};

TEST_F(RuleDialogTest, SwitchesToDayAndNightAndARadioButtonSwitchesBack) {
  RuleDialog& dialog = OpenDialog();
  EXPECT_EQ(dialog.EditRule->text(), "B3/S23");
  ClickListEntry(dialog, "Day & Night");
  EXPECT_EQ(dialog.EditRule->text(), "B3678/S34678");
  Click(Ok(dialog));
  EXPECT_FALSE(dialog.isVisible());

  EXPECT_EQ(RuleString(world().ConwayRules.rule), "B3678/S34678");
  EXPECT_FALSE(panel().RadioConway->isChecked());
  EXPECT_FALSE(panel().RadioHighLife->isChecked());
  // Known by name: the name shows, the rule string is the tooltip.
  ExpectCaption("Day & Night");
  EXPECT_EQ(panel().LabelRule->toolTip(), "B3678/S34678");

  Click(panel().RadioHighLife);
  EXPECT_EQ(world().ConwayRules.rule, kHighLifeRule);
  EXPECT_TRUE(panel().RadioHighLife->isChecked());
  ExpectCaption(nullptr);

  // The dialog opens on the rule now in force.
  EXPECT_EQ(OpenDialog().EditRule->text(), "B36/S23");
}

TEST_F(RuleDialogTest, TheTwoNamedRulesMoveTheRadioButtons) {
  struct Case {
    const char* typed;
    QRadioButton* ControlPanel::*checked;
  };
  const Case cases[] = {{"23/36", &ControlPanel::RadioHighLife},
                        {"B2/S", nullptr},
                        {"b3 / s23", &ControlPanel::RadioConway}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    RuleDialog& dialog = OpenDialog();
    Type(dialog, c.typed);
    Click(Ok(dialog));
    EXPECT_EQ(panel().RadioConway->isChecked(), c.checked == &ControlPanel::RadioConway);
    EXPECT_EQ(panel().RadioHighLife->isChecked(), c.checked == &ControlPanel::RadioHighLife);
    ExpectCaption(c.checked == nullptr ? "Seeds" : nullptr);
    EXPECT_EQ(world().ConwayRules, c.checked == &ControlPanel::RadioConway);
  }
}

TEST_F(RuleDialogTest, AnInvalidRuleKeepsOkDisabledAndSaysWhy) {
  RuleDialog& dialog = OpenDialog();
  Type(dialog, "B3/S29");
  EXPECT_FALSE(Ok(dialog)->isEnabled());
  EXPECT_TRUE(dialog.LabelProblem->isVisible());
  EXPECT_EQ(dialog.LabelProblem->text(), "'9' at position 6: expected a neighbour count from 0 to 8");
  QTest::keyClick(dialog.EditRule, Qt::Key_Return);  // Enter does not get past it either
  EXPECT_TRUE(dialog.isVisible());

  QTest::keyClick(dialog.EditRule, Qt::Key_Backspace);
  EXPECT_TRUE(Ok(dialog)->isEnabled());
  EXPECT_FALSE(dialog.LabelProblem->isVisible());
  QTest::keyClick(dialog.EditRule, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(RuleString(world().ConwayRules.rule), "B3/S2");
}

TEST_F(RuleDialogTest, CancelKeepsTheRule) {
  RuleDialog& dialog = OpenDialog();
  Type(dialog, "B2/S");
  Click(Cancel(dialog));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(world().ConwayRules.rule, kConwayRule);
  EXPECT_TRUE(panel().RadioConway->isChecked());
  ExpectCaption(nullptr);
}

// The list shows each family under its heading; a Generations rule chosen
// there sets the tail to its dying states, and the slider shows it and has
// no say until a two-state rule brings the tail chosen before back.
TEST_F(RuleDialogTest, ListsRulesByFamilyAndAGenerationsRuleTakesTheTail) {
  RuleDialog& dialog = OpenDialog();
  QStringList headings;
  for (int row = 0; row < dialog.ListRules->count(); ++row) {
    const QListWidgetItem* item = dialog.ListRules->item(row);
    if (item->flags() == Qt::NoItemFlags) headings << item->text();
  }
  EXPECT_EQ(headings, QStringList({"Life-like", "Isotropic", "Hexagonal", "Generations"}));
  const int tail = world().TailLength;
  ClickListEntry(dialog, "Star Wars");
  EXPECT_EQ(dialog.EditRule->text(), "345/2/4");
  Click(Ok(dialog));
  EXPECT_EQ(RuleString(world().ConwayRules.rule), "345/2/4");
  EXPECT_EQ(world().TailLength, 2);
  EXPECT_EQ(panel().TrackBarTail->value(), 2);
  QTest::keyClick(&form, Qt::Key_BracketRight);  // Longer Tail
  EXPECT_EQ(world().TailLength, 2);
  EXPECT_EQ(panel().TrackBarTail->value(), 2);

  OpenDialog();
  Type(dialog, "B2n3/S23-q");
  Click(Ok(dialog));
  EXPECT_EQ(world().TailLength, tail);
  EXPECT_EQ(panel().TrackBarTail->value(), tail);
}

// A family's heading reads as dark as the rules under it, not greyed out
// as a disabled entry would be.
TEST_F(RuleDialogTest, FamilyHeadingsAreDrawnInTheListsTextColour) {
  RuleDialog& dialog = OpenDialog();
  QListWidget& list = *dialog.ListRules;
  const QImage shown = list.viewport()->grab().toImage();
  const auto darkest = [&](const QListWidgetItem* item) {
    const QRect box = list.visualItemRect(item).intersected(shown.rect());
    int least = 255;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) least = std::min(least, qGray(shown.pixel(x, y)));
    }
    return least;
  };
  const QListWidgetItem* heading = list.item(0);
  ASSERT_EQ(heading->flags(), Qt::NoItemFlags);
  const int entry = darkest(list.item(1));
  EXPECT_LE(darkest(heading), entry + 40) << "entry's darkest grey " << entry;
}

// Reopened under a rule its list does not hold, the dialog marks no entry:
// the one chosen before is not shown as the rule in force.
TEST_F(RuleDialogTest, ReopenedUnderARuleNotInItsListMarksNoEntry) {
  RuleDialog& dialog = OpenDialog();
  QListWidget* list = dialog.ListRules;
  auto dayAndNightRow = [list] {
    QListWidgetItem* item = list->findItems("Day & Night", Qt::MatchStartsWith).value(0);
    return list->viewport()->grab(list->visualItemRect(item)).toImage();
  };
  const QImage unmarked = dayAndNightRow();
  ClickListEntry(dialog, "Day & Night");
  ASSERT_FALSE(dayAndNightRow() == unmarked) << "a marked entry looks the same as the others";
  Click(Ok(dialog));
  OpenDialog();
  Type(dialog, "B3/S2");
  Click(Ok(dialog));

  OpenDialog();
  EXPECT_EQ(dialog.EditRule->text(), "B3/S2");
  EXPECT_EQ(list->currentItem(), nullptr);
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_TRUE(dayAndNightRow() == unmarked) << "the entry chosen before is still marked";
  Click(Ok(dialog));
  EXPECT_EQ(RuleString(world().ConwayRules.rule), "B3/S2");
}

// The caption sits in the panel's free space: it covers no other control,
// however long the rule.
TEST_F(RuleDialogTest, TheCaptionFitsBetweenTheRulesGroupAndAutoRun) {
  const QRect before = panel().CheckBoxAutoRun->geometry();
  const struct {
    const char* typed;
    const char* shown;
  } rules[] = {{"B3678/S34678", "Day & Night"},
               {"B3/S012345678", "Life without Death"},
               {"B012345678/S012345678", "B012345678/S012345678"}};
  for (const auto& rule : rules) {
    SCOPED_TRACE(rule.typed);
    RuleDialog& dialog = OpenDialog();
    Type(dialog, rule.typed);
    Click(Ok(dialog));
    QLabel* caption = panel().LabelRule;
    ExpectCaption(rule.shown);
    EXPECT_EQ(caption->toolTip().toStdString(), rule.typed);
    const QRect needed = caption->fontMetrics().boundingRect(caption->rect(), caption->alignment(), caption->text());
    EXPECT_TRUE(caption->rect().contains(needed)) << "the text is cut off";
    EXPECT_TRUE(panel().GroupBoxControls->rect().contains(caption->geometry()));
    for (QWidget* other : panel().GroupBoxControls->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == caption || !other->isVisible()) continue;
      EXPECT_FALSE(other->geometry().intersects(caption->geometry())) << other->objectName().toStdString();
    }
  }
  EXPECT_EQ(panel().CheckBoxAutoRun->geometry(), before);
}

// The show picks each scene's rule itself and leaves the rule chooser and
// its caption showing the user's own choice, on the screen too.
TEST_F(RuleDialogTest, AnAutoRunSceneLeavesTheRuleChooserAsItWas) {
  MenuItem("HighLife1")->trigger();
  const QImage highLifeShown = RulesOnScreen();
  TickAutoRun(false);
  EXPECT_EQ(world().ConwayRules.rule, kConwayRule);
  EXPECT_TRUE(panel().RadioHighLife->isChecked());
  EXPECT_TRUE(RulesOnScreen() == highLifeShown) << "a Conway's scene after HighLife";

  RuleDialog& dialog = OpenDialog();
  Type(dialog, "B3678/S34678");
  Click(Ok(dialog));
  const QImage captionShown = RulesOnScreen();
  for (const bool highLifeScene : {false, true}) {
    SCOPED_TRACE(highLifeScene ? "HighLife scene" : "Conway's scene");
    TickAutoRun(highLifeScene);
    EXPECT_EQ(world().ConwayRules.rule, highLifeScene ? kHighLifeRule : kConwayRule);
    EXPECT_FALSE(panel().RadioConway->isChecked());
    EXPECT_FALSE(panel().RadioHighLife->isChecked());
    ExpectCaption("Day & Night");
    EXPECT_TRUE(RulesOnScreen() == captionShown) << "a scene after the dialog's rule";
  }
}

// Going back restores the rule with what the panel shows of it.
TEST_F(RuleDialogTest, UndoAndRedoTakeTheCaptionAlong) {
  RuleDialog& dialog = OpenDialog();
  Type(dialog, "B3678/S34678");
  Click(Ok(dialog));
  ExpectCaption("Day & Night");
  MenuItem("Undo1")->trigger();
  EXPECT_EQ(world().ConwayRules.rule, kConwayRule);
  EXPECT_TRUE(panel().RadioConway->isChecked());
  ExpectCaption(nullptr);
  MenuItem("Redo1")->trigger();
  EXPECT_FALSE(panel().RadioConway->isChecked());
  ExpectCaption("Day & Night");
}

// A wrap-around world's size after the rule: the field says what is wrong
// with one the world cannot be; a good one sizes the world, one Undo
// taking back the rule and the size together.
TEST_F(RuleDialogTest, ASizeAfterTheRuleSizesTheWorldInTheSameEdit) {
  const QSize before(world().Columns, world().Rows);
  RuleDialog& dialog = OpenDialog();
  for (const auto& [text, says] : std::vector<std::pair<const char*, const char*>>{
           {"/2/3:T0,50", "the bounded grid \":T0,50\" is not supported"},
           {"/2/3:T20000,50", "\":T20000,50\" is larger than 16384 x 16384"},
           {"/2/3:T50,", "expected \":T<width>,<height>\""},
           {"/2/3x:T50,40", "'x' at position 5: expected 'H', 'V' or the end of the rule"},
       }) {
    Type(dialog, text);
    EXPECT_FALSE(Ok(dialog)->isEnabled()) << text;
    EXPECT_NE(dialog.LabelProblem->text().toStdString().find(says), std::string::npos)
        << text << ": " << dialog.LabelProblem->text().toStdString();
  }
  Type(dialog, "/2/3:T120,90");
  ASSERT_TRUE(Ok(dialog)->isEnabled());
  Click(Ok(dialog));
  EXPECT_EQ(RuleString(world().ConwayRules.rule), "/2/3");
  EXPECT_EQ(QSize(world().Columns, world().Rows), QSize(120, 90));
  ExpectCaption("Brian's Brain");
  EXPECT_TRUE(ScreenShowsWorld(form));
  MenuItem("Undo1")->trigger();
  EXPECT_EQ(world().ConwayRules.rule, kConwayRule);
  EXPECT_EQ(QSize(world().Columns, world().Rows), before);
}

// Birth with no neighbours: from a dead world the run fills the world, then
// (without S8) every cell dies at once, over and over.
TEST_F(RuleDialogTest, ABirthOnNoNeighboursRuleRuns) {
  Click(panel().ButtonDead);
  RuleDialog& dialog = OpenDialog();
  Type(dialog, "B0/S");
  Click(Ok(dialog));
  const int cells = world().Columns * world().Rows;
  RunFor(5);
  const int live = world().CountLiveCells();
  EXPECT_TRUE(live == 0 || live == cells) << live;
  EXPECT_TRUE(ScreenShowsWorld(form)) << "after the run";
  Click(panel().ButtonStep);
  EXPECT_EQ(world().CountLiveCells(), cells - live);
  EXPECT_TRUE(ScreenShowsWorld(form)) << "after a step";
}

}  // namespace
}  // namespace life
