#pragma once
// A counter's box: always shows the whole number, up to "-2147483648", within
// its small fixed size. The box's own font is used while the text fits; a
// longer text gets the largest smaller (or narrower) font that fits. Esc
// takes back what the user typed into it and leaves it.

#include <QLineEdit>

namespace life {

class CounterBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit CounterBox(QWidget* parent);

  // The width the text may take without scrolling, in the box's pixels.
  int TextRoom() const;

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitText();
  bool Fits(const QFont& font) const;

  QFont ownFont_;
  bool fitting_ = false;
};

}  // namespace life
