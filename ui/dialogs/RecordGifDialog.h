#pragma once
// Asks how to record an animated GIF from the window: how many generations
// (or until Stop), generations per frame, and pixels per cell side.

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QSpinBox>
#include <optional>

#include "ui/files/GifRecording.h"

namespace life {

class RecordGifDialog : public QDialog {
  Q_OBJECT

 public:
  explicit RecordGifDialog(QWidget* parent);

  // Generations to record, or nothing for until Stop.
  std::optional<int> Generations() const;
  GifSettings Settings() const;

  QSpinBox* SpinGenerations;
  QCheckBox* CheckUntilStop;
  QSpinBox* SpinFrameStep;
  QSpinBox* SpinCellPixels;
  QDialogButtonBox* Buttons;
};

}  // namespace life
