// The window's pattern commands: a pattern pasted or opened to place becomes
// one extra entry of the creature list that each left click stamps; a
// pattern opened as the current world replaces it, centred; the world goes
// out as RLE to the clipboard or a file.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSize>
#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/Creatures.h"
#include "engine/Rule.h"
#include "ui/FileReading.h"
#include "ui/MainWindow.h"
#include "ui/PatternFileIo.h"

namespace life {

namespace {

std::vector<std::string_view> RowViews(const Pattern& pattern) {
  return {pattern.Rows.begin(), pattern.Rows.end()};
}

// The world's size, grown where a pattern does not fit to the pattern's
// size with a quarter of it to spare on each side, up to the largest size.
QSize SizeFitting(int width, int height, int columns, int rows) {
  const auto grown = [](int pattern, int world, int largest) {
    return pattern <= world ? world : std::min(largest, pattern + 2 * (pattern / 4));
  };
  return {grown(width, columns, kMaxColumns), grown(height, rows, kMaxRows)};
}

}  // namespace

void TForm1::AddPatternCommands() {
  PopupMenu1->addSeparator();
  auto add = [this](const char* name, const QString& caption, const QKeySequence& key, auto handler) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    addAction(action);
    PopupMenu1->addAction(action);
    connect(action, &QAction::triggered, this, handler);
  };
  add("PastePattern1", tr("Paste Pattern"), QKeySequence(Qt::CTRL | Qt::Key_V), [this] { PastePattern(); });
  add("OpenPatternToPlace1", tr("Open Pattern to Place..."), {}, [this] {
    fileDialogs_.AskToOpen([this](const ChosenFile& file) { OpenPatternToPlace(file.path); },
                           OpenPurpose::PatternToPlace);
  });
  add("CopyWorldAsRLE1", tr("Copy World as RLE"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyWorldAsRle(); });
  CopyWorldAsRLE1 = findChild<QAction*>("CopyWorldAsRLE1");
}

void TForm1::PastePattern() {
  PatternLoad load = PatternFromClipboardText(QGuiApplication::clipboard()->text(), world_->Columns, world_->Rows);
  if (!load.pattern) return ReportFileProblem(load.problem);
  UsePatternForPlacing(std::move(*load.pattern));
}

void TForm1::OpenPatternToPlace(const QString& path) {
  PatternLoad load = OpenPatternFile(path, world_->Columns, world_->Rows);
  if (!load.pattern) return ReportFileProblem(load.problem);
  UsePatternForPlacing(std::move(*load.pattern));
}

void TForm1::CopyWorldAsRle() {
  QGuiApplication::clipboard()->setText(selection_ ? SelectionAsRle(*world_, *selection_, tr("Life Viewer selection"))
                                                   : CurrentWorldAsRle(*world_, tr("Life Viewer world")));
}

// The sixteen built-in entries keep their indexes (the demo uses them); the
// pattern is the seventeenth, replaced by the next one.
void TForm1::UsePatternForPlacing(Pattern pattern) {
  const QString name = QString::fromStdString(pattern.Name);
  placement_.UsePattern(std::move(pattern.Rows));
  CreatureComboBox* list = panel_.ComboBoxCreature;
  if (list->count() > kPlacedPatternIndex) {
    list->setItemText(kPlacedPatternIndex, name);
  } else {
    list->addItem(name);
    list->setMaxVisibleItems(list->count());
  }
  list->setCurrentIndex(kPlacedPatternIndex);
  list->setEditText(name);
  list->lineEdit()->setCursorPosition(0);  // the name shown from its start, as for the other entries
  ShowEditState();
}

bool TForm1::OpenedAsPattern(const QString& path) {
  const FileRead read = ReadRegularFile(path, kPatternFileReadLimit);
  if (!read.problem.isEmpty()) {
    ReportFileProblem(read.problem);
    return true;
  }
  if (StartsLikeWorldText(read.bytes)) return false;
  if (DetectPatternFormat(std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size()))) ==
      PatternFormat::Unknown) {
    ReportFileProblem(tr("\"%1\" holds neither world values nor a pattern (RLE, plaintext or Life 1.06).")
                          .arg(QDir::toNativeSeparators(path)));
    return true;
  }
  // A pattern larger than the world makes it grow, up to the largest size.
  const PatternLoad load = PatternFromFileBytes(read.bytes, read.cutShort, path, kMaxColumns, kMaxRows);
  if (!load.pattern) {
    ReportFileProblem(load.problem);
    return true;
  }
  const Pattern& pattern = *load.pattern;
  // The rule and the cells come back together on Undo.
  const Simulation::EditGroup edit = simulation_.GroupEdits();
  if (!pattern.Rule.empty()) {
    const RuleReading reading = ReadRule(pattern.Rule);
    if (reading.ok()) {
      ChangeRule(reading.rule);
    } else {
      ReportFileProblem(UnreadableRuleNote(pattern, world_->ConwayRules.rule));
    }
  }
  const std::vector<std::string_view> rows = RowViews(pattern);
  const QSize fitting = SizeFitting(pattern.Width, pattern.Height, world_->Columns, world_->Rows);
  simulation_.ResizeWorld(fitting.width(), fitting.height());
  CentrePattern(*world_, rows);
  simulation_.WorldEdited();
  return true;
}

}  // namespace life
