#pragma once
// A small dialog for the world's size: columns and rows, buttons that fill
// them with common sizes (the screen's, and squares from 256 to 4096), OK
// and Cancel.

#include <QDialog>
#include <QDialogButtonBox>
#include <QList>
#include <QPushButton>
#include <QSize>
#include <QSpinBox>

namespace life {

class WorldSizeDialog : public QDialog {
  Q_OBJECT

 public:
  // `screenSize`: the size the world has at start on this monitor.
  WorldSizeDialog(QSize screenSize, QWidget* parent);

  // Fills the fields with the world's size now, ready to type over.
  void ShowSize(QSize size);
  QSize ChosenSize() const { return {SpinColumns->value(), SpinRows->value()}; }

  QSpinBox* SpinColumns;
  QSpinBox* SpinRows;
  QList<QPushButton*> Presets;  // the screen's size first, then the squares
  QDialogButtonBox* Buttons;
};

}  // namespace life
