// Patterns with more than two states in the window, by every route: a
// Generations pattern opened, pasted and placed, copied and saved with its
// dying cells; MCell files, plain and gzip-compressed, or malformed;
// LifeHistory opening as Life with its history as the tail's faded end and
// saved back; world files keeping a Generations world's states. Checked on
// the world, the screen, the clipboard and the files written.

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "display/CellColours.h"
#include "engine/rules/Rule.h"
#include "tests/files/GzipText.h"
#include "tests/ui/LayerCells.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/view/PlanePanel.h"

namespace life {
namespace {

using Values = std::vector<std::vector<std::int32_t>>;  // rows of cells, top first

class StatePatternFilesTest : public ShownWindow {
 protected:
  void SetUp() override {
    ShownWindow::SetUp();
    ASSERT_TRUE(folder.isValid());
  }

  QString Write(const char* name, const std::string& text) {
    const QString path = folder.filePath(QString::fromUtf8(name));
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
  void Paste(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    MenuItem("PastePattern1")->trigger();
  }
  std::string Copied() {
    MenuItem("CopyWorldAsRLE1")->trigger();
    return QGuiApplication::clipboard()->text().toStdString();
  }
  QMessageBox* Problem() { return form.findChild<QMessageBox*>("FileProblem"); }
  std::string ProblemText() { return Problem() ? Problem()->text().toStdString() : std::string(); }

  // The values of the width x height cells from (x, y).
  Values ValuesAt(const Layer& layer, int x, int y, int width, int height) {
    Values values(static_cast<std::size_t>(height));
    for (int j = 0; j < height; ++j) {
      for (int i = 0; i < width; ++i) values[j].push_back(layer[x + i][y + j]);
    }
    return values;
  }
  // Where an opened pattern of this size lands: centred.
  Values Centred(const Layer& layer, int width, int height) {
    return ValuesAt(layer, (world().Columns - width) / 2, (world().Rows - height) / 2, width, height);
  }

  QTemporaryDir folder;
};

// Brian's Brain: live 2, dying 1.
const std::string kBrain = "#N Brain cells\nx = 4, y = 2, rule = /2/3\n2A2B$B2.A!\n";
const Values kBrainValues = {{2, 2, 1, 1}, {1, 0, 0, 2}};
// The generation after kBrain: the live cells dying, the dying ones dead, births beside them but not on them.
const std::string kBrainNext = "x = 4, y = 3, rule = /2/3\n2A$2B$.2AB!\n";

std::string Body(const std::string& rle) { return rle.substr(std::min(rle.find("x = "), rle.size())); }

// Opened, the pattern shows its dying cells and steps on from them; copied
// and saved, it keeps them; pasted back and placed by a click, it puts them
// back and steps on from them the same way.
TEST_F(StatePatternFilesTest, AGenerationsPatternKeepsItsStatesByEveryRoute) {
  form.OpenCurrentWorld(Write("brain.rle", kBrain), FileCommands::OpenOn::WrapAround);
  ASSERT_EQ(Problem(), nullptr) << ProblemText();
  EXPECT_EQ(RuleString(world().ConwayRules.rule), "/2/3");
  EXPECT_EQ(Centred(world().CurrentWorld, 4, 2), kBrainValues);
  EXPECT_EQ(world().Population, 3);
  EXPECT_TRUE(ScreenShowsWorld(form));

  EXPECT_EQ(Copied(), "#N Life Viewer world\n#C Generation 0\nx = 4, y = 2, rule = /2/3\n2A2B$B2.A!\n");
  form.SaveCurrentWorld(folder.filePath("saved.rle"));
  EXPECT_EQ(Read(folder.filePath("saved.rle")), "#N saved\n#C Generation 0\nx = 4, y = 2, rule = /2/3\n2A2B$B2.A!\n");
  Click(panel().ButtonStep);
  EXPECT_EQ(Body(Copied()), kBrainNext);
  EXPECT_TRUE(ScreenShowsWorld(form));

  Click(panel().ButtonDead);
  Paste(kBrain);
  ClickCell(60, 50);
  EXPECT_EQ(ValuesAt(world().CurrentWorld, 60, 50, 4, 2), kBrainValues);
  EXPECT_TRUE(ScreenShowsWorld(form));
  Click(panel().ButtonStep);
  EXPECT_EQ(Body(Copied()), kBrainNext);

  // The saved file opens as it was written.
  form.OpenCurrentWorld(folder.filePath("saved.rle"), FileCommands::OpenOn::WrapAround);
  EXPECT_EQ(Centred(world().CurrentWorld, 4, 2), kBrainValues);
  EXPECT_EQ(Problem(), nullptr) << ProblemText();
}

// Opened as the file names it, on the plane, the pattern's dying cells sit
// where the file puts them, shown in their colours; copied and saved they
// keep their states and places, and a pattern pasted there places them too.
TEST_F(StatePatternFilesTest, OnThePlaneAGenerationsPatternKeepsItsStates) {
  form.OpenCurrentWorld(Write("brain.rle", kBrain));
  ASSERT_EQ(Problem(), nullptr) << ProblemText();
  ASSERT_TRUE(form.OnPlane());
  const Universe& plane = form.GetUniverse();
  EXPECT_EQ(RuleString(plane.CurrentRule()), "/2/3");
  Values values(2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) values[y].push_back(plane.Cell(x, y));
  }
  EXPECT_EQ(values, kBrainValues);
  auto* panel = form.findChild<PlanePanel*>("PlanePanel1");
  ASSERT_NE(panel, nullptr);
  const QImage screen = panel->grab().toImage();
  const PlaneViewport& view = panel->View();
  const auto shown = [&](std::int64_t x, std::int64_t y) {
    const int side = view.CurrentZoom().cellPixels;
    const QPointF device(static_cast<double>(view.Across().PixelOf(x)) + side / 2.0,
                         static_cast<double>(view.Down().PixelOf(y)) + side / 2.0);
    return screen.pixel((device / panel->devicePixelRatioF()).toPoint()) & 0xFFFFFFu;
  };
  EXPECT_EQ(shown(0, 0), ToImagePixel(CellColour(2, 1, true)) & 0xFFFFFFu);
  EXPECT_EQ(shown(2, 0), ToImagePixel(CellColour(1, 1, true)) & 0xFFFFFFu) << "a dying cell in its own colour";
  EXPECT_EQ(shown(1, 1), ToImagePixel(CellColour(0, 1, true)) & 0xFFFFFFu);

