#pragma once
// --algorithm hashlife: a pattern file run on the hashed plane for up to
// 2^62 generations without a window, written as RLE or macrocell.

#include "ui/files/HashedSaving.h"
#include "ui/startup/HeadlessTasks.h"

namespace life {

TaskOutcome RunHashed(const StartOptions& options);

}  // namespace life
