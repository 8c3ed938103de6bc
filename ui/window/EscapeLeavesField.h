#pragma once
// Esc typed into a text field belongs to the field: it takes the typing back
// and gives the keyboard to the window, where Esc is the Close key. The field
// claims the key in its ShortcutOverride event, Qt's way for a widget to keep
// a key that is also a shortcut.

#include <QObject>
#include <functional>

class QWidget;

namespace life {

class EscapeLeavesField : public QObject {
 public:
  // `field` is the widget holding the focus while the user types; `takeBack`
  // restores what it showed before the typing.
  static void Install(QWidget* field, std::function<void()> takeBack);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  EscapeLeavesField(QWidget* field, std::function<void()> takeBack);

  QWidget* field_;
  std::function<void()> takeBack_;
};

}  // namespace life
