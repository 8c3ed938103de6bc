// The library of classic patterns in the window: B and the right-click menu
// open it, every entry shows its picture, the search field and the kind
// chooser narrow what shows, Open starts the world afresh from the entry
// and Place puts it on the pointer. Checked on the world and on the screen.

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "engine/patterns/Creatures.h"
#include "tests/ui/LayerCells.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "ui/library/LibraryWindow.h"
#include "ui/library/PatternThumbnail.h"

namespace life {
namespace {

using Cell = std::pair<int, int>;  // column, row

const LibraryEntry& Entry(std::string_view name) {
  const auto library = PatternLibrary();
  const auto found = std::find_if(library.begin(), library.end(), [&](const LibraryEntry& e) { return e.name == name; });
  EXPECT_NE(found, library.end()) << name;
  return *found;
}

std::set<Cell> Stamped(const Pattern& pattern, int x, int y, const World& world) {
  std::set<Cell> live;
  for (int i = 0; i < pattern.Height; ++i) {
    for (int j = 0; j < pattern.Width; ++j) {
      if (pattern.Rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == 'O') {
        live.insert({(x + j) % world.Columns, (y + i) % world.Rows});
      }
    }
  }
  return live;
}

class LibraryWindowTest : public ShownWindow {
 protected:
  // Opens the library with its key, or its menu entry (keys do not come
  // back to the window after a dialog on the offscreen platform).
  LibraryWindow* OpenLibrary(bool byKey = false) {
    if (byKey) {
      QTest::keyClick(&form, Qt::Key_B);
    } else {
      MenuItem("Library1")->trigger();
    }
    LibraryWindow* library = form.findChild<LibraryWindow*>("LibraryWindow");
    EXPECT_NE(library, nullptr);
    if (library == nullptr) return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(library));
    return library;
  }
  // The names the list shows, in order.
  static std::vector<std::string> Shown(const LibraryWindow& library) {
    std::vector<std::string> names;
    for (int row = 0; row < library.ListPatterns->count(); ++row) {
      const QListWidgetItem* item = library.ListPatterns->item(row);
      if (!item->isHidden()) names.push_back(item->text().toStdString());
    }
    return names;
  }
  // Types `text` into the search field and picks the entry named `name`
  // with the arrow keys.
  static void Choose(LibraryWindow& library, const QString& text, std::string_view name) {
    library.EditSearch->clear();
    QTest::keyClicks(library.EditSearch, text);
    for (int tries = 0; tries < 20; ++tries) {
      if (library.Chosen() != nullptr && library.Chosen()->name == name) return;
      QTest::keyClick(library.EditSearch, Qt::Key_Right);
      QTest::keyClick(library.ListPatterns, Qt::Key_Right);
    }
    ADD_FAILURE() << "could not choose " << name;
  }
  void HidePanel() { MenuItem("HideControls1")->trigger(); }
};

TEST_F(LibraryWindowTest, KeyAndMenuOpenItWithAPictureOfEveryEntry) {
  QAction* command = MenuItem("Library1");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->text(), "Pattern Library...");
  EXPECT_EQ(command->shortcut(), QKeySequence(Qt::Key_B));
  QMenu* menu = form.findChild<QMenu*>("PopupMenu1");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->actions().contains(command));

  LibraryWindow* library = OpenLibrary(true);
  ASSERT_NE(library, nullptr);
  EXPECT_TRUE(library->EditSearch->hasFocus());
  ASSERT_EQ(library->ListPatterns->count(), static_cast<int>(PatternLibrary().size()));
  for (int row = 0; row < library->ListPatterns->count(); ++row) {
    const QListWidgetItem* item = library->ListPatterns->item(row);
    EXPECT_EQ(item->text().toStdString(), PatternLibrary()[static_cast<std::size_t>(row)].name);
    EXPECT_FALSE(item->icon().isNull()) << item->text().toStdString();
  }
  // The first entry is chosen, and what it is shows under the pictures.
  ASSERT_NE(library->Chosen(), nullptr);
  EXPECT_EQ(library->Chosen()->name, PatternLibrary()[0].name);
  EXPECT_TRUE(library->LabelDetails->text().contains("never changes")) << library->LabelDetails->text().toStdString();

  // Esc closes it and the world is as it was; the menu entry opens it again.
  const auto before = LiveCells(world());
  QTest::keyClick(library->EditSearch, Qt::Key_Escape);
  EXPECT_FALSE(library->isVisible());
  EXPECT_EQ(LiveCells(world()), before);
  command->trigger();
  EXPECT_TRUE(library->isVisible());
}

