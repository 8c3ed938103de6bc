#pragma once
// What opening a world file that does not match the grid or the tail length
// did, in words for the user: how many cells were filled and where reading
// stopped, how the file's lines compare with the grid, and the tail length
// the file was probably saved with.

#include <QString>
#include <cstdint>

#include "files/WorldFileFit.h"

namespace life {

// Empty when the file matches.
QString WorldFileNote(const WorldTextFit& fit, const QString& path, int columns, int rows, std::int32_t aliveValue);

}  // namespace life
