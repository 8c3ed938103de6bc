// The file dialogs as a user meets them: built only when first asked for,
// proposing a name that typing replaces, in the folder last used, listing
// every file the viewer reads, starting on the file type last chosen for the
// same purpose, carrying out the chosen command the moment they are accepted,
// even when an auto-run tick has started a run loop while they were open, and
// leaving the keyboard to the window when they close.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <memory>
#include <vector>

#include "tests/ui/LayerCells.h"
#include "tests/ui/ScreenCells.h"
#include "tests/ui/ShownWindow.h"
#include "tests/ui/WhenHolds.h"
#include "ui/files/WorldFileIo.h"

namespace life {
namespace {

class FileDialogsTest : public ShownWindow {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ShownWindow::SetUp();
  }

  QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  QFileDialog* OpenDialog() { return form.findChild<QFileDialog*>("OpenDialog1"); }
  QFileDialog* SaveDialog() { return form.findChild<QFileDialog*>("SaveDialog1"); }
  static QLineEdit* NameBox(QFileDialog* dialog) { return dialog->findChild<QLineEdit*>("fileNameEdit"); }

  // Types into the dialog's name box as a user would, replacing what is
  // selected, and presses Enter.
  static void Choose(QFileDialog* dialog, const QString& name) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QLineEdit* box = NameBox(dialog);
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, name);
    QTest::keyClick(box, Qt::Key_Return);
  }

  // The names the dialog's listing shows usable under its current type.
  static QStringList Listed(QFileDialog* dialog) {
    auto* view = dialog->findChild<QListView*>("listView");
    if (view == nullptr) return {"no listing"};
    QStringList names;
    const QModelIndex folder = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(folder); ++row) {
      const QModelIndex entry = view->model()->index(row, 0, folder);
      if (entry.flags() & Qt::ItemIsEnabled) names << entry.data().toString();
    }
    names.sort();
    return names;
  }

  // Picks the file type with the arrow keys in the dialog's type list.
  static void PickType(QFileDialog* dialog, const QString& type) {
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    const int wanted = types->findText(type);
    ASSERT_GE(wanted, 0) << type.toStdString();
    while (types->currentIndex() != wanted) {
      QTest::keyClick(types, types->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }
    ASSERT_EQ(dialog->selectedNameFilter(), type);
  }

  static void ClickDialogButton(QFileDialog* dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
  }

  void WriteFile(const char* name, const QByteArray& bytes) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  // The cells a world file holds, read on the current grid.
  std::vector<std::int32_t> FileCells(const QString& path) {
    auto layer = std::make_unique<Layer>(world().Columns, world().Rows);
    EXPECT_EQ(OpenWorldFile(*layer, world().Columns, world().Rows, path), QString());
    return Cells(world(), *layer);
  }

  QTemporaryDir folder;
};

TEST_F(FileDialogsTest, DialogsAreBuiltOnlyWhenFirstAskedForAndStartInTheHomeFolder) {
  EXPECT_TRUE(form.findChildren<QFileDialog*>().isEmpty());

  Click(panel().ButtonOpenCurrentWorld);
  ASSERT_NE(OpenDialog(), nullptr);
  EXPECT_TRUE(OpenDialog()->isVisible());
  EXPECT_EQ(SaveDialog(), nullptr);
  EXPECT_EQ(QDir(OpenDialog()->directory()).absolutePath(), QDir::homePath());
  QTest::keyClick(OpenDialog(), Qt::Key_Escape);
  EXPECT_FALSE(OpenDialog()->isVisible());

  // The other open command shows the same dialog.
  Click(panel().ButtonOpenBeginning);
  EXPECT_EQ(form.findChildren<QFileDialog*>().size(), 1);
  EXPECT_TRUE(OpenDialog()->isVisible());
  QTest::keyClick(OpenDialog(), Qt::Key_Escape);
}

