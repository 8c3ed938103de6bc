#pragma once
// Keys typed into a text field belong to the field, never to a window
// command. Qt lets the widget with the focus claim a key that is also a
// shortcut through its ShortcutOverride event; a line edit claims letters
// and digits itself, but not Enter, which would step the world from the
// creature list. Installed on the window, this claims for every text field
// in it the keys a field uses: anything typed with or without Shift, Enter,
// Backspace, Delete and the cursor keys. Keys with Ctrl or Alt (Ctrl+Q,
// Ctrl+S, ...) and the function keys still reach the window's commands; Esc
// keeps its own handling (EscapeLeavesField).

#include <QObject>

class QWidget;

namespace life {

class TypingKeys : public QObject {
 public:
  static void Install(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TypingKeys(QWidget* window);

  QWidget* window_;
};

}  // namespace life
