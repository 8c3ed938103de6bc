#include "ui/files/FileNames.h"

#include <QFile>

namespace life {

namespace {

constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;
constexpr char16_t kEscapeBase = 0xDC00;

// The length of the UTF-8 sequence `lead` starts, or 0 when it starts none.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

QString PathFromFileSystem(QByteArrayView bytes) {
  if (bytes.isValidUtf8()) return QFile::decodeName(bytes.toByteArray());
  QString path;
  path.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const qsizetype length = SequenceLength(lead);
    if (length > 0 && i + length <= bytes.size() && bytes.sliced(i, length).isValidUtf8()) {
      path += QString::fromUtf8(bytes.sliced(i, length));
      i += length;
    } else {
      path += QChar(char16_t(kEscapeBase + lead));
      ++i;
    }
  }
  return path;
}

QByteArray FileSystemName(const QString& path) {
  QByteArray name;
  qsizetype plain = 0;  // start of the run not yet converted
  for (qsizetype i = 0; i < path.size(); ++i) {
    const char16_t unit = path[i].unicode();
    const bool pairedLow = i > 0 && path[i - 1].isHighSurrogate();
    if (unit < kFirstEscape || unit > kLastEscape || pairedLow) continue;
    name += QFile::encodeName(path.sliced(plain, i - plain));
    name += char(unit - kEscapeBase);
    plain = i + 1;
  }
  if (plain == 0) return QFile::encodeName(path);
  return name + QFile::encodeName(path.sliced(plain));
}

}  // namespace life
