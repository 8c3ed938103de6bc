#pragma once
// Labels drawn many times a second whose words stay while their numbers
// change: each word is laid out once and its glyphs kept, numbers are put
// together from digits laid out once, and what was put together is drawn
// with one call. Drawing a label lays out no text.

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <array>
#include <vector>

namespace life {

class TextStamps {
 public:
  explicit TextStamps(const QFont& font);

  // Each adds text with its baseline's left end at `at` and returns how far it advances.
  qreal Word(QPointF at, const QString& word);
  qreal Number(QPointF at, long long number);
  qreal NumberAdvance(long long number) const;
  // Draws the text added since the last Draw, in the painter's pen.
  void Draw(QPainter& painter);

 private:
  // Glyphs in one font, placed from the baseline's left end.
  struct Run {
    QRawFont font;
    std::vector<quint32> indexes;
    std::vector<QPointF> positions;
  };
  struct Stamp {
    std::vector<Run> runs;
    qreal advance = 0;
  };
  Stamp Lay(const QString& text) const;
  void Add(const Stamp& stamp, QPointF at);
  const Stamp& CharacterStamp(char character) const;

  QFont font_;
  QHash<QString, Stamp> words_;
  std::array<Stamp, 10> digits_;
  Stamp minus_;
  std::vector<Run> pending_;  // what Draw draws next, a run per font
};

}  // namespace life