TEST_F(FileDialogsTest, TheNameLastChosenIsProposedSelectedInTheFolderLastUsed) {
  Click(panel().ButtonSaveCurrentWorld);
  ASSERT_NE(SaveDialog(), nullptr);
  Choose(SaveDialog(), Path("first.txt"));
  ASSERT_TRUE(QFile::exists(Path("first.txt")));
  EXPECT_FALSE(SaveDialog()->isVisible());

  // The other save command: the same dialog, proposing the name just chosen, selected.
  Click(panel().ButtonSaveBeginning);
  EXPECT_EQ(form.findChildren<QFileDialog*>().size(), 1);
  ASSERT_TRUE(SaveDialog()->isVisible());
  EXPECT_EQ(QDir(SaveDialog()->directory()).absolutePath(), QDir(folder.path()).absolutePath());
  EXPECT_EQ(NameBox(SaveDialog())->text(), "first.txt");
  EXPECT_EQ(NameBox(SaveDialog())->selectedText(), "first.txt");
  // Typing replaces it, and a bare name lands in the folder shown.
  Choose(SaveDialog(), "second.txt");
  EXPECT_TRUE(QFile::exists(Path("second.txt")));
  EXPECT_EQ(FileCells(Path("second.txt")), Cells(world(), world().BeginningWorld));

  // The open dialog starts in the folder the saves used.
  Click(panel().ButtonOpenCurrentWorld);
  ASSERT_NE(OpenDialog(), nullptr);
  EXPECT_EQ(QDir(OpenDialog()->directory()).absolutePath(), QDir(folder.path()).absolutePath());
  QTest::keyClick(OpenDialog(), Qt::Key_Escape);
}

// The three open commands, each asking for the one open dialog.
struct OpenCommand {
  const char* name;
  std::function<void(FileDialogsTest&)> ask;
};

const std::vector<OpenCommand>& OpenCommands() {
  static const std::vector<OpenCommand> commands = {
      {"open current world", [](FileDialogsTest& t) { t.Click(t.panel().ButtonOpenCurrentWorld); }},
      {"open initial world", [](FileDialogsTest& t) { t.Click(t.panel().ButtonOpenBeginning); }},
      {"open pattern to place", [](FileDialogsTest& t) { t.MenuItem("OpenPatternToPlace1")->trigger(); }},
  };
  return commands;
}

const QString kEveryKind = "World and pattern files (*.txt *.rle *.cells *.lif *.life *.mc *.mcl *.gz)";
const QString kPatterns = "Patterns (*.rle *.cells *.lif *.life *.mc *.mcl *.gz)";

