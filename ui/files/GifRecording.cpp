#include "ui/files/GifRecording.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "control/GenerationStep.h"

namespace life {

GifRecording::GifRecording(const World& world, const QString& path, const GifSettings& settings)
    : path_(path), settings_(settings), frame_(world, settings.pixelsPerCell, GifWriter::kMostColours) {
  if (writer_.Open(QFile::encodeName(path).toStdString(), frame_.Width(), frame_.Height(), frame_.Palette())) {
    writer_.AddFrame(frame_.Paint(world), settings_.delayCentiseconds);
  }
}

void GifRecording::AfterGeneration(const World& world) {
  if (++sinceFrame_ < settings_.generationsPerFrame) return;
  sinceFrame_ = 0;
  writer_.AddFrame(frame_.Paint(world), settings_.delayCentiseconds);
}

QString GifRecording::Problem() const {
  if (writer_.Error().empty()) return {};
  return QString("Could not write the GIF \"%1\": %2.")
      .arg(QDir::toNativeSeparators(path_), QString::fromStdString(writer_.Error()));
}

QString GifRecording::Finish() {
  writer_.Close();
  return Problem();
}

void AskGifPath(QWidget* parent, std::function<void(const QString&)> chosen) {
  auto* dialog = new QFileDialog(parent, "Record GIF", QString(), "GIF animations (*.gif)");
  dialog->setObjectName("GifDialog");
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix("gif");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QFileDialog::fileSelected, parent, std::move(chosen));
  dialog->open();
}

QString RecordGif(World& world, int generations, const QString& path, const GifSettings& settings) {
  GifRecording recording(world, path, settings);
  for (int i = 0; i < generations && recording.Problem().isEmpty(); ++i) {
    RunGeneration(world);
    recording.AfterGeneration(world);
  }
  return recording.Finish();
}

}  // namespace life
