// The pattern entry points of the window: a pattern file opened as the
// current world, "Paste Pattern" and "Open Pattern to Place..." adding one
// entry to the creature list that clicks place, "Copy World as RLE", and
// saving either world as RLE. Checked on the world and on the screen.

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/patterns/Creatures.h"
#include "engine/rules/Rule.h"
#include "tests/ui/LayerCells.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/files/PatternFileIo.h"

namespace life {
namespace {

using Cell = std::pair<int, int>;  // column, row

const char* const kGun =
    "#N Gosper glider gun\n"
    "#C This was the first gun discovered.\n"
    "x = 36, y = 9, rule = B3/S23\n"
    "24bo$22bobo$12b2o6b2o12b2o$11bo3bo4b2o12b2o$2o8bo5bo3b2o$2o8bo3bob2o4b\n"
    "obo$10bo5bo7bo$11bo3bo$12b2o!\n";
const std::vector<std::string> kGunRows = {
    "........................O...........", "......................O.O...........",
    "............OO......OO............OO", "...........O...O....OO............OO",
    "OO........O.....O...OO..............", "OO........O...O.OO....O.O...........",
    "..........O.....O.......O...........", "...........O...O....................",
    "............OO......................"};
const std::vector<std::string> kGlider = {".O.", "..O", "OOO"};

// Where rows stamped at (x, y) put live cells on a grid that wraps.
std::set<Cell> Stamped(const std::vector<std::string>& rows, int x, int y, const World& world) {
  std::set<Cell> live;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    for (int j = 0; j < static_cast<int>(rows[i].size()); ++j) {
      if (rows[i][j] == 'O') live.insert({(x + j) % world.Columns, (y + i) % world.Rows});
    }
  }
  return live;
}

int NonZeroCells(const World& world) {
  int count = 0;
  for (const std::int32_t value : Cells(world, world.CurrentWorld)) count += value != 0;
  return count;
}

class PatternCommandsTest : public ShownWindow {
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
  // The whole world on the screen, with the panel out of the way.
  void HidePanel() { MenuItem("HideControls1")->trigger(); }

  QMessageBox* Problem() { return form.findChild<QMessageBox*>("FileProblem"); }
  std::string ProblemText() { return Problem() ? Problem()->text().toStdString() : std::string(); }
  void CloseProblem() {
    if (Problem()) delete Problem();
  }
  QComboBox* Creatures() { return panel().ComboBoxCreature; }
  // Every cell of `cells` shows on the screen (as a block when zoomed out).
  bool ShowsWhole(const QRect& cells) {
    const Viewport& view = form.View();
    const int block = view.CurrentZoom().blockCells;
    const int pixels = view.CurrentZoom().cellPixels;
    const auto images = [block](int first, int length) { return (first + length + block - 1) / block - first / block; };
    std::int64_t area = 0;
    for (const DeviceRect& r : view.CellsOnScreen(cells.x(), cells.y(), cells.width(), cells.height())) {
      area += static_cast<std::int64_t>(r.width) * r.height;
    }
    return area == static_cast<std::int64_t>(images(cells.x(), cells.width())) * pixels *
                       images(cells.y(), cells.height()) * pixels;
  }

