#pragma once
// Saving and opening one world layer as a text file. Each function returns an
// empty string on success, otherwise a message for the user that names the
// file and the reason.

#include <QString>

#include "engine/World.h"

namespace life {

// Writes the columns x rows region of `layer`. The file is replaced only once
// the whole text is on disk, so a failed save leaves an existing file intact.
QString SaveWorldFile(const Layer& layer, int columns, int rows, const QString& path);

// Reads values into the columns x rows region of `layer`, column by column, as
// far as the file holds readable values. A file that cannot be opened or read,
// or holds no value at its start, leaves the layer unchanged and gives a
// message; a partly readable file fills what it can and is not an error.
QString OpenWorldFile(Layer& layer, int columns, int rows, const QString& path);

}  // namespace life
