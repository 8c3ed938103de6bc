#include "ui/dialogs/RecordGifDialog.h"

#include <QFormLayout>

namespace life {

namespace {

constexpr int kMostGenerations = 1'000'000;
constexpr int kMostFrameStep = 1000;
constexpr int kMostCellPixels = 32;
constexpr int kDefaultGenerations = 100;

QSpinBox* MakeSpin(QWidget* parent, const char* name, int most, int value) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(1, most);
  spin->setValue(value);
  spin->setGroupSeparatorShown(true);
  return spin;
}

}  // namespace

RecordGifDialog::RecordGifDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("RecordGifDialog");
  setWindowTitle("Record GIF");
  const GifSettings defaults;
  SpinGenerations = MakeSpin(this, "SpinGenerations", kMostGenerations, kDefaultGenerations);
  CheckUntilStop = new QCheckBox("Until Stop", this);
  CheckUntilStop->setObjectName("CheckUntilStop");
  SpinFrameStep = MakeSpin(this, "SpinFrameStep", kMostFrameStep, defaults.generationsPerFrame);
  SpinCellPixels = MakeSpin(this, "SpinCellPixels", kMostCellPixels, defaults.pixelsPerCell);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->setObjectName("Buttons");

  auto* layout = new QFormLayout(this);
  layout->addRow("Generations:", SpinGenerations);
  layout->addRow("", CheckUntilStop);
  layout->addRow("Generations per frame:", SpinFrameStep);
  layout->addRow("Pixels per cell:", SpinCellPixels);
  layout->addRow(Buttons);

  connect(CheckUntilStop, &QCheckBox::toggled, SpinGenerations, &QWidget::setDisabled);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::optional<int> RecordGifDialog::Generations() const {
  if (CheckUntilStop->isChecked()) return std::nullopt;
  return SpinGenerations->value();
}

GifSettings RecordGifDialog::Settings() const {
  GifSettings settings;
  settings.generationsPerFrame = SpinFrameStep->value();
  settings.pixelsPerCell = SpinCellPixels->value();
  return settings;
}

}  // namespace life