  QTemporaryDir folder;
};

TEST_F(PatternCommandsTest, MenuEntriesFollowTheOthersAfterASeparatorWithTheirKeys) {
  const QList<QAction*> entries = form.findChild<QMenu*>("PopupMenu1")->actions();
  const auto paste = std::find_if(entries.begin(), entries.end(),
                                  [](QAction* entry) { return entry->objectName() == "PastePattern1"; });
  ASSERT_NE(paste, entries.end());
  const qsizetype at = paste - entries.begin();
  ASSERT_GE(at, 7);  // below the six run and panel commands
  ASSERT_LE(at + 3, entries.size());
  const auto tail = entries.mid(at - 1, 4);
  EXPECT_TRUE(tail[0]->isSeparator());
  const struct {
    const char* name;
    const char* caption;
    QKeySequence key;
  } expected[] = {{"PastePattern1", "Paste Pattern", QKeySequence(Qt::CTRL | Qt::Key_V)},
                  {"OpenPatternToPlace1", "Open Pattern to Place...", QKeySequence()},
                  {"CopyWorldAsRLE1", "Copy World as RLE", QKeySequence(Qt::CTRL | Qt::Key_C)}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(tail[i + 1]->objectName(), expected[i].name);
    EXPECT_EQ(tail[i + 1]->text(), expected[i].caption);
    EXPECT_EQ(tail[i + 1]->shortcut(), expected[i].key);
  }
}

// Each format, with each kind of header rule, opened through the Current
// World "Open" command on the wrap-around world (as --size asks): the
// pattern starts afresh, centred on a dead world in all three layers with
// the counter at 0, so Initial comes back to it; a rule the viewer runs is
// switched to, and one Undo takes it all back.
TEST_F(PatternCommandsTest, OpenedPatternReplacesTheCurrentWorldCentred) {
  const struct {
    const char* file;
    std::string text;
    Rule ruleAfter;  // starting from Conway's rule
    bool ruleMessage;
  } cases[] = {
      {"glider.rle", "#N Glider\nx = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n", kHighLifeRule, false},
      {"glider-conway.rle", "x = 3, y = 3, rule = b3/s23\r\nbo$2bo$3o!\r\n", kConwayRule, false},
      {"glider-other.rle", "x = 3, y = 3, rule = B36/S245\nbo$2bo$3o!\n", ReadRule("B36/S245").rule, false},
      {"glider-unreadable.rle", "x = 3, y = 3, rule = B3/S239\nbo$2bo$3o!\n", kConwayRule, true},
      {"glider.cells", "!Name: Glider\n.O.\n..O\nOOO\n", kConwayRule, false},
      {"glider.lif", "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", kConwayRule, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    panel().RadioConway->click();
    Click(panel().ButtonRandom);
    Click(panel().ButtonStep);
    Click(panel().ButtonStep);
    const auto current = Cells(world(), world().CurrentWorld);
    const auto beginning = Cells(world(), world().BeginningWorld);
    const auto next = Cells(world(), world().NextWorld);

    form.OpenCurrentWorld(Write(c.file, c.text), FileCommands::OpenOn::WrapAround);
    const int x = (world().Columns - 3) / 2;
    const int y = (world().Rows - 3) / 2;
    EXPECT_EQ(LiveCells(world()), Stamped(kGlider, x, y, world()));
    EXPECT_EQ(NonZeroCells(world()), 5);
    EXPECT_EQ(world().Iterations, 0);
    EXPECT_EQ(panel().EditIterations->text(), "0");
    EXPECT_EQ(panel().EditPop->text(), "5");
    const auto opened = Cells(world(), world().CurrentWorld);
    EXPECT_EQ(Cells(world(), world().BeginningWorld), opened);
    EXPECT_EQ(Cells(world(), world().NextWorld), opened);
    EXPECT_EQ(RuleString(world().ConwayRules.rule), RuleString(c.ruleAfter));
    EXPECT_EQ(panel().RadioConway->isChecked(), c.ruleAfter == kConwayRule);
    EXPECT_EQ(panel().RadioHighLife->isChecked(), c.ruleAfter == kHighLifeRule);
    // A rule neither radio button stands for is named under them.
    const bool named = c.ruleAfter == kConwayRule || c.ruleAfter == kHighLifeRule;
    EXPECT_EQ(panel().LabelRule->isVisible(), !named);
    if (!named) {
      EXPECT_EQ(panel().LabelRule->text().remove('\n').toStdString(), RuleString(c.ruleAfter));
    }
    EXPECT_EQ(Problem() != nullptr, c.ruleMessage) << ProblemText();
    if (c.ruleMessage) {
      EXPECT_NE(ProblemText().find("\"B3/S239\" of the pattern \"glider-unreadable\" could not be read"), std::string::npos)
          << ProblemText();
    }
    CloseProblem();
    EXPECT_TRUE(ScreenShowsWorld(form));

    // The first generation shows the glider alone, with no trace of the world before.
    Click(panel().ButtonStep);
    EXPECT_EQ(NonZeroCells(world()), 7);
    EXPECT_TRUE(ScreenShowsWorld(form));
    Click(panel().ButtonStep);
    Click(panel().ButtonRecallBeginningWorld);
    EXPECT_EQ(Cells(world(), world().CurrentWorld), opened);
    EXPECT_EQ(panel().EditIterations->text(), "0");
    EXPECT_TRUE(ScreenShowsWorld(form));

    // Undo takes back the Initial reset, then the open, rule and all, in one step.
    MenuItem("Undo1")->trigger();
    EXPECT_EQ(world().Iterations, 2);
    EXPECT_EQ(Cells(world(), world().BeginningWorld), opened);
    MenuItem("Undo1")->trigger();
    EXPECT_EQ(Cells(world(), world().CurrentWorld), current);
    EXPECT_EQ(Cells(world(), world().BeginningWorld), beginning);
    EXPECT_EQ(Cells(world(), world().NextWorld), next);
    EXPECT_EQ(world().Iterations, 2);
    EXPECT_EQ(panel().EditIterations->text(), "2");
    EXPECT_TRUE(world().ConwayRules);
    EXPECT_TRUE(ScreenShowsWorld(form));
  }
}

// The same files opened through the Initial World "Open" command: the
// initial world holds the live cells centred, the world on the screen stays
// until Initial brings the pattern up. The rule comes with the pattern.
TEST_F(PatternCommandsTest, OpenedPatternBecomesTheInitialWorldCentred) {
  const struct {
    const char* file;
    std::string text;
    Rule rule;
  } cases[] = {
      {"glider.rle", "#N Glider\nx = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n", kHighLifeRule},
      {"glider.cells", "!Name: Glider\n.O.\n..O\nOOO\n", kConwayRule},
      {"glider.lif", "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", kConwayRule},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    panel().RadioConway->click();
    Click(panel().ButtonRandom);
    Click(panel().ButtonStep);
    const auto current = Cells(world(), world().CurrentWorld);

    form.OpenBeginningWorld(Write(c.file, c.text));
    EXPECT_EQ(Problem(), nullptr) << ProblemText();
    EXPECT_EQ(Cells(world(), world().CurrentWorld), current);
    EXPECT_EQ(world().Iterations, 1);
    EXPECT_EQ(world().ConwayRules.rule, c.rule);
    EXPECT_TRUE(ScreenShowsWorld(form));

    Click(panel().ButtonRecallBeginningWorld);
    const int x = (world().Columns - 3) / 2;
    const int y = (world().Rows - 3) / 2;
    EXPECT_EQ(LiveCells(world()), Stamped(kGlider, x, y, world()));
    EXPECT_EQ(NonZeroCells(world()), 5);
    EXPECT_TRUE(ScreenShowsWorld(form));
  }
}

TEST_F(PatternCommandsTest, PastedPatternIsOneMoreCreaturePlacedByEachClickWithWrap) {
  HidePanel();
  Click(panel().ButtonDead);
  Paste(kGun);
  ASSERT_EQ(Problem(), nullptr) << ProblemText();
  ASSERT_EQ(Creatures()->count(), kCreatureCount + 1);
  for (int i = 0; i < kCreatureCount; ++i) {
    EXPECT_EQ(Creatures()->itemText(i).toStdString(), CreatureCatalogue()[static_cast<std::size_t>(i)].Name);
  }
  EXPECT_EQ(Creatures()->itemText(kCreatureCount), "Gosper glider gun");
  EXPECT_EQ(Creatures()->currentIndex(), kCreatureCount);
  EXPECT_EQ(Creatures()->currentText(), "Gosper glider gun");
  EXPECT_EQ(Creatures()->lineEdit()->cursorPosition(), 0);  // a long name shows from its start
  EXPECT_EQ(form.CreatureIndex(), kCreatureCount);
  EXPECT_EQ(world().CountLiveCells(), 0);  // pasting alone places nothing

  // Near the far corner the gun wraps onto the first columns and rows.
  const int x = world().Columns - 10;
  const int y = world().Rows - 4;
  ClickCell(x, y);
  EXPECT_EQ(LiveCells(world()), Stamped(kGunRows, x, y, world()));
  EXPECT_EQ(panel().EditPop->text(), "36");
  EXPECT_TRUE(ScreenShowsWorld(form));

  // Each click places another.
  ClickCell(2, 20);
  auto both = Stamped(kGunRows, x, y, world());
  both.merge(Stamped(kGunRows, 2, 20, world()));
  EXPECT_EQ(LiveCells(world()), both);

  // The gun runs: its first glider leaves after 30 generations.
  Click(panel().ButtonDead);
  ClickCell(40, 40);
  for (int step = 0; step < 30; ++step) Click(panel().ButtonStep);
  EXPECT_GT(world().CountLiveCells(), 36);
  EXPECT_TRUE(ScreenShowsWorld(form));
}

// A pasted pattern's name may be longer than any creature's: the list drops
// down wide enough to show it whole, and again when a second paste renames
// the entry.
TEST_F(PatternCommandsTest, APastedPatternsLongNameShowsWholeInTheDropDownList) {
  for (const char* name : {"Gosper glider gun and the stream of gliders it sends",
                           "Gosper glider gun and the stream of gliders it sends far to the south-east"}) {
    SCOPED_TRACE(name);
    Paste(std::string("#N ") + name + "\nx = 3, y = 3\nbo$2bo$3o!\n");
    ASSERT_EQ(Problem(), nullptr) << ProblemText();
    ASSERT_EQ(Creatures()->currentText(), name);
    Creatures()->showPopup();
    QAbstractItemView* list = Creatures()->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    const QRect entry = list->visualRect(list->model()->index(Creatures()->currentIndex(), 0));
    EXPECT_TRUE(list->viewport()->rect().contains(entry));
    EXPECT_GT(entry.width(), list->fontMetrics().horizontalAdvance(Creatures()->currentText()))
        << "the entry's name is cut off";
    Creatures()->hidePopup();
  }
}

TEST_F(PatternCommandsTest, SecondPasteReplacesTheExtraEntry) {
  Paste(kGun);
  Creatures()->setCurrentIndex(kNeGlider);
  Paste("x = 3, y = 3\nbo$2bo$3o!");
  ASSERT_EQ(Creatures()->count(), kCreatureCount + 1);
  EXPECT_EQ(Creatures()->itemText(kCreatureCount), "Pasted pattern");
  EXPECT_EQ(Creatures()->currentIndex(), kCreatureCount);

  Click(panel().ButtonDead);
  ClickCell(60, 50);
  EXPECT_EQ(LiveCells(world()), Stamped(kGlider, 60, 50, world()));

  // The built-in entries still place themselves.
  Creatures()->setCurrentIndex(kRPentomino);
  Click(panel().ButtonDead);
  ClickCell(60, 50);
  EXPECT_EQ(world().CountLiveCells(), 5);
  EXPECT_NE(LiveCells(world()), Stamped(kGlider, 60, 50, world()));
}

// A pattern to place that is written for another rule asks once, when it
// comes, whether the world takes its rule; either way it is placed by clicks.
TEST_F(PatternCommandsTest, APatternToPlaceOfAnotherRuleOffersItsRule) {
  const std::string replicator = "#N Replicator\nx = 5, y = 5, rule = B36/S23\n2b3o$bo2bo$o3bo$o2bo$3o!\n";
  const auto offer = [this] { return form.findChild<QMessageBox*>("PatternRule"); };
  const auto answer = [&](const char* button) {
    QMessageBox* box = offer();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text().toStdString(),
              "The pattern \"Replicator\" is written for the rule B36/S23; the world runs under B3/S23.");
    Click(box->findChild<QPushButton*>(button));
    EXPECT_TRUE(QTest::qWaitFor([&] { return offer() == nullptr; }));
  };

  Paste(replicator);
  answer("KeepWorldRule");
  EXPECT_EQ(world().ConwayRules.rule, kConwayRule);
  EXPECT_EQ(Creatures()->currentText(), "Replicator");
  Click(panel().ButtonDead);
  ClickCell(40, 40);
  EXPECT_EQ(world().CountLiveCells(), 12);

  form.OpenPatternToPlace(Write("replicator.rle", replicator));
  answer("UsePatternRule");
  EXPECT_EQ(world().ConwayRules.rule, kHighLifeRule);
  EXPECT_TRUE(panel().RadioHighLife->isChecked());

  // Under its own rule, or with none given, nothing is asked.
  Paste(replicator);
  EXPECT_EQ(offer(), nullptr);
  Paste("x = 3, y = 3\nbo$2bo$3o!");
  EXPECT_EQ(offer(), nullptr);
  EXPECT_EQ(Problem(), nullptr) << ProblemText();
}

// A wrap-around world's size after the header's rule, in any family: the
// pattern opens in a world of that size, centred; a grid the world cannot
// be, or a suffix that cannot be read, is named and the size stays; a grid
// the viewer does not build is named and nothing opens. A
// pattern to place offers its rule and leaves the size alone.
TEST_F(PatternCommandsTest, AGridAfterTheHeadersRuleSizesTheWorldItOpensIn) {
  form.OpenCurrentWorld(Write("sized.rle", "x = 3, y = 3, rule = B2n3/S23-q:T40,30\nbo$2bo$3o!\n"));
  EXPECT_EQ(Problem(), nullptr) << ProblemText();
  EXPECT_EQ(QSize(world().Columns, world().Rows), QSize(40, 30));
  EXPECT_EQ(RuleString(world().ConwayRules.rule), "B2n3/S23-q");
  EXPECT_EQ(LiveCells(world()), Stamped(kGlider, 18, 13, world()));
  EXPECT_TRUE(ScreenShowsWorld(form));

  const struct {
    const char* file;
    const char* rule;
    const char* says;
    const char* ruleAfter;
  } cases[] = {
      {"unbounded.rle", "/2/3:T0,30", "its rule names the bounded grid \":T0,30\" (a tube, unbounded one way)",
       "B2n3/S23-q"},
      {"too-large.rle", "B36/S23:T20000,30", "\":T20000,30\" is larger than 16384 x 16384", "B36/S23"},
      {"unreadable.rle", "B3/S23:Q5",
       "The rule \"B3/S23:Q5\" of the pattern \"unreadable\" could not be read (expected a bounded grid such as", "B36/S23"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    form.OpenCurrentWorld(Write(c.file, std::string("x = 3, y = 3, rule = ") + c.rule + "\nbo$2bo$3o!\n"));
    EXPECT_NE(ProblemText().find(c.says), std::string::npos) << ProblemText();
    CloseProblem();
    EXPECT_EQ(QSize(world().Columns, world().Rows), QSize(40, 30));
    EXPECT_EQ(RuleString(world().ConwayRules.rule), c.ruleAfter);
    EXPECT_EQ(LiveCells(world()), Stamped(kGlider, 18, 13, world()));
  }

  Paste("x = 3, y = 3, rule = 345/2/4:T50,50\nbo$2bo$3o!\n");
  QMessageBox* offer = form.findChild<QMessageBox*>("PatternRule");
  ASSERT_NE(offer, nullptr);
  EXPECT_NE(offer->text().toStdString().find("written for the rule 345/2/4"), std::string::npos);
  Click(offer->findChild<QPushButton*>("UsePatternRule"));
  EXPECT_EQ(RuleString(world().ConwayRules.rule), "345/2/4");
  EXPECT_EQ(QSize(world().Columns, world().Rows), QSize(40, 30));
  EXPECT_EQ(Problem(), nullptr) << ProblemText();
}

TEST_F(PatternCommandsTest, OpenPatternToPlaceNamesTheEntryAfterThePatternOrTheFile) {
  form.OpenPatternToPlace(Write("gun.rle", kGun));
  EXPECT_EQ(Creatures()->itemText(kCreatureCount), "Gosper glider gun");
  form.OpenPatternToPlace(Write("my glider.cells", ".O.\n..O\nOOO\n"));
  EXPECT_EQ(Creatures()->count(), kCreatureCount + 1);
  EXPECT_EQ(Creatures()->itemText(kCreatureCount), "my glider");
  Click(panel().ButtonDead);
  ClickCell(60, 50);
  EXPECT_EQ(LiveCells(world()), Stamped(kGlider, 60, 50, world()));
}

// Bad input: a message that says what is wrong, and nothing changes.
// A pattern larger than the world makes it grow where it does not fit, to
// the pattern's size and a quarter of it on each side; Undo takes back the
// size with the cells.
TEST_F(PatternCommandsTest, OpenedPatternLargerThanTheWorldGrowsIt) {
  const int columns = world().Columns;
  const int rows = world().Rows;
  const struct {
    const char* label;
    std::string text;
    int width, height;  // of the pattern
    int columnsAfter, rowsAfter;
  } cases[] = {
      {"wider", "x = 300, y = 2\n300o$299bo!", 300, 2, 450, rows},
      {"taller, by an odd count", "#Life 1.06\n0 0\n0 400\n", 1, 401, columns, 601},
      {"both ways", "x = 501, y = 403\no$401$500bo!", 501, 403, 751, 603},
      {"up to the largest size", "#Life 1.06\n0 0\n0 16000\n", 1, 16001, columns, kMaxRows},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Click(panel().ButtonRandom);
    const auto before = Cells(world(), world().CurrentWorld);

    form.OpenCurrentWorld(Write("large.rle", c.text), FileCommands::OpenOn::WrapAround);
    EXPECT_EQ(ProblemText(), "");
    ASSERT_EQ(world().Columns, c.columnsAfter);
    ASSERT_EQ(world().Rows, c.rowsAfter);
    const int left = (c.columnsAfter - c.width) / 2;
    const int top = (c.rowsAfter - c.height) / 2;
    const int alive = world().AliveValue();
    EXPECT_EQ(world().CurrentWorld[left][top], alive);
    EXPECT_EQ(world().CurrentWorld[left + c.width - 1][top + c.height - 1], alive);
    if (left > 0) {
      EXPECT_EQ(world().CurrentWorld[left - 1][top], 0);
    }
    EXPECT_EQ(panel().EditPop->text().toInt(), world().CountLiveCells());
    // The view zooms out to show the pattern whole; the image holds what it shows.
    EXPECT_TRUE(ShowsWhole(QRect(left, top, c.width, c.height)));
    EXPECT_EQ(form.Image().Image().size(), QSize(form.View().Across().ShownCount(), form.View().Down().ShownCount()));
    EXPECT_TRUE(ScreenShowsWorld(form));

    MenuItem("Undo1")->trigger();
    EXPECT_EQ(world().Columns, columns);
    EXPECT_EQ(world().Rows, rows);
    EXPECT_EQ(Cells(world(), world().CurrentWorld), before);
  }
}

// Zoomed in, a pasted pattern wider than the view zooms it out about the
// screen's middle until the pattern would show whole there.
TEST_F(PatternCommandsTest, PastedPatternLargerThanTheViewZoomsOutToShowIt) {
  for (int i = 0; i < 3; ++i) QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
  const Viewport& view = form.View();
  const int screenWidth = view.Across().Screen();
  const int width = std::min(world().Columns, screenWidth / view.CurrentZoom().cellPixels + 10);
  ASSERT_GT(width * view.CurrentZoom().cellPixels, screenWidth) << "wider than the view";
  const std::string rle = "x = " + std::to_string(width) + ", y = 1\n" + std::to_string(width) + "o!";
  const CellPoint middle = view.CellAt(screenWidth / 2, view.Down().Screen() / 2);
  Paste(rle);
  EXPECT_EQ(ProblemText(), "");
  EXPECT_LE(width * view.CurrentZoom().cellPixels, screenWidth);
  EXPECT_TRUE(ShowsWhole(QRect((middle.x - width / 2 + world().Columns) % world().Columns, middle.y, width, 1)));
  EXPECT_TRUE(ScreenShowsWorld(form));
}

TEST_F(PatternCommandsTest, BadPatternsAreReportedAndChangeNothing) {
  const std::string grid = std::to_string(world().Columns) + " \u00D7 " + std::to_string(world().Rows);
  const struct {
    const char* label;
    std::string text;
    bool paste;  // through the clipboard, else opened as the current world
    std::string message;
    bool initial = false;  // opened as the initial world instead
  } cases[] = {
      {"empty clipboard", "", true, "The clipboard holds no text to paste as a pattern."},
      {"no pattern on the clipboard", "Hello there!", true, "this is not a pattern"},
      {"malformed RLE pasted", "x = 3, y = 3\nbo$2bo$3q%!", true, "line 2, column 10: expected a run count"},
      {"larger than the grid pasted", "x = 500, y = 1\n500o!", true,
       "the pattern is 500 \u00D7 1 cells; the grid is " + grid},
      {"overflowing count opened", "x = 1, y = 1\n99999999999o!", false, "line 2, column 10: the run count is too large"},
      {"larger than the largest grid opened as the initial world", "#Life 1.06\n0 0\n0 16384\n", false,
       "the pattern is 1 \u00D7 16385 cells; the grid is 16384 \u00D7 16384", true},
      {"neither world nor pattern opened", "Hello there!", false, "holds neither world values nor a pattern"},
      {"neither world nor pattern opened as the initial world", "Hello there!", false,
       "holds neither world values nor a pattern", true},
      {"world-like text without values opened", "-x 3", false, "holds neither world values nor a pattern"},
      {"empty file opened as the initial world", "", false, "holds neither world values nor a pattern", true},
      {"malformed RLE opened as the initial world", "x = 3, y = 3\nbo$2bo$3q%!", false,
       "line 2, column 10: expected a run count", true},
  };
  Paste(kGun);  // an earlier paste stays in place
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Click(panel().ButtonRandom);
    Creatures()->setCurrentIndex(kChemist);
    const auto before = Cells(world(), world().CurrentWorld);
    const auto beginning = Cells(world(), world().BeginningWorld);
    if (c.paste) {
      Paste(c.text);
    } else if (c.initial) {
      form.OpenBeginningWorld(Write("bad.rle", c.text));
    } else {
      form.OpenCurrentWorld(Write("bad.rle", c.text));
    }
    EXPECT_NE(ProblemText().find(c.message), std::string::npos) << ProblemText();
    CloseProblem();
    EXPECT_EQ(Cells(world(), world().CurrentWorld), before);
    EXPECT_EQ(Cells(world(), world().BeginningWorld), beginning);
    EXPECT_EQ(Creatures()->count(), kCreatureCount + 1);
    EXPECT_EQ(Creatures()->itemText(kCreatureCount), "Gosper glider gun");
    EXPECT_EQ(Creatures()->currentIndex(), kChemist);
  }
}

// Text past the bound pattern files have is refused by its size, from the
// clipboard and from a file alike, even where it is a valid pattern: on the
// clipboard a glider behind a comment that alone passes the bound, in the file
// a glider followed by (sparse) padding.
TEST_F(PatternCommandsTest, TextOverTheBoundIsRefusedAsTooLarge) {
  const QByteArray glider = "x = 3, y = 3\nbo$2bo$3o!\n";
  const QString path = Write("huge.rle", glider.toStdString());
  ASSERT_TRUE(QFile::resize(path, kPatternFileReadLimit + 1));
  {
    QByteArray text(kPatternFileReadLimit + 64, 'c');
    std::copy_n("#C ", 3, text.data());
    std::copy(glider.begin(), glider.end(), text.end() - glider.size());
    text[text.size() - glider.size() - 1] = '\n';
    auto* data = new QMimeData;
    data->setData("text/plain", text);
    QGuiApplication::clipboard()->setMimeData(data);
  }

  const std::string mebibytes = std::to_string(kPatternFileReadLimit / (1024 * 1024)) + " MiB";
  const struct {
    const char* label;
    std::function<void()> command;
    std::string message;
  } cases[] = {
      {"pasted", [this] { MenuItem("PastePattern1")->trigger(); }, "the text is larger than " + mebibytes},
      {"opened", [this, &path] { form.OpenCurrentWorld(path); }, "the file is larger than " + mebibytes},
      {"opened as the initial world", [this, &path] { form.OpenBeginningWorld(path); },
       "the file is larger than " + mebibytes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto current = Cells(world(), world().CurrentWorld);
    const auto beginning = Cells(world(), world().BeginningWorld);
    c.command();
    EXPECT_NE(ProblemText().find(c.message), std::string::npos) << ProblemText();
    CloseProblem();
    EXPECT_EQ(Cells(world(), world().CurrentWorld), current);
    EXPECT_EQ(Cells(world(), world().BeginningWorld), beginning);
    EXPECT_EQ(Creatures()->count(), kCreatureCount);
  }
  QGuiApplication::clipboard()->clear();
}

TEST_F(PatternCommandsTest, CopyPutsTheLiveCellsOnTheClipboardAsRle) {
  Click(panel().ButtonDead);
  Creatures()->setCurrentIndex(kNwGlider);
  ClickCell(50, 40);
  world().CurrentWorld[10][10] = 7;  // a fading cell is no part of the pattern
  Click(panel().RadioHighLife);
  Click(panel().ButtonStep);
  Click(panel().ButtonStep);
  MenuItem("CopyWorldAsRLE1")->trigger();
  const std::string copied = QGuiApplication::clipboard()->text().toStdString();
  EXPECT_EQ(copied, "#N Life Viewer world\n#C Generation 2\nx = 3, y = 3, rule = B36/S23\n3o$o$bo!\n");

  // Pasted back, it places the same cells.
  const std::set<Cell> live = LiveCells(world());
  Paste(copied);
  Click(panel().ButtonDead);
  ClickCell(49, 40);  // the glider has moved up and left by one
  EXPECT_EQ(LiveCells(world()), live);
}

TEST_F(PatternCommandsTest, CurrentWorldSavedAsRleWhenTheNameEndsInRle) {
  Click(panel().ButtonDead);
  Creatures()->setCurrentIndex(kRPentomino);
  ClickCell(60, 60);
  form.SaveCurrentWorld(folder.filePath("pentomino.RLE"));
  EXPECT_EQ(Read(folder.filePath("pentomino.RLE")), "#N pentomino\n#C Generation 0\nx = 3, y = 3, rule = B3/S23\nb2o$2o$bo!\n");
  form.SaveCurrentWorld(folder.filePath("pentomino.txt"));
  EXPECT_EQ(Read(folder.filePath("pentomino.txt")).substr(0, 4), "0 0 ");

  // Both come back through the same Open on the wrap-around world: the world text as it was, the RLE centred.
  const auto saved = Cells(world(), world().CurrentWorld);
  Click(panel().ButtonRandom);
  form.OpenCurrentWorld(folder.filePath("pentomino.txt"));
  EXPECT_EQ(Cells(world(), world().CurrentWorld), saved);
  form.OpenCurrentWorld(folder.filePath("pentomino.RLE"), FileCommands::OpenOn::WrapAround);
  EXPECT_EQ(LiveCells(world()), Stamped({".OO", "OO.", ".O."}, (world().Columns - 3) / 2, (world().Rows - 3) / 2, world()));
  EXPECT_EQ(Problem(), nullptr) << ProblemText();
}

// A world file may begin with any 32-bit value: a signed one still makes it
// world text, not a pattern that fails to read. These short files fill only
// their first cells, and the message says so.
TEST_F(PatternCommandsTest, AWorldFileBeginningWithASignedValueOpensAsAWorld) {
  struct Case {
    const char* name;
    std::string text;
    std::int32_t first;
  };
  const std::vector<Case> cases = {
      {"negative", "-5 0 51 \r\n", -5},
      {"lowest", "-2147483648 0 51 \r\n", -2147483647 - 1},
      {"after blank lines", "\r\n \t\r\n-1 0 51 \r\n", -1},
      {"plus sign", "+7 0 51 \r\n", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click(panel().ButtonRandom);
    form.OpenCurrentWorld(Write("signed.txt", c.text));
    EXPECT_NE(ProblemText().find("Only 3 of the grid's"), std::string::npos) << ProblemText();
    EXPECT_EQ(ProblemText().find("pattern"), std::string::npos) << ProblemText();
    CloseProblem();
    EXPECT_EQ(world().CurrentWorld[0][0], c.first);
    EXPECT_EQ(world().CurrentWorld[0][1], 0);
    EXPECT_EQ(world().CurrentWorld[0][2], 51);
    EXPECT_EQ(Creatures()->count(), kCreatureCount) << "taken for a pattern";
  }
}

// With the RLE type chosen in the save dialog, a name already ending in .rle
// (in any case) is saved as typed and any other gets .rle added; the
// pattern's own name is the file's without that ending.
TEST_F(PatternCommandsTest, RleSaveKeepsANameEndingInRleAndCompletesAnyOther) {
  struct Case {
    const char* typed;
    const char* saved;
    const char* patternName;
  };
  const std::vector<Case> cases = {
      {"glider.rle", "glider.rle", "glider"},
      {"GLIDER.RLE", "GLIDER.RLE", "GLIDER"},
      {"two.dots.rle", "two.dots.rle", "two.dots"},
      {"glider", "glider.rle", "glider"},
  };
  Click(panel().ButtonDead);
  Creatures()->setCurrentIndex(kRPentomino);
  ClickCell(60, 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Click(panel().ButtonSaveCurrentWorld);
    auto* save = form.findChild<QFileDialog*>("SaveDialog1");
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(save));
    save->selectNameFilter("RLE pattern (*.rle)");
    auto* name = save->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->clear();
    QTest::keyClicks(name, folder.filePath(c.typed));
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_FALSE(save->isVisible());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).join(", ").toStdString(), c.saved);
    EXPECT_EQ(Read(folder.filePath(c.saved)).substr(0, 4 + std::strlen(c.patternName)),
              std::string("#N ") + c.patternName + "\n");
    QFile::remove(folder.filePath(c.saved));
  }
  EXPECT_EQ(Problem(), nullptr) << ProblemText();
}