// A name typed whole chooses its entry, though others holding it come first.
TEST_F(LibraryWindowTest, ANameTypedWholeChoosesItsEntry) {
  LibraryWindow* library = OpenLibrary();
  ASSERT_NE(library, nullptr);
  QTest::keyClicks(library->EditSearch, "gosper glider gun");
  EXPECT_EQ(Shown(*library), (std::vector<std::string>{"Gosper glider gun with eater", "Gosper glider gun"}));
  ASSERT_NE(library->Chosen(), nullptr);
  EXPECT_EQ(library->Chosen()->name, "Gosper glider gun");
  // One letter more, and the longer name is the only one left.
  QTest::keyClicks(library->EditSearch, " ");
  QTest::keyClicks(library->EditSearch, "w");
  EXPECT_EQ(library->Chosen()->name, "Gosper glider gun with eater");
}

TEST_F(LibraryWindowTest, SearchAndKindNarrowWhatShows) {
  LibraryWindow* library = OpenLibrary();
  ASSERT_NE(library, nullptr);
  const struct {
    QString text;
    QString kind;  // the kind chooser's entry
    std::vector<std::string> shown;
    std::string chosen = {};  // empty: the first shown
  } cases[] = {
      // "gun" begins a kind: a gun is chosen, not the oscillator before it.
      {"gun", "All kinds", {"Gosper glider gun with eater", "Gosper glider gun", "Simkin glider gun"},
       "Gosper glider gun"},
      {"GLIDER", "Guns", {"Gosper glider gun", "Simkin glider gun"}},
      {"", "Methuselahs", {"R-pentomino", "Acorn", "Diehard", "B-heptomino", "Pi-heptomino", "Herschel", "Rabbits",
                           "Thunderbird", "Century", "T-tetromino"}},
      {"weight", "All kinds", {"Lightweight spaceship", "Middleweight spaceship", "Heavyweight spaceship"}},
      {"spaceship", "Oscillators", {}},
      {"puffer", "All kinds", {"Puffer 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " / " + c.kind.toStdString());
    library->EditSearch->clear();
    QTest::keyClicks(library->EditSearch, c.text);
    library->ComboKind->setCurrentIndex(library->ComboKind->findText(c.kind));
    EXPECT_EQ(Shown(*library), c.shown);
    if (c.shown.empty()) {
      EXPECT_EQ(library->Chosen(), nullptr);
      EXPECT_FALSE(library->ButtonOpen->isEnabled());
      EXPECT_FALSE(library->ButtonPlace->isEnabled());
      EXPECT_EQ(library->LabelDetails->text(), "No pattern matches.");
    } else {
      const std::string& chosen = c.chosen.empty() ? c.shown.front() : c.chosen;
      ASSERT_NE(library->Chosen(), nullptr);
      EXPECT_EQ(library->Chosen()->name, chosen);
      EXPECT_TRUE(library->LabelDetails->text().contains(QString::fromStdString(chosen)));
    }
  }
}

// Open starts the world afresh from the entry, centred, under its rule;
// one Undo takes it back.
TEST_F(LibraryWindowTest, OpenStartsTheWorldFromTheEntry) {
  const struct {
    std::string_view name;
    QString search;
    bool highLife;
  } cases[] = {{"Pulsar", "pulsar", false}, {"Replicator", "repl", true}, {"Gosper glider gun", "gosper", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Click(panel().ButtonRandom);
    Click(panel().ButtonStep);
    const auto before = LiveCells(world());
    LibraryWindow* library = OpenLibrary();
    ASSERT_NE(library, nullptr);
    Choose(*library, c.search, c.name);
    Click(library->ButtonOpen);
    EXPECT_FALSE(library->isVisible());

    const Pattern pattern = LibraryPattern(Entry(c.name));
    EXPECT_EQ(LiveCells(world()),
              Stamped(pattern, (world().Columns - pattern.Width) / 2, (world().Rows - pattern.Height) / 2, world()));
    EXPECT_EQ(world().Iterations, 0);
    EXPECT_EQ(panel().EditPop->text().toInt(), pattern.LiveCount());
    EXPECT_EQ(panel().RadioHighLife->isChecked(), c.highLife);
    EXPECT_TRUE(ScreenShowsWorld(form));

    MenuItem("Undo1")->trigger();
    EXPECT_EQ(LiveCells(world()), before);
    EXPECT_TRUE(panel().RadioConway->isChecked());
  }
}

// Place puts the entry on the pointer as a pasted pattern: the creature
// list's extra entry, stamped by each click.
TEST_F(LibraryWindowTest, PlacePutsTheEntryOnThePointer) {
  HidePanel();
  Click(panel().ButtonDead);
  LibraryWindow* library = OpenLibrary();
  ASSERT_NE(library, nullptr);
  Choose(*library, "lightweight", "Lightweight spaceship");
  Click(library->ButtonPlace);
  EXPECT_FALSE(library->isVisible());
  QComboBox* creatures = panel().ComboBoxCreature;
  ASSERT_EQ(creatures->count(), kCreatureCount + 1);
  EXPECT_EQ(creatures->currentText(), "Lightweight spaceship");
  EXPECT_EQ(world().CountLiveCells(), 0);

  const Pattern ship = LibraryPattern(Entry("Lightweight spaceship"));
  ClickCell(10, 12);
  ClickCell(30, 5);
  auto both = Stamped(ship, 10, 12, world());
  both.merge(Stamped(ship, 30, 5, world()));
  EXPECT_EQ(LiveCells(world()), both);
  EXPECT_TRUE(ScreenShowsWorld(form));

  // A second entry placed replaces the first on the pointer.
  library = OpenLibrary();
  Choose(*library, "glider", "Glider");
  Click(library->ButtonPlace);
  EXPECT_EQ(creatures->count(), kCreatureCount + 1);
  EXPECT_EQ(creatures->currentText(), "Glider");
  EXPECT_EQ(form.findChild<QMessageBox*>("PatternRule"), nullptr) << "the glider's rule is the world's";

  // An entry of another rule offers its rule, as a pattern file to place does.
  library = OpenLibrary();
  Choose(*library, "replicator", "Replicator");
  Click(library->ButtonPlace);
  EXPECT_EQ(creatures->currentText(), "Replicator");
  auto* question = form.findChild<QMessageBox*>("PatternRule");
  ASSERT_NE(question, nullptr);
  Click(question->findChild<QPushButton*>("UsePatternRule"));
  EXPECT_TRUE(panel().RadioHighLife->isChecked());
  EXPECT_EQ(world().ConwayRules.rule, kHighLifeRule);
}

// On the unbounded plane Open starts the plane afresh about its origin.
TEST_F(LibraryWindowTest, OpenOnThePlaneStartsThePlaneFromTheEntry) {
  MenuItem("SwitchUniverse1")->trigger();
  ASSERT_TRUE(form.OnPlane());
  LibraryWindow* library = OpenLibrary();
  ASSERT_NE(library, nullptr);
  Choose(*library, "gosper", "Gosper glider gun");
  Click(library->ButtonOpen);
  const Universe& cells = form.GetSimulation().GetUniverse();
  EXPECT_EQ(cells.Population(), 36u);
  const PlaneBox box = cells.LiveBox();
  EXPECT_EQ(box.right - box.left + 1, 36);
  EXPECT_EQ(box.bottom - box.top + 1, 9);
  EXPECT_EQ(panel().EditIterations->text(), "0");
  // Its first glider leaves after 30 generations.
  for (int step = 0; step < 30; ++step) Click(panel().ButtonStep);
  EXPECT_EQ(cells.Population(), 36u + 5u);
}

TEST(PatternThumbnailTest, CellsAreSquaresCentredOrBlocksWhenThePatternIsLarge) {
  const struct {
    std::vector<std::string> rows;
    QSize size;
    int whitePixels;
  } cases[] = {
      // A glider at the largest cell, 16 pixels with a dark line: 15 x 15 each.
      {{".O.", "..O", "OOO"}, {100, 100}, 5 * 15 * 15},
      // Three cells across in 12 pixels: 4 each, 3 x 3 drawn.
      {{"OOO"}, {12, 12}, 3 * 3 * 3},
      // Two pixels a cell, no line between.
      {{"OO", "OO"}, {4, 5}, 4 * 4},
      // 40 cells across 20 pixels: two cells a pixel, white where any lives.
      {{std::string(40, 'O')}, {20, 20}, 20},
      {{"O" + std::string(39, '.')}, {20, 20}, 1},
  };
  for (const auto& c : cases) {
    Pattern pattern;
    pattern.Rows = c.rows;
    pattern.Height = static_cast<int>(c.rows.size());
    pattern.Width = static_cast<int>(c.rows[0].size());
    const QImage image = PatternThumbnail(pattern, c.size);
    ASSERT_EQ(image.size(), c.size);
    int white = 0;
    QRect whiteBox;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == qRgb(255, 255, 255)) {
          ++white;
          whiteBox |= QRect(x, y, 1, 1);
        } else {
          EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 0));
        }
      }
    }
    EXPECT_EQ(white, c.whitePixels) << c.rows[0];
    // The pattern sits in the middle.
    if (pattern.LiveCount() == pattern.Width * pattern.Height) {
      EXPECT_LE(std::abs(whiteBox.left() - (c.size.width() - 1 - whiteBox.right())), 2) << c.rows[0];
      EXPECT_LE(std::abs(whiteBox.top() - (c.size.height() - 1 - whiteBox.bottom())), 2) << c.rows[0];
    }
  }
}

}  // namespace
}  // namespace life
