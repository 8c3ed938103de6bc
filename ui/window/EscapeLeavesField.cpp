#include "ui/window/EscapeLeavesField.h"

#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace life {

namespace {

bool IsPlainEscape(const QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

}  // namespace

void EscapeLeavesField::Install(QWidget* field, std::function<void()> takeBack) {
  field->installEventFilter(new EscapeLeavesField(field, std::move(takeBack)));
}

EscapeLeavesField::EscapeLeavesField(QWidget* field, std::function<void()> takeBack)
    : QObject(field), field_(field), takeBack_(std::move(takeBack)) {}

bool EscapeLeavesField::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_ || !IsPlainEscape(event)) return false;
  // Accepting the override sends the key to the field instead of the shortcut.
  event->accept();
  if (event->type() == QEvent::KeyPress) {
    takeBack_();
    field_->window()->setFocus(Qt::OtherFocusReason);
  }
  return true;
}

}  // namespace life