TEST_F(PatternCommandsTest, KeysPasteAndCopy) {
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.setFocus();
  QGuiApplication::clipboard()->setText("x = 3, y = 3\nbo$2bo$3o!");
  QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Creatures()->count(), kCreatureCount + 1);
  Click(panel().ButtonDead);
  QGuiApplication::clipboard()->clear();
  form.setFocus();
  QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "#N Life Viewer world\n#C Generation 0\nx = 0, y = 0, rule = B3/S23\n!\n");
}

}  // namespace
}  // namespace life

namespace life {
namespace {

// The real dialogs: the open dialog lists patterns as a file type, and the
// save dialog's RLE type writes a pattern under a name it completes.
TEST_F(PatternCommandsTest, SaveDialogsRleTypeWritesAPatternNamedDotRle) {
  Click(panel().ButtonOpenCurrentWorld);
  auto* open = form.findChild<QFileDialog*>("OpenDialog1");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->nameFilters(),
            QStringList({"World and pattern files (*.txt *.rle *.cells *.lif *.life *.mc *.mcl *.gz)", "World files (*.txt)",
                         "Patterns (*.rle *.cells *.lif *.life *.mc *.mcl *.gz)", "All files (*)"}));
  QTest::keyClick(open, Qt::Key_Escape);

