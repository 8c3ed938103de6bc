#pragma once
// Records a world's generations as an animated GIF: a frame every so many
// generations, cells as squares of a chosen number of pixels, in the tail's
// colours from one shared palette.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "display/IndexedFrame.h"
#include "engine/World.h"
#include "files/GifWriter.h"

namespace life {

struct GifSettings {
  int pixelsPerCell = 4;
  int generationsPerFrame = 1;
  int delayCentiseconds = 5;  // 20 frames a second
};

class GifRecording {
 public:
  // Opens `path` and writes the world as it stands as the first frame.
  GifRecording(const World& world, const QString& path, const GifSettings& settings);

  // After each generation of the world.
  void AfterGeneration(const World& world);
  // Finishes the file. Empty when all went well, else a message for the user.
  QString Finish();
  QString Problem() const;
  int Frames() const { return writer_.Frames(); }

 private:
  QString path_;
  GifSettings settings_;
  IndexedFrame frame_;
  GifWriter writer_;
  int sinceFrame_ = 0;
};

// Asks for a GIF file name (without a nested event loop) and hands it on.
void AskGifPath(QWidget* parent, std::function<void(const QString&)> chosen);

// Runs `generations` generations of `world` and records them (the world
// moves on). Empty when the file was written, else why not.
QString RecordGif(World& world, int generations, const QString& path, const GifSettings& settings);

}  // namespace life
