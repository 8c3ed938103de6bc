#pragma once
// File names as the file system holds them: bytes, nearly always UTF-8. Qt
// turns bytes that are not UTF-8 into U+FFFD, after which the file cannot be
// found again. Here each such byte becomes the lone code unit U+DC80 to
// U+DCFF, which FileSystemName turns back into the same byte, so any name a
// shell passes on reaches the file it names.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace life {

QString PathFromFileSystem(QByteArrayView bytes);
QByteArray FileSystemName(const QString& path);

}  // namespace life
