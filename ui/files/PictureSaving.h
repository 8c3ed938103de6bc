#pragma once
// Pictures of the world as PNG files: as the screen shows it (the world
// panel in device pixels, without the control panel), or one pixel per
// cell in the cells' colours.

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

#include "engine/World.h"

namespace life {

QImage PictureAsShown(QWidget& worldPanel);
QImage PictureOfCells(const World& world);

// Empty when the file was written, else a message for the user.
QString SavePicture(const QImage& picture, const QString& path);

// Asks for a PNG file name (without a nested event loop) and hands it on.
void AskPicturePath(QWidget* parent, const QString& title, std::function<void(const QString&)> chosen);

}  // namespace life
