// Looking at what the unbounded plane does from the real window: Identify
// says what the plane's cells do wherever they are, without touching them;
// Go to Generation lands where single steps land, forwards and back within
// Step Back's reach; the population graph counts the plane's population and
// shows over the plane's panel.

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "control/ShownUniverse.h"
#include "engine/universe/UniverseCopy.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/dialogs/GoToGeneration.h"
#include "ui/dialogs/IdentifyDialog.h"
#include "ui/view/PlanePanel.h"
#include "ui/view/PopulationGraph.h"

namespace life {
namespace {

const std::string_view kRPentomino[] = {".OO", "OO.", ".O."};
const std::string_view kGlider[] = {".O.", "..O", "OOO"};
const std::string_view kBlinker[] = {"OOO"};
constexpr std::int64_t kFar = std::int64_t{1} << 40;

// Where a universe's cells are and what they hold.
using Cells = std::map<std::pair<std::int64_t, std::int64_t>, std::int32_t>;
Cells CellsOf(const Universe& universe) {
  Cells cells;
  universe.ForEachCellIn(universe.OccupiedBox(),
                         [&](std::int64_t x, std::int64_t y, std::int32_t value) { cells[{x, y}] = value; });
  return cells;
}

class PlaneInsightTest : public ShownPlane {
 protected:
  Universe& Plane() { return form.GetUniverse(); }
  void Place(std::int64_t x, std::int64_t y, std::span<const std::string_view> rows) {
    form.GetSimulation().PlacePattern(x, y, rows);
  }
  // A copy of the plane as it stands, to run beside it.
  ShownUniverse Copy() {
    ShownUniverse copy = MakeTailedPlane(Plane().CurrentRule(), Plane().TailLength());
    CopyCells(Plane(), *copy.universe);
    return copy;
  }

  // Go to Generation with `text` typed into its dialog, Enter pressed.
  void GoTo(const QString& text) {
    MenuItem("GoToGeneration1")->trigger();
    auto* dialog = form.findChild<GoToDialog*>("GoToDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    dialog->EditGeneration->selectAll();
    QTest::keyClicks(dialog->EditGeneration, text);
    QTest::keyClick(dialog->EditGeneration, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.findChild<GoToGeneration*>()->Jumping(); }, 60000));
  }
  QString ProblemShown() {
    QMessageBox* box = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (box = form.findChild<QMessageBox*>("FileProblem")) != nullptr; }, 10000));
    if (box == nullptr) return {};
    const QString text = box->text();
    const QPointer<QMessageBox> open(box);
    Click(box->button(QMessageBox::Ok));
    EXPECT_TRUE(QTest::qWaitFor([&] { return open.isNull(); }, 10000));
    return text;
  }
  // The counters as the panel shows them.
  void ExpectCounters(std::uint64_t generation, std::uint64_t population) {
    EXPECT_EQ(panel().EditIterations->text(), QString::number(generation));
    EXPECT_EQ(panel().EditPop->text(), QString::number(population));
  }
};

// The same sentence for a pattern near the origin and 2^40 cells out, and
// the plane is as it was: its cells, generation and counters.
TEST_F(PlaneInsightTest, IdentifySaysWhatThePlanesCellsDoAndChangesNothing) {
  struct Case {
    std::span<const std::string_view> rows;
    std::int64_t x, y;
    const char* says;
  };
  const std::vector<Case> cases = {
      {kRPentomino, -kFar, kFar, "Settles at generation 1103 into 116 cells: 8 blocks, 6 gliders"},
      {kGlider, 17, -3, "speed c/4, diagonal. It is a glider."},
      {kBlinker, kFar, -kFar, "It is a blinker."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    MenuItem("Dead1")->trigger();
    Place(c.x, c.y, c.rows);
    const Cells before = CellsOf(Plane());
    // Ctrl+I the first time; later the menu entry, as the offscreen platform
    // does not give the keys back to the window when a dialog closes.
    if (form.findChild<IdentifyDialog*>() == nullptr) {
      QTest::keyClick(&form, Qt::Key_I, Qt::ControlModifier);
    } else {
      MenuItem("Identify1")->trigger();
    }
    auto* dialog = form.findChild<IdentifyDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    Click(dialog->ButtonIdentify);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->Working(); }, 60000));
    EXPECT_EQ(dialog->LabelSubject->text(), "The whole plane:");
    EXPECT_TRUE(dialog->LabelResult->text().contains(c.says)) << dialog->LabelResult->text().toStdString();
    EXPECT_EQ(CellsOf(Plane()), before);
    EXPECT_EQ(Plane().Generation(), 0u);
    ExpectCounters(0, before.size());
    dialog->close();
  }
}

