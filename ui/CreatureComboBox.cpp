#include "ui/CreatureComboBox.h"

#include <QLineEdit>

#include "engine/Creatures.h"

namespace life {

CreatureComboBox::CreatureComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // Qt's own completer keeps the typed case and never selects "no entry".
  setCompleter(nullptr);
  for (const Creature& creature : CreatureCatalogue()) {
    addItem(QString::fromUtf8(creature.Name.data(), static_cast<qsizetype>(creature.Name.size())));
  }
  setMaxVisibleItems(kCreatureCount);
  setCurrentIndex(0);
  connect(lineEdit(), &QLineEdit::textEdited, this, &CreatureComboBox::CompleteTypedText);
}

void CreatureComboBox::CompleteTypedText(const QString& typed) {
  // Deleting text selects the match but does not complete again, so
  // backspace can shorten what was typed.
  const bool deleting = typed.size() < lastTyped_.size();
  lastTyped_ = typed;
  int match = -1;
  for (int i = 0; i < count(); ++i) {
    if (itemText(i).startsWith(typed, Qt::CaseInsensitive)) {
      match = i;
      break;
    }
  }
  const int cursor = lineEdit()->cursorPosition();
  setCurrentIndex(match);
  if (match < 0 || deleting) {
    setEditText(typed);
    lineEdit()->setCursorPosition(cursor);
    return;
  }
  // Show the whole name with the completed part selected, so typing on replaces it.
  const QString name = itemText(match);
  setEditText(name);
  lineEdit()->setSelection(name.size(), typed.size() - name.size());
}

}  // namespace life