  Click(panel().ButtonDead);
  Creatures()->setCurrentIndex(kRPentomino);
  ClickCell(60, 60);
  Click(panel().ButtonSaveCurrentWorld);
  auto* save = form.findChild<QFileDialog*>("SaveDialog1");
  ASSERT_NE(save, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(save));
  EXPECT_EQ(save->nameFilters(), QStringList({"World files (*.txt)", "RLE pattern (*.rle)", "Macrocell pattern (*.mc)"}));
  save->selectNameFilter("RLE pattern (*.rle)");
  auto* name = save->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  QTest::keyClicks(name, folder.filePath("pentomino"));
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(Read(folder.filePath("pentomino.rle")), "#N pentomino\n#C Generation 0\nx = 3, y = 3, rule = B3/S23\nb2o$2o$bo!\n");
}

}  // namespace
}  // namespace life

namespace life {
namespace {

// Both saves offer the same file types in the same dialog, and the RLE type
// writes the layer each saves: the world shown, at its generation, or the
// initial world, at generation 0. Any other type writes a world file.
TEST_F(PatternCommandsTest, BothSavesWriteTheTypeChosenInTheDialog) {
  Click(panel().ButtonDead);
  Creatures()->setCurrentIndex(kRPentomino);
  ClickCell(60, 60);
  Click(panel().ButtonStep);  // the pentomino becomes the initial world
  Click(panel().ButtonStep);
  struct Case {
    QPushButton* button;
    const char* type;
    const char* typed;
    const char* written;  // the file the save writes
    std::string text;     // its start
  };
  const std::vector<Case> cases{
      {panel().ButtonSaveCurrentWorld, "RLE pattern (*.rle)", "now", "now.rle",
       "#N now\n#C Generation 2\nx = 4, y = 4, rule = B3/S23\n"},
      {panel().ButtonSaveBeginning, "RLE pattern (*.rle)", "start", "start.rle",
       "#N start\n#C Generation 0\nx = 3, y = 3, rule = B3/S23\nb2o$2o$bo!\n"},
      {panel().ButtonSaveBeginning, "World files (*.txt)", "start.RLE", "start.RLE",
       "#N start\n#C Generation 0\nx = 3, y = 3, rule = B3/S23\nb2o$2o$bo!\n"},
      {panel().ButtonSaveBeginning, "World files (*.txt)", "start.txt", "start.txt", "0 0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->objectName().toStdString() + " " + c.type + " " + c.typed);
    Click(c.button);
    auto* save = form.findChild<QFileDialog*>("SaveDialog1");
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(save));
    EXPECT_EQ(save->nameFilters(), QStringList({"World files (*.txt)", "RLE pattern (*.rle)", "Macrocell pattern (*.mc)"}));
    save->selectNameFilter(c.type);
    auto* name = save->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->clear();
    QTest::keyClicks(name, folder.filePath(c.typed));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_FALSE(save->isVisible());
    EXPECT_EQ(Read(folder.filePath(c.written)).substr(0, c.text.size()), c.text);
  }
  EXPECT_EQ(Problem(), nullptr) << ProblemText();
}

}  // namespace
}  // namespace life
