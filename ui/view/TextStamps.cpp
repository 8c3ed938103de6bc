#include "ui/view/TextStamps.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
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

TextStamps::TextStamps(const QFont& font) : font_(font) {
  for (int digit = 0; digit < 10; ++digit) digits_[static_cast<std::size_t>(digit)] = Lay(QString::number(digit));
  minus_ = Lay("-");
}

// Laid out as drawing the text would, kerning and fonts standing in for
// missing characters included.
TextStamps::Stamp TextStamps::Lay(const QString& text) const {
  QTextLayout layout(text, font_);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  Stamp stamp;
  stamp.advance = QFontMetricsF(font_).horizontalAdvance(text);
  for (const QGlyphRun& glyphs : layout.glyphRuns()) {
    Run run{glyphs.rawFont(), {}, {}};
    const QList<quint32> indexes = glyphs.glyphIndexes();
    const QList<QPointF> positions = glyphs.positions();
    run.indexes.assign(indexes.begin(), indexes.end());
    for (const QPointF& position : positions) run.positions.push_back(position - QPointF(0, line.ascent()));
    stamp.runs.push_back(std::move(run));
  }
  return stamp;
}

void TextStamps::Add(const Stamp& stamp, QPointF at) {
  for (const Run& run : stamp.runs) {
    auto same = std::find_if(pending_.begin(), pending_.end(), [&run](const Run& p) { return p.font == run.font; });
    if (same == pending_.end()) same = pending_.insert(pending_.end(), Run{run.font, {}, {}});
    same->indexes.insert(same->indexes.end(), run.indexes.begin(), run.indexes.end());
    for (const QPointF& position : run.positions) same->positions.push_back(position + at);
  }
}

const TextStamps::Stamp& TextStamps::CharacterStamp(char character) const {
  return character == '-' ? minus_ : digits_[static_cast<std::size_t>(character - '0')];
}

qreal TextStamps::Word(QPointF at, const QString& word) {
  auto found = words_.constFind(word);
  if (found == words_.constEnd()) found = words_.insert(word, Lay(word));
  Add(*found, at);
  return found->advance;
}

qreal TextStamps::Number(QPointF at, long long number) {
  const qreal start = at.x();
  const NumberCharacters characters(number);
  for (const char* c = characters.begin(); c != characters.end; ++c) {
    const Stamp& stamp = CharacterStamp(*c);
    Add(stamp, at);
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

void TextStamps::Draw(QPainter& painter) {
  for (Run& run : pending_) {
    QGlyphRun glyphs;
    glyphs.setRawFont(run.font);
    glyphs.setRawData(run.indexes.data(), run.positions.data(), static_cast<int>(run.indexes.size()));
    painter.drawGlyphRun(QPointF(0, 0), glyphs);
    run.indexes.clear();
    run.positions.clear();
  }
}

}  // namespace life