// With a box selected, Identify looks at its live cells alone: the blinker,
// not the glider beside it.
TEST_F(PlaneInsightTest, IdentifyLooksAtTheSelectionAloneWhenThereIsOne) {
  Place(kFar, kFar, kBlinker);
  Place(kFar + 8, kFar - 2, kGlider);
  MenuItem("FitWorld1")->trigger();
  auto* panel = form.findChild<PlanePanel*>("PlanePanel1");
  ASSERT_NE(panel, nullptr);
  const PlaneViewport& view = panel->View();
  const auto at = [&](std::int64_t x, std::int64_t y) {
    const int side = view.CurrentZoom().cellPixels;
    return (QPointF(static_cast<double>(view.Across().PixelOf(x)) + side / 2.0,
                    static_cast<double>(view.Down().PixelOf(y)) + side / 2.0) /
            panel->devicePixelRatioF())
        .toPoint();
  };
  QTest::mousePress(panel, Qt::LeftButton, Qt::ShiftModifier, at(kFar - 1, kFar - 1));
  QTest::mouseMove(panel, at(kFar + 3, kFar + 1));
  QTest::mouseRelease(panel, Qt::LeftButton, Qt::ShiftModifier, at(kFar + 3, kFar + 1));
  MenuItem("Identify1")->trigger();
  auto* dialog = form.findChild<IdentifyDialog*>();
  ASSERT_NE(dialog, nullptr);
  Click(dialog->ButtonIdentify);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->Working(); }, 60000));
  EXPECT_EQ(dialog->LabelSubject->text(), "The selection, 5 x 3 cells, on its own:");
  EXPECT_TRUE(dialog->LabelResult->text().contains("It is a blinker.")) << dialog->LabelResult->text().toStdString();
}

TEST_F(PlaneInsightTest, IdentifyRefusesCellsSpreadBeyondWhatItLooksAtAndSaysSo) {
  Plane().SetCell(-kFar, 0, Plane().AliveValue());
  Plane().SetCell(kFar, 0, Plane().AliveValue());
  Plane().CellsChanged();
  MenuItem("Identify1")->trigger();
  auto* dialog = form.findChild<IdentifyDialog*>();
  ASSERT_NE(dialog, nullptr);
  Click(dialog->ButtonIdentify);
  EXPECT_FALSE(dialog->Working());
  EXPECT_TRUE(dialog->LabelResult->text().contains("spread over 2199023255553 x 1 cells"))
      << dialog->LabelResult->text().toStdString();
}

// Forwards the plane reaches what as many single steps give; back, as far as
// Step Back reaches, what it was; further back, a word of how far that is.
TEST_F(PlaneInsightTest, GoToGenerationForwardsAndBackOnThePlane) {
  Place(kFar, kFar, kRPentomino);
  ShownUniverse copy = Copy();
  std::map<std::uint64_t, Cells> expected;
  for (std::uint64_t generation = 1; generation <= 1200; ++generation) {
    copy.universe->Step(1);
    if (generation == 150 || generation == 200 || generation == 1103 || generation == 1200) {
      expected[generation] = CellsOf(*copy.universe);
    }
  }
  GoTo("200");
  EXPECT_EQ(Plane().Generation(), 200u);
  EXPECT_EQ(CellsOf(Plane()), expected[200]);
  ExpectCounters(200, Plane().Population());
  GoTo("-50");
  EXPECT_EQ(Plane().Generation(), 150u);
  EXPECT_EQ(CellsOf(Plane()), expected[150]);
  ExpectCounters(150, Plane().Population());
  GoTo("1103");
  EXPECT_EQ(CellsOf(Plane()), expected[1103]);
  ExpectCounters(1103, 116);
  GoTo("+97");
  EXPECT_EQ(CellsOf(Plane()), expected[1200]);
  ExpectCounters(1200, 116);

  const int reach = form.GetSimulation().GetHistory().StepBackDepth();
  ASSERT_GT(reach, 0);
  ASSERT_LT(reach, 1200);
  GoTo("0");
  EXPECT_EQ(ProblemShown(), QString("Step Back reaches back to generation %1 only (%2 generations).")
                                .arg(1200 - reach)
                                .arg(reach));
  EXPECT_EQ(Plane().Generation(), 1200u);
}

// P shows the graph over the plane; what it records is the plane's
// population, generation by generation, and its line reaches the screen.
TEST_F(PlaneInsightTest, ThePopulationGraphCountsThePlanesPopulation) {
  Place(-kFar, 0, kRPentomino);
  ShownUniverse copy = Copy();
  QTest::keyClick(&form, Qt::Key_P);
  auto* graph = form.findChild<QWidget*>("PopulationGraph");
  ASSERT_NE(graph, nullptr);
  ASSERT_TRUE(graph->isVisible());
  for (int i = 0; i < 300; ++i) MenuItem("Step1")->trigger();
  const PopulationRecord& record = form.GetSimulation().Record();
  ASSERT_GE(record.Size(), 300);
  for (int generation = 1; generation <= 300; ++generation) {
    copy.universe->Step(1);
    const GenerationCounts& counts = record.At(record.Size() - 301 + generation);
    ASSERT_EQ(counts.generation, generation);
    ASSERT_EQ(counts.population, static_cast<int>(copy.universe->Population())) << generation;
    ASSERT_NE(counts.births, GenerationCounts::kNotCounted);
  }
  // The graph's own colours are on screen, over the plane's panel.
  const QImage screen = ScreenOfWindow(form);
  const double ratio = form.devicePixelRatioF();
  const QRectF area = graph->geometry().toRectF();
  const QImage shown = screen.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
  int line = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) line += (shown.pixel(x, y) | 0xff000000u) == (PopulationGraph::kPopulationColour | 0xff000000u);
  }
  EXPECT_GT(line, 100);
}

}  // namespace
}  // namespace life
