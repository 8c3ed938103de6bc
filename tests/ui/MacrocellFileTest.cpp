// Macrocell files (.mc) by every route that opens or saves a pattern: Open
// as the current and the initial world, Open Pattern to Place, Paste, and
// both saves on the wrap-around world and on the plane. A malformed file is
// reported and changes nothing, as a bad RLE.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/patterns/Creatures.h"
#include "engine/hashlife/HashedPlane.h"
#include "files/Macrocell.h"
#include "files/SparsePattern.h"
#include "tests/ui/LayerCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/commands/HyperSpeed.h"

namespace life {
namespace {

using hashlife::Cell;

// A glider in the north-east quarter of a square of 16 about the origin:
// cells (1, -8), (2, -7), (0, -6), (1, -6), (2, -6).
const std::string kGliderMc = "[M2] (test)\n#R B3/S23\n.*$..*$***$\n4 0 1 0 0\n";
const std::vector<Cell> kGliderCells = {{1, -8}, {2, -7}, {0, -6}, {1, -6}, {2, -6}};
// Line 3 names line 2 of the squares, which does not come before it.
const std::string kBrokenMc = "[M2]\n*$\n4 1 2 0 0\n";

std::vector<Cell> Sorted(std::vector<Cell> cells) {
  std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  return cells;
}

class MacrocellFileTest : public ShownWindow {
 protected:
  void SetUp() override {
    ShownWindow::SetUp();
    ASSERT_TRUE(folder.isValid());
  }

  QString Write(const char* name, const std::string& text) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
  }
  std::string Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
  }
  // A file's cells as the plane reads them.
  std::vector<Cell> CellsIn(const QString& path) {
    const SparsePatternRead read = ReadSparsePattern(Read(path));
    EXPECT_TRUE(read.pattern) << read.problem;
    std::vector<Cell> cells;
    if (!read.pattern) return cells;
    for (const CellRun& run : read.pattern->Runs) {
      for (std::int64_t i = 0; i < run.length; ++i) cells.push_back({run.x + i, run.y});
    }
    return Sorted(cells);
  }
  // Saves through the real dialog with its macrocell type, typing `name` without .mc.
  void SaveAsMacrocell(QPushButton* button, const char* name) {
    Click(button);
    auto* save = form.findChild<QFileDialog*>("SaveDialog1");
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(save));
    save->selectNameFilter("Macrocell pattern (*.mc)");
    auto* edit = save->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, folder.filePath(name));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(save->isVisible());
  }
  void Key(Qt::Key key) { QTest::keyClick(&form, key); }
  QMessageBox* Problem() { return form.findChild<QMessageBox*>("FileProblem"); }
  std::string ProblemText() { return Problem() ? Problem()->text().toStdString() : std::string(); }
  // The live cells of a layer of the world, as (x, y).
  std::vector<Cell> LiveIn(const Layer& layer) {
    std::vector<Cell> cells;
    for (int y = 0; y < world().Rows; ++y) {
      for (int x = 0; x < world().Columns; ++x) {
        if (layer[x][y] == world().AliveValue()) cells.push_back({x, y});
      }
    }
    return cells;
  }
  // Cells moved so that the first lies at (0, 0): a shape wherever it was put.
  static std::vector<Cell> Shape(std::vector<Cell> cells) {
    cells = Sorted(cells);
    if (cells.empty()) return cells;
    std::int64_t left = cells[0].x, top = cells[0].y;
    for (const Cell& cell : cells) left = std::min(left, cell.x);
    for (Cell& cell : cells) cell = {cell.x - left, cell.y - top};
    return cells;
  }

  QTemporaryDir folder;
};

// As the current world a macrocell file opens on the plane, as other
// patterns do; as the initial world, into the wrap-around world's.
TEST_F(MacrocellFileTest, OpensAsTheCurrentAndTheInitialWorld) {
  const QString path = Write("glider.mc", kGliderMc);
  form.OpenCurrentWorld(path);
  ASSERT_EQ(Problem(), nullptr) << ProblemText();
  ASSERT_TRUE(form.OnPlane());
  std::vector<Cell> onPlane;
  form.GetUniverse().ForEachCellIn(form.GetUniverse().LiveBox(), [&](std::int64_t x, std::int64_t y, std::int32_t) {
    onPlane.push_back({x, y});
  });
  EXPECT_EQ(Shape(onPlane), Shape(kGliderCells));
  EXPECT_EQ(panel().EditPop->text(), "5");
  EXPECT_EQ(form.GetSimulation().Iterations(), 0);

  QTest::keyClick(&form, Qt::Key_U);
  ASSERT_FALSE(form.OnPlane());
  Click(panel().ButtonDead);
  form.OpenBeginningWorld(path);
  ASSERT_EQ(Problem(), nullptr) << ProblemText();
  EXPECT_TRUE(LiveIn(world().CurrentWorld).empty());
  Click(panel().ButtonRecallBeginningWorld);
  EXPECT_EQ(Shape(LiveIn(world().CurrentWorld)), Shape(kGliderCells));
}

