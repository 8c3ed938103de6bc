#pragma once
// The creature list: a drop-down whose text field completes what is typed to
// the first entry that begins with it (ignoring case). Text that begins no
// entry selects none (index -1), so clicks place nothing until an entry is
// chosen again. Long names show from their start, and the drop-down list is
// wide enough for the longest in full. Esc takes the typing back to the entry
// chosen when the field took the keyboard, and leaves the field; Enter
// confirms the entry the typing completed to and leaves the field too.

#include <QComboBox>

namespace life {

class CreatureComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CreatureComboBox(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CompleteTypedText(const QString& typed);
  void TakeBackTyping();
  void ConfirmTyping();
  void ShowNameFromItsStart();
  void FitListToLongestName();

  QString lastTyped_;
  // What the field showed when it took the keyboard.
  int indexBeforeTyping_ = 0;
  QString textBeforeTyping_;
};

}  // namespace life
