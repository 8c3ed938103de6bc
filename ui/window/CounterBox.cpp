#include "ui/window/CounterBox.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

#include "ui/window/EscapeLeavesField.h"

namespace life {

namespace {

// QLineEdit keeps this many pixels clear on each side of its text, and one
// more for the cursor after it.
constexpr int kLineEditMargin = 2;
constexpr int kCursorWidth = 1;
constexpr qreal kPointStep = 0.25;
constexpr qreal kSmallestPoints = 1.0;

}  // namespace

CounterBox::CounterBox(QWidget* parent) : QLineEdit(parent), ownFont_(font()) {
  connect(this, &QLineEdit::textChanged, this, &CounterBox::FitText);
  // The program's own writes clear the undo steps, so undoing every step
  // brings back the count it last wrote.
  EscapeLeavesField::Install(this, [this] {
    while (isUndoAvailable()) undo();
  });
}

int CounterBox::TextRoom() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this) - textMargins();
  return contents.width() - 2 * kLineEditMargin - kCursorWidth;
}

bool CounterBox::Fits(const QFont& font) const {
  return std::ceil(QFontMetricsF(font, this).horizontalAdvance(text())) <= TextRoom();
}

void CounterBox::FitText() {
  QFont chosen = ownFont_;
  if (!Fits(chosen)) {
    // The largest size at which the text fits: at each size first the own
    // face, then a condensed one, then condensed and not bold.
    QFont condensed = ownFont_;
    condensed.setStretch(QFont::Condensed);
    QFont light = condensed;
    light.setBold(false);
    bool found = false;
    for (qreal points = ownFont_.pointSizeF() - kPointStep; points >= kSmallestPoints && !found; points -= kPointStep) {
      for (QFont candidate : {ownFont_, condensed, light}) {
        candidate.setPointSizeF(points);
        if (Fits(candidate)) {
          chosen = candidate;
          found = true;
          break;
        }
      }
    }
  }
  if (chosen == font()) return;
  fitting_ = true;
  setFont(chosen);
  fitting_ = false;
}

void CounterBox::changeEvent(QEvent* event) {
  // A font set from outside becomes the box's own font.
  if (event->type() == QEvent::FontChange && !fitting_) {
    ownFont_ = font();
    FitText();
  }
  QLineEdit::changeEvent(event);
}

void CounterBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  FitText();
}

}  // namespace life
