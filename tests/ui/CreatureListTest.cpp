// The creature list in the real window: each creature chosen in the list and
// placed with a left click stamps its drawing, cell for cell, into the world
// and onto the screen; typed text selects the first name that begins with it.

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/CreatureDrawings.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"

namespace life {
namespace {

using CreatureListTest = ShownWindow;

// Succeeds when the world holds exactly `drawing` with its top-left corner at
// (left, top) and nothing else alive.
::testing::AssertionResult WorldHoldsOnly(const World& world, const CreatureDrawing& drawing, int left, int top) {
  int differing = 0;
  std::ostringstream first;
  for (int x = 0; x < world.Columns; ++x) {
    for (int y = 0; y < world.Rows; ++y) {
      const int row = y - top;
      const int column = x - left;
      const bool inside = row >= 0 && row < static_cast<int>(drawing.rows.size()) && column >= 0 &&
                          column < static_cast<int>(drawing.rows[0].size());
      const bool drawn = inside && drawing.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == 'O';
      const std::int32_t expected = drawn ? world.AliveValue() : 0;
      if (world.CurrentWorld[x][y] == expected) continue;
      if (differing++ == 0) {
        first << "cell (" << x << ", " << y << ")";
        if (inside) first << " (drawing row " << row << ", column " << column << ")";
        first << " is " << world.CurrentWorld[x][y] << ", the drawing has " << (drawn ? "O" : ".");
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << drawing.name << ": " << first.str() << "; " << differing << " cells differ";
}

TEST_F(CreatureListTest, EachCreatureChosenInTheListIsStampedAsDrawn) {
  QComboBox* list = panel().ComboBoxCreature;
  for (const CreatureDrawing& drawing : CreatureDrawings()) {
    SCOPED_TRACE(std::string(drawing.name));
    // Chosen with the keyboard, one entry down at a time from where the list stands.
    while (list->currentIndex() < drawing.index) QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentText().toStdString(), drawing.name);
    Click(panel().ButtonDead);
    // Clear of the panel and of the grid's edges.
    const int left = world().Columns - 32;
    const int top = world().Rows - 30;
    ClickCell(left, top);
    EXPECT_TRUE(WorldHoldsOnly(world(), drawing, left, top));
    EXPECT_EQ(panel().EditPop->text().trimmed().toInt(), world().CountLiveCells()) << "EditPop";
    EXPECT_TRUE(ScreenShowsWorld(form));
  }
}

TEST_F(CreatureListTest, TypedTextSelectsTheFirstNameBeginningWithItIgnoringCase) {
  struct Case {
    const char* typed;
    int index;  // -1: no entry
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"ch", 5, "Chemist"},
      {"c", 5, "Chemist"},
      {"cr", 15, "Crossed Lines"},
      {"r", 4, "Rabbits"},
      {"r-", 6, "R-Pentomino"},
      {"se", 2, "SE Glider"},
      {"s", 1, "SW Glider"},
      {"h", 11, "High Life Replicator"},
      {"HORI", 13, "Horizontal Line"},
      {"1", 10, "187 Spacefiller"},
      {"pu", 9, "Pulsar Puffer Train"},
      {"nE g", 3, "NE Glider"},
      {"gl", -1, "gl"},
      {"line", -1, "line"},
      {"lider", -1, "lider"},
      {"zz", -1, "zz"},
  };
  QComboBox* list = panel().ComboBoxCreature;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\" into ComboBoxCreature");
    list->lineEdit()->selectAll();
    QTest::keyClick(list->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(list->lineEdit(), c.typed);
    EXPECT_EQ(list->currentIndex(), c.index);
    EXPECT_EQ(list->currentText().toStdString(), c.shown);
    EXPECT_EQ(form.CreatureIndex(), c.index) << "the index the window places";
  }
}

}  // namespace
}  // namespace life
