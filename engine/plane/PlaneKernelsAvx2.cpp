// The plane's inner loops compiled with -mavx2 -mpopcnt (see
// engine/CMakeLists.txt): four rows of a tile, or 32 cell values, per
// instruction. Only ever called after the processor was found to have both.

#include "engine/plane/CountRows.h"
#include "engine/plane/FadeRows.h"
#include "engine/plane/ShapedCountRows.h"

namespace life {

const PlaneKernel kAvx2PlaneKernel{"avx2", NextLiveRows, AdvanceValues, FilledValues, NextShapedRows};

}  // namespace life
