#include "ui/commands/CopyPasteCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "engine/rules/GridSuffix.h"
#include "engine/rules/Rule.h"
#include "files/PatternWriter.h"
#include "files/UniverseRle.h"
#include "ui/files/PatternFileIo.h"

namespace life {

CopyPasteCommands::CopyPasteCommands(WindowParts& parts, PlacingCommands& placing,
                                     const std::optional<GridRect>& selection,
                                     const std::optional<PlaneBox>& planeSelection)
    : parts_(parts), placing_(placing), selection_(selection), planeSelection_(planeSelection) {
  parts_.menu.addSeparator();
  auto add = [this](const char* name, const QString& caption, const QKeySequence& key, auto handler) {
    auto* action = new QAction(caption, &parts_.window);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    parts_.window.addAction(action);
    parts_.menu.addAction(action);
    QObject::connect(action, &QAction::triggered, &parts_.window, handler);
    return action;
  };
  add("PastePattern1", QObject::tr("Paste Pattern"), QKeySequence(Qt::CTRL | Qt::Key_V), [this] { PastePattern(); });
  add("OpenPatternToPlace1", QObject::tr("Open Pattern to Place..."), {}, [this] {
    parts_.dialogs.AskToOpen([this](const ChosenFile& file) { OpenPatternToPlace(file.path); },
                             OpenPurpose::PatternToPlace);
  });
  copy_ = add("CopyWorldAsRLE1", QObject::tr("Copy World as RLE"), QKeySequence(Qt::CTRL | Qt::Key_C),
              [this] { CopyWorldAsRle(); });
}

void CopyPasteCommands::PastePattern() {
  PatternLoad load =
      PatternFromClipboard(QGuiApplication::clipboard()->mimeData(), parts_.world.Columns, parts_.world.Rows);
  if (!load.pattern) return parts_.report(load.problem);
  OfferPatternRule(*load.pattern);
  placing_.UsePattern(std::move(*load.pattern));
}

void CopyPasteCommands::OpenPatternToPlace(const QString& path) {
  PatternLoad load = OpenPatternFile(path, parts_.world.Columns, parts_.world.Rows);
  if (!load.pattern) return parts_.report(load.problem);
  OfferPatternRule(*load.pattern);
  placing_.UsePattern(std::move(*load.pattern));
}

// Shown without a nested event loop, so a running simulation goes on.
void CopyPasteCommands::OfferPatternRule(const Pattern& pattern) {
  if (pattern.Rule.empty()) return;
  const Rule& current = parts_.simulation.GetUniverse().CurrentRule();
  // A grid the header names is the world's to take when the pattern opens as one; placing leaves the size.
  const RuleWithGrid reading = ReadRuleWithGrid(pattern.Rule);
  if (!reading.ok()) return parts_.report(UnreadableRuleNote(pattern, reading.error, current));
  if (reading.rule == current) return;
  const QString theirs = QString::fromStdString(RuleString(reading.rule));
  const QString ours = QString::fromStdString(RuleString(current));
  auto* box = new QMessageBox(QMessageBox::Question, "Life Viewer",
                              QObject::tr("The pattern \"%1\" is written for the rule %2; the world runs under %3.")
                                  .arg(QString::fromStdString(pattern.Name), theirs, ours),
                              QMessageBox::NoButton, &parts_.window);
  box->setObjectName("PatternRule");
  box->setAttribute(Qt::WA_DeleteOnClose);
  QPushButton* take = box->addButton(QObject::tr("Use %1").arg(theirs), QMessageBox::AcceptRole);
  take->setObjectName("UsePatternRule");
  box->addButton(QObject::tr("Keep %1").arg(ours), QMessageBox::RejectRole)->setObjectName("KeepWorldRule");
  box->setDefaultButton(take);
  const Rule rule = reading.rule;
  QObject::connect(take, &QPushButton::clicked, &parts_.window,
                   [this, rule] { parts_.report(QString::fromStdString(parts_.simulation.SetRule(rule))); });
  box->open();
}

void CopyPasteCommands::CopyWorldAsRle() {
  const Universe& universe = parts_.simulation.GetUniverse();
  if (!universe.Bounds()) {
    const CellMeaning cells = MeaningUnder(universe.CurrentRule(), universe.AliveValue(), parts_.world.KeepsHistory);
    const std::string text = FormatUniverseRle(universe, planeSelection_.value_or(PlaneBox{}),
                                               PatternRule(universe.CurrentRule(), cells), universe.Generation(), cells);
    return QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  }
  QGuiApplication::clipboard()->setText(
      selection_ ? SelectionAsRle(parts_.world, *selection_, QObject::tr("Life Viewer selection"))
                 : CurrentWorldAsRle(parts_.world, QObject::tr("Life Viewer world")));
}

}  // namespace life
