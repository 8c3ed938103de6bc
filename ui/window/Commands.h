#pragma once
// The window's commands as actions. A panel button, a right-click menu entry
// and a key all trigger the same action, so they can never disagree. Adding
// a command is one call:
//   PopupMenu1->addAction(AddCommand(this, "Undo1", "Undo", {QKeySequence::Undo}, [this] { ... }));

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>
#include <utility>

namespace life {

// Creates the action `name` with its caption and keys, active whenever the
// window is (also while the control panel is hidden), shown with its keys in
// menus. The keys are also kept as the command's own, for the key overview,
// even while a toggle lends them to its partner (see CommandKeys).
QAction* MakeCommand(QWidget* window, const char* name, const QString& caption, const QList<QKeySequence>& keys);

template <typename Handler>
QAction* AddCommand(QWidget* window, const char* name, const QString& caption, const QList<QKeySequence>& keys,
                    Handler handler) {
  QAction* action = MakeCommand(window, name, caption, keys);
  QObject::connect(action, &QAction::triggered, window, std::move(handler));
  return action;
}

// The keys a command was made with, whether or not it holds them right now.
QList<QKeySequence> CommandKeys(const QAction* action);

// Two commands sharing keys, such as Run and Stop on Space: the keys sit on
// `active` and are taken from `idle`, so the menu shows them beside the
// entry a key press would trigger now.
void LendKeys(QAction* active, QAction* idle);

// One key several commands share, such as Esc: it sits on `holder` alone;
// the others keep their other keys.
void LendKey(const QKeySequence& key, QAction* holder, const QList<QAction*>& sharing);

}  // namespace life