  EXPECT_EQ(Copied(), "#CXRLE Pos=0,0\nx = 4, y = 2, rule = /2/3\n2A2B$B2.A!\n");
  form.SaveCurrentWorld(folder.filePath("plane.rle"));
  EXPECT_EQ(Read(folder.filePath("plane.rle")), "#CXRLE Pos=0,0 Gen=0\nx = 4, y = 2, rule = /2/3\n2A2B$B2.A!\n");
  MenuItem("Step1")->trigger();
  EXPECT_EQ(Copied(), "#CXRLE Pos=0,-1 Gen=1\n" + kBrainNext);
}

// LifeHistory opened on the plane: its history is the tail's faded end
// there too, and saved back.
TEST_F(StatePatternFilesTest, OnThePlaneLifeHistoryIsSavedBack) {
  form.OpenCurrentWorld(Write("marked.rle", "x = 5, y = 1, rule = LifeHistory\nA2B.A!\n"));
  ASSERT_TRUE(form.OnPlane());
  const Universe& plane = form.GetUniverse();
  EXPECT_EQ(plane.CurrentRule(), kConwayRule);
  EXPECT_EQ(plane.Cell(1, 0), 1);
  EXPECT_EQ(plane.Cell(4, 0), plane.AliveValue());
  form.SaveCurrentWorld(folder.filePath("again.rle"));
  EXPECT_EQ(Read(folder.filePath("again.rle")), "#CXRLE Pos=0,0 Gen=0\nx = 5, y = 1, rule = LifeHistory\nA2B.A!\n");
  EXPECT_EQ(Copied(), "#CXRLE Pos=0,0\nx = 5, y = 1, rule = LifeHistory\nA2B.A!\n");
}

// A selection of a Generations world is copied with its dying cells at its
// own size, and placed as a pattern it puts them down again.
TEST_F(StatePatternFilesTest, ASelectionKeepsItsDyingCells) {
  MenuItem("HideControls1")->trigger();
  form.OpenCurrentWorld(Write("brain.rle", kBrain), FileCommands::OpenOn::WrapAround);
  const int x = (world().Columns - 4) / 2;
  const int y = (world().Rows - 2) / 2;
  const auto drag = [this](QPoint from, QPoint to) {
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, Qt::ShiftModifier, from);
    QTest::mouseMove(form.windowHandle(), to);
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, Qt::ShiftModifier, to);
  };
  drag(CellCentre(x - 1, y - 1), CellCentre(x + 4, y + 2));
  ASSERT_TRUE(form.Selection());
  EXPECT_EQ(Body(Copied()), "x = 6, y = 4, rule = /2/3\n$.2A2B$.B2.A!\n");

