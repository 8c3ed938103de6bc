// The selection on the unbounded plane in the real window: a Shift drag
// selects a box of cells (far out too) and the screen outlines it; Select
// All takes the pattern's box; Clear, Clear Outside, Fill at Random and the
// turning keys edit it, each one step for Undo; Copy puts its cells on the
// clipboard as RLE with their place; Place Selection makes it the pattern
// a click places; a box too large to fill is refused with the reason.

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <utility>

#include "engine/patterns/Creatures.h"
#include "tests/ui/ShownWindow.h"
#include "ui/view/PlanePanel.h"

namespace life {
namespace {

using Cells = std::set<std::pair<std::int64_t, std::int64_t>>;
constexpr std::int64_t kFar = std::int64_t{1} << 40;

class PlaneSelectionTest : public ShownPlane {
 protected:
  void SetUp() override {
    ShownPlane::SetUp();
    // Two blocks of cells far out, side by side, and the view on them.
    const std::string_view rows[] = {"OO.OO", "OO.OO"};
    form.GetSimulation().PlacePattern(kFar, -kFar, rows);
    MenuItem("FitWorld1")->trigger();
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
  }
  PlanePanel& Panel() { return *form.findChild<PlanePanel*>("PlanePanel1"); }
  QPoint At(std::int64_t x, std::int64_t y) {
    const PlaneViewport& view = Panel().View();
    const int side = view.CurrentZoom().cellPixels;
    const QPointF device(static_cast<double>(view.Across().PixelOf(x)) + side / 2.0,
                         static_cast<double>(view.Down().PixelOf(y)) + side / 2.0);
    return (device / Panel().devicePixelRatioF()).toPoint();
  }
  void ShiftDrag(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    QTest::mousePress(&Panel(), Qt::LeftButton, Qt::ShiftModifier, At(x0, y0));
    QTest::mouseMove(&Panel(), At(x1, y1));
    QTest::mouseRelease(&Panel(), Qt::LeftButton, Qt::ShiftModifier, At(x1, y1));
  }
  Cells Live() {
    Cells live;
    const Universe& plane = form.GetUniverse();
    plane.ForEachCellIn(plane.OccupiedBox(), [&](std::int64_t x, std::int64_t y, std::int32_t value) {
      if (value == plane.AliveValue()) live.insert({x - kFar, y + kFar});
    });
    return live;
  }
  void Undo() { QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier); }
  const Cells kBoth{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {3, 0}, {4, 0}, {3, 1}, {4, 1}};
};

TEST_F(PlaneSelectionTest, AShiftDragSelectsABoxAndTheScreenOutlinesIt) {
  ShiftDrag(kFar + 3, -kFar + 1, kFar - 1, -kFar - 1);
  EXPECT_EQ(form.GetUniverse().Population(), 8u);  // selecting placed nothing
  ASSERT_TRUE(MenuItem("ClearSelection1")->isEnabled());
  EXPECT_EQ(MenuItem("CopyWorldAsRLE1")->text(), "Copy Selection as RLE");
  // The outline's dashes run down the left edge of the box's first column,
  // and nowhere over the cells inside.
  const QImage shot = Panel().grab().toImage();
  const int side = Panel().View().CurrentZoom().cellPixels;
  const auto yellowAt = [&](QPoint cell, int fromLeft) {
    int yellow = 0;
    for (int dy = -side / 2; dy < side / 2; ++dy) yellow += shot.pixel(cell + QPoint(fromLeft, dy)) == qRgb(255, 220, 0);
    return yellow;
  };
  EXPECT_GT(yellowAt(At(kFar - 1, -kFar), 1 - side / 2), 0);
  EXPECT_EQ(yellowAt(At(kFar, -kFar), 0), 0);
  // Esc lets go of it.
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(MenuItem("ClearSelection1")->isEnabled());
  EXPECT_TRUE(form.isVisible());
}

TEST_F(PlaneSelectionTest, EditsOfTheSelectionAreEachOneUndoStep) {
  struct Case {
    const char* name;
    PlaneBox selected;
    std::function<void()> edit;
    Cells expected;
  };
  const PlaneBox aboutLeft{kFar - 1, -kFar - 1, kFar + 1, -kFar + 1};
  const std::vector<Case> cases{
      {"clear", aboutLeft, [this] { MenuItem("ClearSelection1")->trigger(); }, {{3, 0}, {4, 0}, {3, 1}, {4, 1}}},
      {"clear outside", aboutLeft, [this] { MenuItem("ClearOutside1")->trigger(); }, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {"fill", aboutLeft, [this] { form.FillSelection(100); },
       {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {3, 0}, {4, 0}, {3, 1}, {4, 1}}},
      // A quarter turn of the 3 x 2 box over the left block's lower half: that half stands upright.
      {"turn", {kFar, -kFar + 1, kFar + 2, -kFar + 2}, [this] { QTest::keyClick(&form, Qt::Key_Greater); },
       {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {3, 0}, {4, 0}, {3, 1}, {4, 1}}},
  };
  for (const Case& c : cases) {
    ShiftDrag(c.selected.left, c.selected.top, c.selected.right, c.selected.bottom);
    c.edit();
    EXPECT_EQ(Live(), c.expected) << c.name;
    Undo();
    EXPECT_EQ(Live(), kBoth) << c.name;
  }
}

TEST_F(PlaneSelectionTest, CopyGivesTheSelectionsCellsWithTheirPlace) {
  MenuItem("CopyWorldAsRLE1")->trigger();
  const QString whole = QApplication::clipboard()->text();
  EXPECT_TRUE(whole.contains(QString("#CXRLE Pos=%1,%2").arg(kFar).arg(-kFar))) << whole.toStdString();
  EXPECT_TRUE(whole.contains("x = 5, y = 2")) << whole.toStdString();
  ShiftDrag(kFar + 3, -kFar, kFar + 9, -kFar + 5);
  MenuItem("CopyWorldAsRLE1")->trigger();
  const QString part = QApplication::clipboard()->text();
  EXPECT_TRUE(part.contains(QString("#CXRLE Pos=%1,%2").arg(kFar + 3).arg(-kFar))) << part.toStdString();
  EXPECT_TRUE(part.contains("x = 2, y = 2")) << part.toStdString();
  // Cut takes them away as well, in one step.
  MenuItem("CutSelection1")->trigger();
  EXPECT_EQ(Live(), (Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  EXPECT_EQ(QApplication::clipboard()->text(), part);
}

TEST_F(PlaneSelectionTest, SelectAllTakesThePatternsBoxAndPlaceSelectionMakesItTheEntryPlaced) {
  MenuItem("SelectAll1")->trigger();
  MenuItem("PlaceSelection1")->trigger();
  EXPECT_EQ(panel().ComboBoxCreature->currentText(), "Selection 5 x 2");
  EXPECT_FALSE(MenuItem("ClearSelection1")->isEnabled());
  QTest::mouseClick(&Panel(), Qt::LeftButton, {}, At(kFar, -kFar + 4));
  EXPECT_EQ(form.GetUniverse().Population(), 16u);
  EXPECT_EQ(form.GetUniverse().Cell(kFar + 4, -kFar + 5), form.GetUniverse().AliveValue());
}

TEST_F(PlaneSelectionTest, ABoxTooLargeToFillIsRefusedWithTheReason) {
  MenuItem("ZoomOut1")->trigger();
  for (int i = 0; i < 30; ++i) QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
  const PlaneBox shown = Panel().View().Shown();
  ShiftDrag(shown.left + 1, shown.top + 1, shown.right - 1, shown.bottom - 1);
  form.FillSelection(50);
  auto* problem = form.findChild<QMessageBox*>("FileProblem");
  ASSERT_NE(problem, nullptr);
  EXPECT_TRUE(problem->text().contains("too many")) << problem->text().toStdString();
  EXPECT_EQ(Live(), kBoth);
}

}  // namespace
}  // namespace life
