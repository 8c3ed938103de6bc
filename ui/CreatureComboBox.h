#pragma once
// The creature list: a drop-down whose text field completes what is typed to
// the first entry that begins with it (ignoring case). Text that begins no
// entry selects none (index -1), so clicks place nothing until an entry is
// chosen again.

#include <QComboBox>

namespace life {

class CreatureComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CreatureComboBox(QWidget* parent = nullptr);

 private:
  void CompleteTypedText(const QString& typed);

  QString lastTyped_;
};

}  // namespace life