TEST_F(MacrocellFileTest, PlacesFromAFileOrThePasteAndClicksStampIt) {
  Click(panel().ButtonDead);
  form.OpenPatternToPlace(Write("glider.mc", kGliderMc));
  ASSERT_EQ(Problem(), nullptr) << ProblemText();
  EXPECT_EQ(panel().ComboBoxCreature->currentText(), "glider");
  MenuItem("HideControls1")->trigger();  // the whole world on the screen
  ClickCell(60, 50);
  EXPECT_EQ(Shape(LiveIn(world().CurrentWorld)), Shape(kGliderCells));

  Click(panel().ButtonDead);
  QGuiApplication::clipboard()->setText(QString::fromStdString(kGliderMc));
  MenuItem("PastePattern1")->trigger();
  ASSERT_EQ(Problem(), nullptr) << ProblemText();
  ClickCell(60, 50);
  EXPECT_EQ(Shape(LiveIn(world().CurrentWorld)), Shape(kGliderCells));
}

TEST_F(MacrocellFileTest, AMalformedFileIsReportedAndChangesNothing) {
  Click(panel().ButtonDead);
  form.GetSimulation().Place(10, 10, kRPentomino);
  const std::vector<Cell> before = LiveIn(world().CurrentWorld);
  const QString path = Write("broken.mc", kBrokenMc);
  const struct {
    const char* route;
    std::function<void()> open;
  } routes[] = {
      {"open current", [&] { form.OpenCurrentWorld(path); }},
      {"open initial", [&] { form.OpenBeginningWorld(path); }},
      {"open to place", [&] { form.OpenPatternToPlace(path); }},
      {"paste",
       [&] {
         QGuiApplication::clipboard()->setText(QString::fromStdString(kBrokenMc));
         MenuItem("PastePattern1")->trigger();
       }},
  };
  const int creatures = panel().ComboBoxCreature->count();
  for (const auto& route : routes) {
    SCOPED_TRACE(route.route);
    route.open();
    ASSERT_NE(Problem(), nullptr);
    EXPECT_NE(ProblemText().find("line 3"), std::string::npos) << ProblemText();
    delete Problem();
    EXPECT_EQ(LiveIn(world().CurrentWorld), before);
    EXPECT_EQ(panel().ComboBoxCreature->count(), creatures);
  }
  Key(Qt::Key_U);
  ASSERT_TRUE(form.OnPlane());
  const std::uint64_t population = form.GetUniverse().Population();
  form.OpenCurrentWorld(path);
  ASSERT_NE(Problem(), nullptr);
  EXPECT_NE(ProblemText().find("line 3"), std::string::npos) << ProblemText();
  EXPECT_EQ(form.GetUniverse().Population(), population);
}

TEST_F(MacrocellFileTest, BothSavesWriteMacrocellOnTheWorldAndOnThePlane) {
  Click(panel().ButtonDead);
  form.GetSimulation().Place(60, 60, kRPentomino);
  Click(panel().ButtonStep);  // the pentomino becomes the initial world
  Click(panel().ButtonStep);
  SaveAsMacrocell(panel().ButtonSaveCurrentWorld, "now");
  ASSERT_EQ(Problem(), nullptr) << ProblemText();
  EXPECT_EQ(Read(folder.filePath("now.mc")).substr(0, 33), "[M2] (lifeviewer)\n#R B3/S23\n#G 2\n");
  EXPECT_EQ(CellsIn(folder.filePath("now.mc")), Sorted(LiveIn(world().CurrentWorld)));
  SaveAsMacrocell(panel().ButtonSaveBeginning, "start");
  EXPECT_EQ(CellsIn(folder.filePath("start.mc")), Sorted(LiveIn(world().BeginningWorld)));

  // On the plane the cells keep their places, far ones too. (The dialog
  // kept the keyboard: the command through its menu entry.)
  MenuItem("SwitchUniverse1")->trigger();
  ASSERT_TRUE(form.OnPlane());
  form.OpenCurrentWorld(Write("glider.mc", kGliderMc));
  ASSERT_EQ(Problem(), nullptr) << ProblemText();
  std::vector<Cell> onPlane;
  const Universe& cells = form.GetUniverse();
  cells.ForEachCellIn(cells.LiveBox(), [&](std::int64_t x, std::int64_t y, std::int32_t value) {
    if (value == cells.AliveValue()) onPlane.push_back({x, y});
  });
  EXPECT_EQ(Sorted(onPlane), Sorted(kGliderCells));
  const std::string_view one[] = {"O"};
  form.GetSimulation().PlacePattern(std::int64_t{1} << 40, -(std::int64_t{1} << 41), one);
  onPlane.push_back({std::int64_t{1} << 40, -(std::int64_t{1} << 41)});
  SaveAsMacrocell(panel().ButtonSaveCurrentWorld, "plane");
  ASSERT_EQ(Problem(), nullptr) << ProblemText();
  EXPECT_EQ(CellsIn(folder.filePath("plane.mc")), Sorted(onPlane));
}

