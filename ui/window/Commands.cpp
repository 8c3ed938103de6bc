#include "ui/window/Commands.h"

#include <QVariant>

namespace life {

namespace {

constexpr const char* kKeysProperty = "commandKeys";

}  // namespace

QAction* MakeCommand(QWidget* window, const char* name, const QString& caption, const QList<QKeySequence>& keys) {
  auto* action = new QAction(caption, window);
  action->setObjectName(name);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setShortcutVisibleInContextMenu(true);
  action->setProperty(kKeysProperty, QVariant::fromValue(keys));
  window->addAction(action);
  return action;
}

QList<QKeySequence> CommandKeys(const QAction* action) {
  const QVariant keys = action->property(kKeysProperty);
  // An action made elsewhere has only the keys it holds.
  return keys.isValid() ? keys.value<QList<QKeySequence>>() : action->shortcuts();
}

void LendKeys(QAction* active, QAction* idle) {
  if (!idle->shortcuts().isEmpty()) idle->setShortcuts({});
  if (active->shortcuts() != CommandKeys(active)) active->setShortcuts(CommandKeys(active));
}

void LendKey(const QKeySequence& key, QAction* holder, const QList<QAction*>& sharing) {
  for (QAction* action : sharing) {
    QList<QKeySequence> keys = CommandKeys(action);
    if (action != holder) keys.removeAll(key);
    if (action->shortcuts() != keys) action->setShortcuts(keys);
  }
}

}  // namespace life
