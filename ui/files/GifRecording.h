#pragma once
// Records a world's generations as an animated GIF: a frame every so many
// generations, cells as squares of a chosen number of pixels, in the tail's
// colours from one shared palette. The file is written beside its name and
// takes it only when finished, so a recording that fails, is abandoned or is
// killed leaves what stood there before.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "display/IndexedFrame.h"
#include "engine/wraparound/World.h"
#include "files/GifWriter.h"
#include "ui/files/AvailableMemory.h"
#include "ui/files/FileWriting.h"

namespace life {

struct GifSettings {
  int pixelsPerCell = 4;
  int generationsPerFrame = 1;
  int delayCentiseconds = 5;  // 20 frames a second
};

class GifRecording {
 public:
  // Refuses frames the format or `availableMemory` cannot hold, else starts
  // the file with the world as it stands as the first frame (see Problem).
  GifRecording(const World& world, const QString& path, const GifSettings& settings,
               std::int64_t availableMemory = AvailableMemoryBytes(), WriteFaults faults = {});

  // After each generation of the world.
  void AfterGeneration(const World& world);
  // Finishes the file and gives it its name. Empty when all went well, else
  // a message for the user; the file named is then as it was.
  QString Finish();
  QString Problem() const;
  int Frames() const { return writer_.Frames(); }

 private:
  void AddFrame(const World& world);

  QString path_;
  GifSettings settings_;
  QString refused_;  // why the recording could not begin or go on, when not the file's fault
  FileReplacement file_;
  std::unique_ptr<IndexedFrame> frame_;
  GifWriter writer_;  // after file_: its last bytes go there as it closes
  int sinceFrame_ = 0;
  bool finished_ = false;
};

// The message for a recording that could not begin (`refused`) or whose file
// failed: the system's reason first, as giflib only knows that it did.
QString GifRecordingProblem(const QString& path, const QString& refused, const QString& fileReason,
                            const std::string& writerError);

// Asks for a GIF file name (without a nested event loop) and hands it on.
void AskGifPath(QWidget* parent, std::function<void(const QString&)> chosen);

// Runs `generations` generations of `world` and records them (the world
// moves on). Empty when the file was written, else why not.
QString RecordGif(World& world, int generations, const QString& path, const GifSettings& settings);

}  // namespace life