  MenuItem("PlaceSelection1")->trigger();
  ClickCell(20, 20);
  EXPECT_EQ(ValuesAt(world().CurrentWorld, 21, 21, 4, 2), kBrainValues);
  EXPECT_TRUE(ScreenShowsWorld(form));
}

// MCell files through each way a pattern comes in, gzip-compressed too; a
// wrap-around board sizes the world, and opening takes the file's rule.
TEST_F(StatePatternFilesTest, McellFilesOpenByEveryRoute) {
  const std::string mcell =
      "#MCell 4.20\n#GAME Generations\n#RULE /2/3\n#BOARD 64x48\n#WRAP 1\n#D Brain cells\n#L 2A2B$B2.A\n";
  // Placed under the world's rule, Life's, the dying cells start the tail.
  const Values underLife = {{51, 51, 50, 50}, {50, 0, 0, 51}};
  ASSERT_EQ(world().AliveValue(), 51);
  Click(panel().ButtonDead);
  Write("brain.mcl.gz", GzipText(mcell));
  // A pattern to place offers its rule, its board left for opening.
  const auto answer = [this](const char* button) {
    auto* offer = form.findChild<QMessageBox*>("PatternRule");
    ASSERT_NE(offer, nullptr);
    EXPECT_NE(offer->text().indexOf("the rule /2/3;"), -1) << offer->text().toStdString();
    Click(offer->findChild<QPushButton*>(button));
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.findChild<QMessageBox*>("PatternRule") == nullptr; }));
  };
  form.OpenPatternToPlace(folder.filePath("brain.mcl.gz"));
  answer("KeepWorldRule");
  EXPECT_EQ(panel().ComboBoxCreature->currentText(), "brain.mcl");
  ClickCell(60, 50);
  EXPECT_EQ(ValuesAt(world().CurrentWorld, 60, 50, 4, 2), underLife);
  Paste(mcell);
  answer("UsePatternRule");
  EXPECT_EQ(RuleString(world().ConwayRules.rule), "/2/3");
  ClickCell(70, 55);
  EXPECT_EQ(ValuesAt(world().CurrentWorld, 70, 55, 4, 2), kBrainValues);
  EXPECT_TRUE(ScreenShowsWorld(form));

  form.OpenCurrentWorld(Write("brain.mcl", mcell));
  ASSERT_EQ(Problem(), nullptr) << ProblemText();
  EXPECT_EQ(RuleString(world().ConwayRules.rule), "/2/3");
  EXPECT_EQ(world().Columns, 64);
  EXPECT_EQ(world().Rows, 48);
  EXPECT_EQ(Centred(world().CurrentWorld, 4, 2), kBrainValues);
  EXPECT_TRUE(ScreenShowsWorld(form));

  form.OpenBeginningWorld(folder.filePath("brain.mcl.gz"));
  EXPECT_EQ(Centred(world().BeginningWorld, 4, 2), kBrainValues);
  EXPECT_EQ(Problem(), nullptr) << ProblemText();
}

