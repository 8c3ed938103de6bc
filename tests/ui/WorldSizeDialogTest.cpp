// World Size... from the menu and its key, through the dialog's own widgets:
// typed sizes and presets applied by OK as one step for Undo, the view
// brought to what stays of the world, and the size told by the population
// box's tooltip.

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "engine/Creatures.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/dialogs/WorldSizeDialog.h"
#include "ui/window/MonitorSizing.h"

namespace life {
namespace {

class WorldSizeDialogTest : public ShownWindow {
 protected:
  WorldSizeDialog* Dialog() { return form.findChild<WorldSizeDialog*>("WorldSizeDialog"); }
  // From the menu entry, or by its key (W).
  WorldSizeDialog& Open(bool byKey = false) {
    if (byKey) {
      QTest::keyClick(&form, Qt::Key_W);
    } else {
      MenuItem("WorldSize1")->trigger();
    }
    WorldSizeDialog* dialog = Dialog();
    EXPECT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog && dialog->isVisible());
    return *dialog;
  }
  // Types over a field's whole text, as a user does after tabbing into it.
  void TypeInto(QSpinBox* field, const char* text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  QSize WorldSize() { return {world().Columns, world().Rows}; }
  QString SizeTip() { return panel().EditPop->toolTip(); }
};

TEST_F(WorldSizeDialogTest, TypedSizeAppliesWithEnterAsOneStepForUndo) {
  const QSize start = WorldSize();
  EXPECT_TRUE(SizeTip().contains(QString("%1 × %2").arg(start.width()).arg(start.height()))) << SizeTip().toStdString();
  Click(panel().ButtonDead);
  form.GetSimulation().Place(start.width() / 2, start.height() / 2, kSeGlider);
  const int population = world().CountLiveCells();

  WorldSizeDialog& dialog = Open(true);
  EXPECT_EQ(dialog.ChosenSize(), start) << "the fields open at the world's size";
  TypeInto(dialog.SpinColumns, "1500");
  TypeInto(dialog.SpinRows, "700");
  QTest::keyClick(dialog.SpinRows, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(WorldSize(), QSize(1500, 700));
  EXPECT_EQ(world().CountLiveCells(), population) << "the picture kept, in the middle";
  EXPECT_TRUE(SizeTip().contains("1500 × 700")) << SizeTip().toStdString();
  EXPECT_TRUE(ScreenShowsWorld(form));
  // The old picture, now in the middle, shows on the screen.
  const QPoint middle((1500 - start.width()) / 2 + start.width() / 2, (700 - start.height()) / 2 + start.height() / 2);
  EXPECT_FALSE(form.View().CellsOnScreen(middle.x(), middle.y(), 1, 1).empty());

  MenuItem("Undo1")->trigger();
  EXPECT_EQ(WorldSize(), start);
  EXPECT_EQ(world().CountLiveCells(), population);
  EXPECT_TRUE(SizeTip().contains(QString("%1 × %2").arg(start.width()).arg(start.height())));
}

TEST_F(WorldSizeDialogTest, PresetsFillTheFieldsAndOkAppliesThem) {
  WorldSizeDialog& dialog = Open();
  const QSize screen = WorldSize();
  ASSERT_EQ(dialog.Presets.size(), 6);
  struct Case {
    int preset;
    QSize size;
    QString caption;
  };
  for (const Case& c : {Case{4, QSize(2048, 2048), "2048²"}, Case{1, QSize(256, 256), "256²"},
                        Case{5, QSize(4096, 4096), "4096²"}, Case{0, screen, {}}}) {
    SCOPED_TRACE(dialog.Presets[c.preset]->text().toStdString());
    if (!c.caption.isEmpty()) {
      EXPECT_EQ(dialog.Presets[c.preset]->text(), c.caption);
    }
    if (!dialog.isVisible()) Open();
    Click(dialog.Presets[c.preset]);
    EXPECT_TRUE(dialog.isVisible()) << "a preset only fills the fields";
    EXPECT_EQ(dialog.ChosenSize(), c.size);
    Click(dialog.Buttons->button(QDialogButtonBox::Ok));
    EXPECT_EQ(WorldSize(), c.size);
    EXPECT_TRUE(SizeTip().contains(QString("%1 × %2").arg(c.size.width()).arg(c.size.height())));
    EXPECT_TRUE(ScreenShowsWorld(form));
  }
  // The screen's preset names the size the monitor gives at start.
  EXPECT_TRUE(dialog.Presets[0]->text().contains(QString("%1 × %2").arg(screen.width()).arg(screen.height())));

  // Cancel changes nothing.
  Open();
  Click(dialog.Presets[2]);
  Click(dialog.Buttons->button(QDialogButtonBox::Cancel));
  EXPECT_EQ(WorldSize(), screen);
}

}  // namespace
}  // namespace life
