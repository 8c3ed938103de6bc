#include "ui/WorldFileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <string_view>

#include "files/WorldText.h"

namespace life {

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString Tr(const char* text) { return QCoreApplication::translate("WorldFileIo", text); }

}  // namespace

QString SaveWorldFile(const Layer& layer, int columns, int rows, const QString& path) {
  const std::string text = FormatWorldText(layer, columns, rows);
  QSaveFile file(path);
  auto failed = [&path](const QString& reason) {
    return Tr("Could not save the world to \"%1\": %2.").arg(Shown(path), reason);
  };
  if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return failed(reason);
  }
  if (!file.commit()) return failed(file.errorString());
  return {};
}

QString OpenWorldFile(Layer& layer, int columns, int rows, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Tr("Could not open \"%1\": %2.").arg(Shown(path), file.errorString());
  }
  // The whole file is read before any cell changes, so a read error leaves the layer as it was.
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return Tr("Could not read \"%1\": %2.").arg(Shown(path), file.errorString());
  }
  const ReadOutcome outcome = ReadWorldText(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), layer, columns, rows);
  if (outcome.valuesRead == 0 && columns > 0 && rows > 0) {
    return Tr("\"%1\" holds no world values.").arg(Shown(path));
  }
  return {};
}

}  // namespace life
