#include "ui/window/TypingKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace life {

namespace {

bool IsTextField(const QWidget* widget) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return !edit->isReadOnly();
  if (const auto* list = qobject_cast<const QComboBox*>(widget)) return list->isEditable();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) return !spin->isReadOnly();
  return false;
}

bool IsTypingKey(const QKeyEvent& key) {
  // Shift and AltGr (the group switch) type characters; the keypad flag
  // marks the keypad's Enter and digits.
  const Qt::KeyboardModifiers typing = Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
  if ((key.modifiers() & ~typing) != Qt::NoModifier) return false;
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      // Every key below Esc in Qt's numbering is a character.
      return key.key() < Qt::Key_Escape;
  }
}

}  // namespace

void TypingKeys::Install(QWidget* window) { window->installEventFilter(new TypingKeys(window)); }

TypingKeys::TypingKeys(QWidget* window) : QObject(window), window_(window) {}

// A ShortcutOverride the field with the focus did not claim travels up its
// parents to the window, and the window's filter sees it there.
bool TypingKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || event->type() != QEvent::ShortcutOverride) return false;
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus == window_ || !window_->isAncestorOf(focus) || !IsTextField(focus)) return false;
  if (!IsTypingKey(*static_cast<QKeyEvent*>(event))) return false;
  event->accept();
  return true;
}

}  // namespace life
