#include "ui/files/PatternFileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <string_view>

#include "engine/rules/Rule.h"
#include "engine/patterns/SelectionEdits.h"
#include "files/PatternWriter.h"
#include "ui/files/FileReading.h"

namespace life {

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString Tr(const char* text) { return QCoreApplication::translate("PatternFileIo", text); }

PatternRead ReadBytes(const QByteArray& bytes, int columns, int rows, std::string_view room = "the grid") {
  return ReadPattern(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), columns, rows,
                     room);
}

}  // namespace

bool StartsLikeWorldText(const QByteArray& bytes) {
  for (const char c : bytes) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') continue;
    return (c >= '0' && c <= '9') || c == '-' || c == '+';
  }
  return true;
}

PatternLoad PatternFromFileBytes(const QByteArray& bytes, bool cutShort, const QString& path, int columns, int rows,
                                 std::string_view room) {
  if (cutShort) {
    return {std::nullopt, Tr("Could not read the pattern in \"%1\": the file is larger than %2 MiB.")
                              .arg(Shown(path))
                              .arg(kPatternFileReadLimit / (1024 * 1024))};
  }
  const PatternRead read = ReadBytes(bytes, columns, rows, room);
  if (!read.pattern) {
    return {std::nullopt,
            Tr("Could not read the pattern in \"%1\": %2.").arg(Shown(path), QString::fromStdString(read.problem))};
  }
  PatternLoad load{read.pattern, {}};
  if (load.pattern->Name.empty()) load.pattern->Name = QFileInfo(path).completeBaseName().toStdString();
  return load;
}

PatternLoad OpenPatternFile(const QString& path, int columns, int rows, std::string_view room) {
  const FileRead read = ReadRegularFile(path, kPatternFileReadLimit);
  if (!read.problem.isEmpty()) return {std::nullopt, read.problem};
  return PatternFromFileBytes(read.bytes, read.cutShort, path, columns, rows, room);
}

QByteArray ClipboardTextBytes(const QMimeData* data) {
  if (data == nullptr) return {};
  for (const char* type : {"text/plain;charset=utf-8", "text/plain"}) {
    if (data->hasFormat(QString::fromLatin1(type))) return data->data(QString::fromLatin1(type));
  }
  return {};
}

PatternLoad PatternFromClipboardText(const QByteArray& utf8, int columns, int rows) {
  if (utf8.size() > kPatternFileReadLimit) {
    return {std::nullopt, Tr("Could not paste the clipboard's text as a pattern: the text is larger than %1 MiB.")
                              .arg(kPatternFileReadLimit / (1024 * 1024))};
  }
  if (utf8.trimmed().isEmpty()) return {std::nullopt, Tr("The clipboard holds no text to paste as a pattern.")};
  const PatternRead read = ReadBytes(utf8, columns, rows);
  if (!read.pattern) {
    return {std::nullopt,
            Tr("Could not paste the clipboard's text as a pattern: %1.").arg(QString::fromStdString(read.problem))};
  }
  PatternLoad load{read.pattern, {}};
  if (load.pattern->Name.empty()) load.pattern->Name = Tr("Pasted pattern").toStdString();
  return load;
}

PatternLoad PatternFromClipboard(const QMimeData* data, int columns, int rows) {
  return PatternFromClipboardText(ClipboardTextBytes(data), columns, rows);
}

QString LayerAsRle(const World& world, const Layer& layer, int generation, const QString& name) {
  return QString::fromStdString(FormatPatternRle(layer, world.Columns, world.Rows, MeaningOf(world),
                                                 name.toStdString(), generation, PatternRule(world)));
}

QString CurrentWorldAsRle(const World& world, const QString& name) {
  return LayerAsRle(world, world.CurrentWorld, world.Iterations, name);
}

QString SelectionAsRle(const World& world, const GridRect& rect, const QString& name) {
  const RleLetters letters = MeaningOf(world).ManyStates() ? RleLetters::ManyStates : RleLetters::TwoStates;
  return QString::fromStdString(
      FormatRowsRle(SelectedRows(world, rect), name.toStdString(), world.Iterations, PatternRule(world), letters));
}

QString SaveLayerAsRle(const World& world, const Layer& layer, int generation, const QString& path,
                       const WriteFaults& faults) {
  // Written as it is made: a large world's text is never held whole.
  const std::string name = QFileInfo(path).completeBaseName().toStdString();
  const std::string rule = PatternRule(world);
  const CellMeaning cells = MeaningOf(world);
  const FileWrite written = ReplaceFileWith(
      path,
      [&](const ByteSink& sink) { WritePatternRle(layer, world.Columns, world.Rows, cells, name, generation, rule, sink); },
      faults);
  if (written.reason.isEmpty()) return {};
  return Tr("Could not save the world to \"%1\": %2.").arg(Shown(path), written.reason);
}

bool IsRlePath(const QString& path) { return path.endsWith(".rle", Qt::CaseInsensitive); }

QString SavePathForType(const ChosenFile& file) {
  if (file.nameFilter == RleFileType() && !IsRlePath(file.path)) return file.path + ".rle";
  if (file.nameFilter == MacrocellFileType() && !file.path.endsWith(".mc", Qt::CaseInsensitive)) return file.path + ".mc";
  return file.path;
}

QString UnreadableRuleNote(const Pattern& pattern, const std::string& reason, const Rule& current) {
  return Tr("The rule \"%1\" of the pattern \"%2\" could not be read (%3); it opens under the current rule, %4.")
      .arg(QString::fromStdString(pattern.Rule), QString::fromStdString(pattern.Name), QString::fromStdString(reason),
           QString::fromStdString(RuleString(current)));
}

}  // namespace life