// In a folder of world and pattern files each open command shows every file
// the viewer reads: the world opens start on the type listing them all, the
// pattern to place on the patterns.
TEST_F(FileDialogsTest, OpenDialogsListEveryReadableFileAndPlacingStartsOnPatterns) {
  WriteFile("acorn.rle", "x = 7, y = 3\nbo5b$3bo3b$2o2b3o!\n");
  WriteFile("glider.cells", "!Name: Glider\n.O\n..O\nOOO\n");
  WriteFile("notes.md", "not a pattern\n");
  ASSERT_EQ(SaveWorldFile(world().CurrentWorld, world().Columns, world().Rows, Path("soup.txt")), QString());
  // A save there makes it the folder the dialogs start in.
  Click(panel().ButtonSaveCurrentWorld);
  Choose(SaveDialog(), Path("saved.txt"));

  struct Case {
    const OpenCommand& command;
    QString type;
    QStringList listed;
  };
  const std::vector<Case> cases = {
      {OpenCommands()[0], kEveryKind, {"acorn.rle", "glider.cells", "saved.txt", "soup.txt"}},
      {OpenCommands()[1], kEveryKind, {"acorn.rle", "glider.cells", "saved.txt", "soup.txt"}},
      {OpenCommands()[2], kPatterns, {"acorn.rle", "glider.cells"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.name);
    c.command.ask(*this);
    ASSERT_NE(OpenDialog(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(OpenDialog()));
    EXPECT_EQ(OpenDialog()->nameFilters().first(), kEveryKind);
    EXPECT_EQ(OpenDialog()->selectedNameFilter(), c.type);
    // The listing arrives from a thread of its own.
    (void)QTest::qWaitFor([&] { return Listed(OpenDialog()) == c.listed; }, 10000);
    EXPECT_EQ(Listed(OpenDialog()), c.listed);
    QTest::keyClick(OpenDialog(), Qt::Key_Escape);
    ASSERT_FALSE(OpenDialog()->isVisible());
  }
}

// The type picked in an accepted dialog is where the next one for the same
// purpose starts; the other purpose keeps its own.
TEST_F(FileDialogsTest, TheTypeLastChosenIsKeptForEachPurpose) {
  // On a wrap-around world of the world's size, where Open Initial World stays within reach.
  WriteFile("acorn.rle", QString("x = 7, y = 3, rule = B3/S23:T%1,%2\nbo5b$3bo3b$2o2b3o!\n")
                             .arg(world().Columns)
                             .arg(world().Rows)
                             .toUtf8());
  ASSERT_EQ(SaveWorldFile(world().CurrentWorld, world().Columns, world().Rows, Path("soup.txt")), QString());
  struct Case {
    const OpenCommand& command;
    QString pick;  // empty: leave the type as offered
    QString expectedAtStart;
  };
  const std::vector<Case> cases = {
      {OpenCommands()[0], "Patterns (*.rle *.cells *.lif *.life *.mc *.mcl *.gz)", kEveryKind},
      {OpenCommands()[1], "", kPatterns},  // a world file: the initial world holds no pattern
      {OpenCommands()[2], "All files (*)", kPatterns},
      {OpenCommands()[2], "", "All files (*)"},
      {OpenCommands()[0], "", kPatterns},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command.name) + " picking " + c.pick.toStdString());
    c.command.ask(*this);
    ASSERT_NE(OpenDialog(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(OpenDialog()));
    EXPECT_EQ(OpenDialog()->selectedNameFilter(), c.expectedAtStart);
    if (!c.pick.isEmpty()) PickType(OpenDialog(), c.pick);
    NameBox(OpenDialog())->clear();
    Choose(OpenDialog(), Path(&c.command == &OpenCommands()[1] ? "soup.txt" : "acorn.rle"));
    ASSERT_FALSE(OpenDialog()->isVisible());
  }
  EXPECT_EQ(form.findChild<QMessageBox*>("FileProblem"), nullptr);

  // The save dialog keeps the type it was last accepted with.
  Click(panel().ButtonSaveCurrentWorld);
  ASSERT_NE(SaveDialog(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(SaveDialog()));
  EXPECT_EQ(SaveDialog()->selectedNameFilter(), "World files (*.txt)");
  PickType(SaveDialog(), "RLE pattern (*.rle)");
  Choose(SaveDialog(), Path("now"));
  EXPECT_TRUE(QFile::exists(Path("now.rle")));
  Click(panel().ButtonSaveBeginning);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(SaveDialog()));
  EXPECT_EQ(SaveDialog()->selectedNameFilter(), "RLE pattern (*.rle)");
  QTest::keyClick(SaveDialog(), Qt::Key_Escape);
}

// The plane has no world file: its save dialog offers the pattern types,
// RLE first, and a name typed without an ending is saved as RLE keeping the
// cells' place; each universe's dialog keeps its own last type.
TEST_F(FileDialogsTest, OnThePlaneSavingOffersThePatternTypes) {
  const QStringList patternTypes{"RLE pattern (*.rle)", "Macrocell pattern (*.mc)"};
  Click(panel().ButtonDead);
  QTest::keyClick(&form, Qt::Key_U);
  ASSERT_TRUE(form.OnPlane());
  const std::string_view glider[] = {".O.", "..O", "OOO"};
  form.GetSimulation().PlacePattern(-70, 90, glider);
  for (QPushButton* save : {panel().ButtonSaveCurrentWorld, panel().ButtonSaveBeginning}) {
    Click(save);
    ASSERT_NE(SaveDialog(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(SaveDialog()));
    EXPECT_EQ(SaveDialog()->nameFilters(), patternTypes);
    EXPECT_EQ(SaveDialog()->selectedNameFilter(), patternTypes.first());
    QTest::keyClick(SaveDialog(), Qt::Key_Escape);
  }
  Click(panel().ButtonSaveCurrentWorld);
  Choose(SaveDialog(), Path("far"));
  QFile saved(Path("far.rle"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().startsWith("#CXRLE Pos=-70,90"));
  // The world's dialog comes back with the world's types and its own last choice.
  MenuItem("SwitchUniverse1")->trigger();
  ASSERT_FALSE(form.OnPlane());
  Click(panel().ButtonSaveCurrentWorld);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(SaveDialog()));
  EXPECT_EQ(SaveDialog()->nameFilters().first(), "World files (*.txt)");
  EXPECT_EQ(SaveDialog()->selectedNameFilter(), "World files (*.txt)");
  QTest::keyClick(SaveDialog(), Qt::Key_Escape);
}

// Whether the dialog is cancelled or accepted, with its name completion
// showing, the keyboard is the window's again: no completion list stays on
// the screen and the next key press steps the world.
class DialogClosingTest : public FileDialogsTest {
 protected:
  void CloseWithCompletionShowing(QDialogButtonBox::StandardButton button) {
    WriteFile("acorn.rle", "x = 7, y = 3\nbo5b$3bo3b$2o2b3o!\n");
    WriteFile("acorn-two.rle", "x = 7, y = 3\nbo5b$3bo3b$2o2b3o!\n");
    Click(panel().ButtonSaveCurrentWorld);
    Choose(SaveDialog(), Path("saved.txt"));

    Click(panel().ButtonOpenCurrentWorld);
    QFileDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QLineEdit* box = NameBox(dialog);
    ASSERT_NE(box->completer(), nullptr);
    // The dialog lists the folder in the background; what is typed before the
    // listing arrives completes nothing, so it is typed again until it does.
    ASSERT_TRUE(QTest::qWaitFor(
        [box] {
          if (box->completer()->popup()->isVisible()) return true;
          box->clear();
          QTest::keyClicks(box, "acorn");
          return box->completer()->popup()->isVisible();
        },
        10000));
    QTest::keyClicks(box, ".rle");
    ClickDialogButton(dialog, button);

    ASSERT_FALSE(dialog->isVisible());
    EXPECT_FALSE(box->completer()->popup()->isVisible());
    (void)QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == form.windowHandle(); }, 10000);
    ASSERT_EQ(QGuiApplication::focusWindow(), form.windowHandle());
    EXPECT_EQ(QApplication::focusWidget(), &form);
    // On the plane the pattern opened on, or on the world when cancelled.
    const int before = form.GetSimulation().Iterations();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_N);
    EXPECT_EQ(form.GetSimulation().Iterations(), before + 1);
    EXPECT_EQ(form.findChild<QMessageBox*>("FileProblem"), nullptr);
  }
};

