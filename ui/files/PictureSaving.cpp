#include "ui/files/PictureSaving.h"

#include <QDir>
#include <QFileDialog>
#include <QImageWriter>

#include "display/CellColours.h"

namespace life {

QImage PictureAsShown(QWidget& worldPanel) { return worldPanel.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage PictureOfCells(const World& world) {
  QImage picture(world.Columns, world.Rows, QImage::Format_RGB32);
  const ColourTable colours(world.TailLength);
  for (int y = 0; y < world.Rows; ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < world.Columns; ++x) line[x] = colours.Pixel(world.CurrentWorld[x][y]);
  }
  return picture;
}

QString SavePicture(const QImage& picture, const QString& path) {
  QImageWriter writer(path, "png");
  if (writer.write(picture)) return {};
  return QString("Could not save the picture \"%1\": %2.").arg(QDir::toNativeSeparators(path), writer.errorString());
}

void AskPicturePath(QWidget* parent, const QString& title, std::function<void(const QString&)> chosen) {
  auto* dialog = new QFileDialog(parent, title, QString(), "PNG pictures (*.png)");
  dialog->setObjectName("PictureDialog");
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix("png");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QFileDialog::fileSelected, parent, std::move(chosen));
  dialog->open();
}

}  // namespace life
