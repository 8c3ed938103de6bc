#pragma once
// The creature list: a drop-down whose text field completes what is typed to
// the first entry that begins with it (ignoring case). Text that begins no
// entry selects none (index -1), so clicks place nothing until an entry is
// chosen again. Long names show from their start, and the drop-down list is
// wide enough for the longest in full.

#include <QComboBox>

namespace life {

class CreatureComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CreatureComboBox(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void CompleteTypedText(const QString& typed);
  void ShowNameFromItsStart();
  void FitListToLongestName();

  QString lastTyped_;
};

}  // namespace life