TEST_F(DialogClosingTest, CancelledLeavesNoCompletionAndTheKeysToTheWindow) {
  CloseWithCompletionShowing(QDialogButtonBox::Cancel);
}

TEST_F(DialogClosingTest, AcceptedLeavesNoCompletionAndTheKeysToTheWindow) {
  CloseWithCompletionShowing(QDialogButtonBox::Open);
}

// Auto Run is ticked and a file dialog opened; the next tick starts its run
// loop while the dialog is still open. Accepted from inside that loop, the
// command has done its work before the pump returns, and a Close straight
// after cannot lose it.
TEST_F(FileDialogsTest, ACommandAcceptedWhileAnAutoRunLoopRunsIsDoneAtOnce) {
  struct Case {
    const char* name;
    QPushButton* button;
    std::function<QFileDialog*()> dialog;
    // Checked in the same pump as the acceptance, before any further generation.
    std::function<void(const QString& path)> doneAtOnce;
  };
  const QString opened = Path("opened.txt");
  Click(panel().ButtonDead);
  ASSERT_EQ(SaveWorldFile(world().CurrentWorld, world().Columns, world().Rows, opened), QString());
  Click(panel().ButtonRandom);

  const std::vector<Case> cases = {
      {"save", panel().ButtonSaveCurrentWorld, [this] { return SaveDialog(); },
       [this](const QString& path) {
         ASSERT_TRUE(QFile::exists(path));
         EXPECT_EQ(FileCells(path), Cells(world(), world().CurrentWorld));
       }},
      {"open", panel().ButtonOpenCurrentWorld, [this] { return OpenDialog(); },
       [this](const QString& path) {
         EXPECT_EQ(world().CountLiveCells(), 0);
         EXPECT_EQ(Cells(world(), world().CurrentWorld), FileCells(path));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = c.name == std::string("save") ? Path("saved.txt") : opened;
    Timer()->setInterval(kAutoRunFirstInterval);  // the first tick soon, not a scene's length
    Click(panel().CheckBoxAutoRun);
    ASSERT_TRUE(Timer()->isActive());
    Click(c.button);
    // The click has returned with the dialog open and nothing running yet.
    ASSERT_NE(c.dialog(), nullptr);
    ASSERT_TRUE(c.dialog()->isVisible());
    ASSERT_FALSE(form.GetSimulation().Running());

    bool accepted = false;
    watchdog.Expect("ButtonStop");
    QObject scope;  // ends the wait if no loop started
    WhenHolds(&scope, [this] { return form.GetSimulation().Running(); }, [&] {
      Choose(c.dialog(), path);
      accepted = true;
      c.doneAtOnce(path);
      Click(panel().CheckBoxAutoRun);
      Click(panel().ButtonStop);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted; }, 20000))
        << "no auto-run loop started while the dialog was open";
    EXPECT_FALSE(c.dialog()->isVisible());
    EXPECT_FALSE(Timer()->isActive());
  }
  EXPECT_EQ(form.findChild<QMessageBox*>("FileProblem"), nullptr);
}

// Files no world can come from, typed into the open dialog: each is refused
// with a message naming what it is, at once, and the world stays as shown.
TEST_F(FileDialogsTest, ASpecialFileChosenToOpenIsRefusedByNameAndChangesNothing) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600), 0);
  struct Case {
    QString path;
    const char* named;
  };
  const std::vector<Case> cases = {{Path("pipe"), "named pipe"}, {"/dev/zero", "character device"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    const auto before = Cells(world(), world().CurrentWorld);
    Click(panel().ButtonOpenCurrentWorld);
    ASSERT_NE(OpenDialog(), nullptr);
    Choose(OpenDialog(), c.path);
    EXPECT_FALSE(OpenDialog()->isVisible());

    auto* problem = form.findChild<QMessageBox*>("FileProblem");
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->text().contains(c.named)) << problem->text().toStdString();
    EXPECT_EQ(Cells(world(), world().CurrentWorld), before);
    EXPECT_TRUE(ScreenShowsWorld(form));
    delete problem;
  }
}

