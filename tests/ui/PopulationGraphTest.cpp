// The population graph: its command (menu entry and key) shows and hides it
// on screen, in the corner away from the control panel; while shown it
// draws the population and the births and deaths of the generations run.

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/view/PopulationGraph.h"

namespace life {
namespace {

class PopulationGraphTest : public ShownWindow {
 protected:
  QWidget* Graph() { return form.findChild<QWidget*>("PopulationGraph"); }

  // The graph's rectangle of the screen, in device pixels.
  QImage GraphOnScreen() {
    const QImage screen = ScreenOfWindow(form);
    const double ratio = form.devicePixelRatioF();
    const QRectF area = Graph()->geometry().toRectF();
    return screen.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
  }

  // How many pixels of the graph's rectangle on screen have this colour.
  int PixelsOf(QRgb colour) {
    const QImage shown = GraphOnScreen();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) count += (shown.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u);
    }
    return count;
  }
  int Area() { return GraphOnScreen().width() * GraphOnScreen().height(); }
};

TEST_F(PopulationGraphTest, MenuEntryAndKeyShowAndHideItOnScreen) {
  QAction* command = MenuItem("PopulationGraph1");
  ASSERT_NE(command, nullptr);
  ASSERT_NE(Graph(), nullptr);
  // A dead world: what shows in the corner is the world's black until the graph comes.
  Click(panel().ButtonDead);
  EXPECT_LT(PixelsOf(PopulationGraph::kBackground), Area() / 10);

  command->trigger();
  EXPECT_TRUE(command->isChecked());
  QTRY_VERIFY_WITH_TIMEOUT(PixelsOf(PopulationGraph::kBackground) > Area() / 2, 10000);
  // Away from the panel, which sits at the top left.
  EXPECT_FALSE(Graph()->geometry().intersects(panel().GroupBoxControls->geometry()));

  QTest::keyClick(&form, Qt::Key_P);
  EXPECT_FALSE(command->isChecked());
  QTRY_VERIFY_WITH_TIMEOUT(PixelsOf(PopulationGraph::kBackground) < Area() / 10, 10000);

  QTest::keyClick(&form, Qt::Key_P);
  EXPECT_TRUE(command->isChecked());
  QTRY_VERIFY_WITH_TIMEOUT(PixelsOf(PopulationGraph::kBackground) > Area() / 2, 10000);
  command->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(PixelsOf(PopulationGraph::kBackground) < Area() / 10, 10000);
}

TEST_F(PopulationGraphTest, DrawsThePopulationBirthsAndDeathsOfARun) {
  Click(panel().ButtonDead);
  form.GetSimulation().PlacePattern(40, 40, std::vector<std::string_view>{".OO", "OO.", ".O."});
  MenuItem("PopulationGraph1")->trigger();
  RunFor(200);
  const PopulationRecord& record = form.GetSimulation().Record();
  ASSERT_GE(record.Size(), 200);
  EXPECT_NE(record.Newest().births, GenerationCounts::kNotCounted);
  // The run's last present brought the graph up to date: its lines are on screen.
  QTRY_VERIFY_WITH_TIMEOUT(PixelsOf(PopulationGraph::kPopulationColour) > 100, 10000);
  EXPECT_GT(PixelsOf(PopulationGraph::kBirthsColour), 20);
  EXPECT_GT(PixelsOf(PopulationGraph::kDeathsColour), 20);

  // Hidden, the pass no longer counts births and deaths.
  MenuItem("PopulationGraph1")->trigger();
  Click(panel().ButtonStep);
  EXPECT_EQ(form.GetSimulation().Record().Newest().births, GenerationCounts::kNotCounted);
}

}  // namespace
}  // namespace life