// The gun's stream at generation 2^40: 183,251,938,004 live cells, more
// than any world or the plane with the tail holds, in a file of kilobytes.
std::string GunStreamMc() {
  hashlife::HashedPlane gun(NeighbourhoodTable::Of(kConwayRule));
  gun.LoadRows(std::vector<std::string>{"........................O...........", "......................O.O...........",
                                        "............OO......OO............OO", "...........O...O....OO............OO",
                                        "OO........O.....O...OO..............", "OO........O...O.OO....O.O...........",
                                        "..........O.....O.......O...........", "...........O...O....................",
                                        "............OO......................"},
               0, 0);
  gun.Step(std::uint64_t{1} << 40);
  return FormatMacrocell(gun.Quadtree(), "B3/S23", gun.Generation());
}

TEST_F(MacrocellFileTest, AHugeTreeOpensAtHyperSpeedFromTheWorldOrThePlane) {
  const std::string text = GunStreamMc();
  EXPECT_LT(text.size(), 100000u);
  const QString path = Write("stream.mc", text);
  TForm1 onWorld;
  onWorld.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&onWorld));
  MenuItem("SwitchUniverse1")->trigger();  // this window on the plane with the tail
  ASSERT_TRUE(form.OnPlane());
  ASSERT_EQ(form.Hyper().Hashed(), nullptr);
  for (TForm1* window : {&onWorld, &form}) {
    SCOPED_TRACE(window == &form ? "from the plane" : "from the world");
    window->OpenCurrentWorld(path);
    EXPECT_EQ(window->findChild<QMessageBox*>("FileProblem"), nullptr);
    ASSERT_TRUE(window->OnPlane());
    ASSERT_NE(window->Hyper().Hashed(), nullptr);
    EXPECT_EQ(window->GetUniverse().Population(), 183251938004u);
    EXPECT_EQ(window->GetUniverse().Generation(), 0u);
    EXPECT_EQ(window->Panel().EditPop->text(), "183,251,938,004");
  }
}

TEST_F(MacrocellFileTest, AHugeTreeRunsAndSavesAsItsTreeNotAsRle) {
  MenuItem("SwitchUniverse1")->trigger();
  form.OpenCurrentWorld(Write("stream.mc", GunStreamMc()));
  ASSERT_NE(form.Hyper().Hashed(), nullptr);
  Click(panel().ButtonStep);
  EXPECT_EQ(form.GetUniverse().Generation(), std::uint64_t{1} << form.Hyper().Exponent());
  form.SaveCurrentWorld(folder.filePath("again.mc"));
  ASSERT_EQ(Problem(), nullptr) << ProblemText();
  const MacrocellRead again = ReadMacrocell(Read(folder.filePath("again.mc")));
  ASSERT_TRUE(again.ok()) << again.problem;
  hashlife::HashedPlane reread(NeighbourhoodTable::Of(kConwayRule));
  ASSERT_EQ(reread.LoadQuadtree(again.lines), "");
  EXPECT_EQ(reread.Population(), form.GetUniverse().Population());
  EXPECT_EQ(again.generation, form.GetUniverse().Generation());
  // The initial cells: the file's tree.
  form.SaveBeginningWorld(folder.filePath("start.mc"));
  const MacrocellRead start = ReadMacrocell(Read(folder.filePath("start.mc")));
  ASSERT_TRUE(start.ok()) << start.problem;
  EXPECT_EQ(start.generation, 0u);
  form.SaveCurrentWorld(folder.filePath("again.rle"));
  ASSERT_NE(Problem(), nullptr);
  EXPECT_NE(ProblemText().find(".mc"), std::string::npos) << ProblemText();
  EXPECT_FALSE(QFile::exists(folder.filePath("again.rle")));
}

}  // namespace
}  // namespace life
