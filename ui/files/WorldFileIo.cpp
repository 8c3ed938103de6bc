#include "ui/files/WorldFileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <optional>
#include <string_view>

#include "files/WorldFileFit.h"
#include "files/WorldText.h"
#include "ui/files/WorldFileNote.h"
#include "ui/files/FileWriting.h"

namespace life {

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString Tr(const char* text) { return QCoreApplication::translate("WorldFileIo", text); }

}  // namespace

QString SaveWorldFile(const Layer& layer, int columns, int rows, const QString& path, const WriteFaults& faults) {
  const std::string text = FormatWorldText(layer, columns, rows);
  const FileWrite written = ReplaceFile(path, QByteArray::fromStdString(text), faults);
  if (written.reason.isEmpty()) return {};
  return Tr("Could not save the world to \"%1\": %2.").arg(Shown(path), written.reason);
}

namespace {

// Reads the file into `layer`; with `aliveValue`, also tells how the file fits.
WorldFileOpen Open(Layer& layer, int columns, int rows, std::optional<std::int32_t> aliveValue, const QString& path,
                   const ReadProgress& progress) {
  // The whole file is read before any cell changes, so a read error leaves the layer as it was.
  const FileRead read = ReadRegularFile(path, WorldFileReadLimit(columns, rows), progress);
  if (!read.problem.isEmpty()) return {read.problem, {}};
  std::string_view text(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size()));
  // A number cut at the read limit is not one the file holds.
  if (read.cutShort) text = text.substr(0, text.find_last_of(" \t\n\v\f\r") + 1);
  const ReadOutcome outcome = ReadWorldText(text, layer, columns, rows);
  if (outcome.valuesRead == 0 && columns > 0 && rows > 0) return {NeitherWorldNorPatternProblem(path), {}};
  if (!aliveValue) return {};
  return {{}, WorldFileNote(CheckWorldText(text, columns, rows, *aliveValue), path, columns, rows, *aliveValue)};
}

}  // namespace

QString OpenWorldFile(Layer& layer, int columns, int rows, const QString& path, const ReadProgress& progress) {
  return Open(layer, columns, rows, std::nullopt, path, progress).problem;
}

WorldFileOpen OpenWorldFileNoting(Layer& layer, int columns, int rows, std::int32_t aliveValue, const QString& path) {
  return Open(layer, columns, rows, aliveValue, path, {});
}

QString NeitherWorldNorPatternProblem(const QString& path) {
  return Tr("\"%1\" holds neither world values nor a pattern (RLE, plaintext or Life 1.06).").arg(Shown(path));
}

}  // namespace life
