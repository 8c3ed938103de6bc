#pragma once
// Labels drawn many times a second whose words stay while their numbers
// change: each word is laid out once and kept, and numbers are put together
// from digits laid out once, so drawing a label lays out no text.

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QString>
#include <array>

namespace life {

class TextStamps {
 public:
  explicit TextStamps(const QFont& font);

  // Each draws with the baseline's left end at `at`, in the painter's pen,
  // and returns how far the text advances.
  qreal Word(QPainter& painter, QPointF at, const QString& word);
  qreal Number(QPainter& painter, QPointF at, long long number);
  qreal NumberAdvance(long long number) const;

 private:
  struct Stamp {
    QStaticText text;
    qreal advance = 0;
  };
  Stamp MakeStamp(const QString& text) const;
  const Stamp& CharacterStamp(char character) const;

  QFont font_;
  qreal ascent_ = 0;
  QHash<QString, Stamp> words_;
  std::array<Stamp, 10> digits_;
  Stamp minus_;
};

}  // namespace life