TEST_F(StatePatternFilesTest, MalformedMcellFilesAreReportedAndChangeNothing) {
  const struct {
    const char* label;
    std::string text;
    std::string message;
  } cases[] = {
      {"a game it does not run", "#MCell 4.20\n#GAME Margolus\n#L A\n", "line 2: the game \"Margolus\" is not one"},
      {"a stray letter among the cells", "#MCell 4.20\n#L 2A$x\n", "line 2, column 7: expected a run count"},
      {"a board without its size", "#MCell 4.20\n#BOARD big\n#L A\n", "line 2: expected the board's size"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Click(panel().ButtonRandom);
    const auto before = Cells(world(), world().CurrentWorld);
    const Rule rule = world().ConwayRules.rule;
    form.OpenCurrentWorld(Write("bad.mcl", c.text));
    EXPECT_NE(ProblemText().find("Could not read the pattern in"), std::string::npos) << ProblemText();
    EXPECT_NE(ProblemText().find(c.message), std::string::npos) << ProblemText();
    delete Problem();
    Paste(c.text);
    EXPECT_NE(ProblemText().find(c.message), std::string::npos) << ProblemText();
    delete Problem();
    EXPECT_EQ(Cells(world(), world().CurrentWorld), before);
    EXPECT_EQ(world().ConwayRules.rule, rule);
  }
}

// LifeHistory opens as Life: odd states live, history the tail's faded end
// (as the screen shows), saved back with its history.
TEST_F(StatePatternFilesTest, LifeHistoryOpensAsLifeAndSavesItsHistoryBack) {
  Click(panel().RadioHighLife);
  const std::int32_t alive = world().AliveValue();
  form.OpenCurrentWorld(Write("marked.rle", "x = 7, y = 2, rule = LifeHistory\nA2BCDEF$G3.3A!\n"), FileCommands::OpenOn::WrapAround);
  ASSERT_EQ(Problem(), nullptr) << ProblemText();
  EXPECT_TRUE(panel().RadioConway->isChecked());
  EXPECT_EQ(Centred(world().CurrentWorld, 7, 2), (Values{{alive, 1, 1, alive, 1, alive, 0}, {alive, 0, 0, 0, alive, alive, alive}}));
  EXPECT_TRUE(ScreenShowsWorld(form));

  form.SaveCurrentWorld(folder.filePath("again.rle"));
  EXPECT_EQ(Read(folder.filePath("again.rle")),
            "#N again\n#C Generation 0\nx = 7, y = 2, rule = LifeHistory\nA2BABA$A3.3A!\n");
  // A step later the history of the cells that died is written too.
  Click(panel().ButtonStep);
  EXPECT_NE(Copied().find("rule = LifeHistory\n"), std::string::npos);

  // A pattern of another rule leaves history behind.
  form.OpenCurrentWorld(Write("glider.rle", "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n"), FileCommands::OpenOn::WrapAround);
  Click(panel().ButtonStep);
  EXPECT_EQ(Body(Copied()), "x = 3, y = 3, rule = B3/S23\nobo$b2o$bo!\n");
}

// A world file keeps each cell's value, and under a Generations rule the
// values are its states: saved and opened again, the world steps on the same.
TEST_F(StatePatternFilesTest, WorldFilesKeepAGenerationsWorldsStates) {
  form.OpenCurrentWorld(Write("brain.rle", kBrain), FileCommands::OpenOn::WrapAround);
  Click(panel().ButtonStep);
  const auto saved = Cells(world(), world().CurrentWorld);
  Click(panel().ButtonStep);
  const auto next = Cells(world(), world().CurrentWorld);
  form.OpenCurrentWorld(Write("brain.rle", kBrain), FileCommands::OpenOn::WrapAround);
  Click(panel().ButtonStep);
  form.SaveCurrentWorld(folder.filePath("world.txt"));
  Click(panel().ButtonRandom);
  form.OpenCurrentWorld(folder.filePath("world.txt"));
  EXPECT_EQ(Problem(), nullptr) << ProblemText();
  EXPECT_EQ(Cells(world(), world().CurrentWorld), saved);
  Click(panel().ButtonStep);
  EXPECT_EQ(Cells(world(), world().CurrentWorld), next);
}

}  // namespace
}  // namespace life
