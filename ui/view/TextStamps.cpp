#include "ui/view/TextStamps.h"

#include <QFontMetricsF>
#include <charconv>

namespace life {

namespace {

// The characters of a number, without allocating.
struct NumberCharacters {
  explicit NumberCharacters(long long number) { end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr; }
  const char* begin() const { return buffer; }
  char buffer[24];
  const char* end;
};

}  // namespace

TextStamps::TextStamps(const QFont& font) : font_(font), ascent_(QFontMetricsF(font).ascent()) {
  for (int digit = 0; digit < 10; ++digit) digits_[static_cast<std::size_t>(digit)] = MakeStamp(QString::number(digit));
  minus_ = MakeStamp("-");
}

TextStamps::Stamp TextStamps::MakeStamp(const QString& text) const {
  Stamp stamp{QStaticText(text), QFontMetricsF(font_).horizontalAdvance(text)};
  stamp.text.setTextFormat(Qt::PlainText);
  stamp.text.prepare(QTransform(), font_);
  return stamp;
}

const TextStamps::Stamp& TextStamps::CharacterStamp(char character) const {
  return character == '-' ? minus_ : digits_[static_cast<std::size_t>(character - '0')];
}

qreal TextStamps::Word(QPainter& painter, QPointF at, const QString& word) {
  auto found = words_.constFind(word);
  if (found == words_.constEnd()) found = words_.insert(word, MakeStamp(word));
  painter.drawStaticText(at - QPointF(0, ascent_), found->text);
  return found->advance;
}

qreal TextStamps::Number(QPainter& painter, QPointF at, long long number) {
  const qreal start = at.x();
  const NumberCharacters characters(number);
  for (const char* c = characters.begin(); c != characters.end; ++c) {
    const Stamp& stamp = CharacterStamp(*c);
    painter.drawStaticText(at - QPointF(0, ascent_), stamp.text);
    at.rx() += stamp.advance;
  }
  return at.x() - start;
}

qreal TextStamps::NumberAdvance(long long number) const {
  qreal advance = 0;
  const NumberCharacters characters(number);
  for (const char* c = characters.begin(); c != characters.end; ++c) advance += CharacterStamp(*c).advance;
  return advance;
}

}  // namespace life
