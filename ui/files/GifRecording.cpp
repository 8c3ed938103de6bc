#include "ui/files/GifRecording.h"

#include <QDir>
#include <new>

#include "engine/wraparound/GenerationStep.h"
#include "ui/files/GifLimits.h"
#include "ui/files/SavePathDialog.h"

namespace life {

GifRecording::GifRecording(const World& world, const QString& path, const GifSettings& settings,
                           std::int64_t availableMemory, WriteFaults faults)
    : path_(path), settings_(settings), file_(path, std::move(faults)) {
  refused_ = GifSizeProblem(world.Columns, world.Rows, settings.pixelsPerCell, availableMemory);
  if (!refused_.isEmpty() || !file_.Begin()) return;
  // The memory was there a moment ago; it may not be now.
  try {
    frame_ = std::make_unique<IndexedFrame>(world, settings.pixelsPerCell, GifWriter::kMostColours);
    const auto output = [this](std::string_view bytes) { return file_.Write(bytes); };
    if (writer_.Open(output, frame_->Width(), frame_->Height(), frame_->Palette())) AddFrame(world);
  } catch (const std::bad_alloc&) {
    frame_.reset();
    refused_ = QString("there is not enough memory for frames of %1").arg(GifFrameDescription(
                   world.Columns, world.Rows, settings.pixelsPerCell));
  }
}

void GifRecording::AddFrame(const World& world) { writer_.AddFrame(frame_->Paint(world), settings_.delayCentiseconds); }

void GifRecording::AfterGeneration(const World& world) {
  if (frame_ == nullptr || !writer_.Error().empty() || ++sinceFrame_ < settings_.generationsPerFrame) return;
  sinceFrame_ = 0;
  AddFrame(world);
}

QString GifRecording::Problem() const {
  return GifRecordingProblem(path_, refused_, file_.Problem().reason, writer_.Error());
}

QString GifRecordingProblem(const QString& path, const QString& refused, const QString& fileReason,
                            const std::string& writerError) {
  if (!refused.isEmpty()) return QString("Cannot record the GIF \"%1\": %2.").arg(QDir::toNativeSeparators(path), refused);
  QString reason = fileReason;
  if (reason.isEmpty() && !writerError.empty()) reason = QString::fromStdString(writerError);
  if (reason.isEmpty()) return {};
  return QString("Could not write the GIF \"%1\": %2.").arg(QDir::toNativeSeparators(path), reason);
}

QString GifRecording::Finish() {
  if (!finished_ && Problem().isEmpty()) {
    finished_ = true;
    if (writer_.Close()) file_.Finish();
  }
  return Problem();
}

void AskGifPath(QWidget* parent, std::function<void(const QString&)> chosen) {
  AskSavePath(parent, {"GifDialog", "Record GIF", "GIF animations (*.gif)", "gif"}, std::move(chosen));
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