TEST_F(FileDialogsTest, CloseRightAfterASaveAcceptedInARunLoopKeepsTheFile) {
  Click(panel().CheckBoxAutoRun);
  Click(panel().ButtonSaveCurrentWorld);
  ASSERT_NE(SaveDialog(), nullptr);
  std::vector<std::int32_t> savedWorld;
  bool closed = false;
  watchdog.Expect("ButtonClose");
  QObject scope;  // ends the wait if no loop started
  WhenHolds(&scope, [this] { return form.GetSimulation().Running(); }, [&] {
    Choose(SaveDialog(), Path("kept.txt"));
    savedWorld = Cells(world(), world().CurrentWorld);
    Click(panel().ButtonClose);
    closed = true;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 20000)) << "no auto-run loop started while the dialog was open";
  EXPECT_FALSE(form.isVisible());
  ASSERT_TRUE(QFile::exists(Path("kept.txt")));
  EXPECT_EQ(FileCells(Path("kept.txt")), savedWorld);
}

// Opening a named pipe can wait for ever for a writer: one chosen in the
// open dialog is refused from what the name is, without ever being opened.
TEST_F(FileDialogsTest, ANamedPipeChosenToOpenIsNeverOpened) {
  const QByteArray pipe = QFile::encodeName(Path("pipe"));
  ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
  Click(panel().ButtonOpenCurrentWorld);
  ASSERT_NE(OpenDialog(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(OpenDialog()));
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, pipe.constData(), IN_OPEN), 0);
  Choose(OpenDialog(), Path("pipe"));
  auto* problem = form.findChild<QMessageBox*>("FileProblem");
  ASSERT_NE(problem, nullptr);
  EXPECT_TRUE(problem->text().contains("named pipe")) << problem->text().toStdString();
  alignas(inotify_event) char events[4096];
  EXPECT_LT(::read(watch, events, sizeof events), 0) << "the pipe was opened";
  ::close(watch);
}

// While a file dialog asks, a second request for it is ignored: the one on
// the screen keeps its command (saving the current world, opening into it).
TEST_F(FileDialogsTest, ASecondRequestWhileTheDialogShowsKeepsTheFirstCommand) {
  Click(panel().ButtonRandom);
  for (int i = 0; i < 3; ++i) form.GetSimulation().Step();  // the initial world differs now
  const auto current = Cells(world(), world().CurrentWorld);
  ASSERT_NE(Cells(world(), world().BeginningWorld), current);
  Click(panel().ButtonSaveCurrentWorld);
  MenuItem("SaveInitialWorld1")->trigger();
  Choose(SaveDialog(), Path("first.txt"));
  EXPECT_EQ(FileCells(Path("first.txt")), current);

  Click(panel().ButtonRandom);
  const auto beginning = Cells(world(), world().BeginningWorld);
  Click(panel().ButtonOpenCurrentWorld);
  MenuItem("OpenInitialWorld1")->trigger();
  Choose(OpenDialog(), Path("first.txt"));
  EXPECT_EQ(Cells(world(), world().CurrentWorld), current);
  EXPECT_EQ(Cells(world(), world().BeginningWorld), beginning);
}

}  // namespace
}  // namespace life
