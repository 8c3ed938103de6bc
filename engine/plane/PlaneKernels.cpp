// The baseline build of the plane's inner loops (this file keeps the build's
// own flags), the list of builds the processor runs, and the choice among them.

#include "engine/plane/PlaneKernels.h"

#include <vector>

#include "engine/plane/CountRows.h"
#include "engine/plane/FadeRows.h"
#include "engine/plane/ShapedCountRows.h"

namespace life {

const TileRows& EmptyTileRows() {
  static const TileRows empty{};
  return empty;
}

const PlaneKernel kBaselinePlaneKernel{"baseline", NextLiveRows, AdvanceValues, FilledValues, NextShapedRows};

std::span<const PlaneKernel> AvailablePlaneKernels() {
  static const std::vector<PlaneKernel> kernels = [] {
    std::vector<PlaneKernel> list = {kBaselinePlaneKernel};
#if defined(LIFEVIEWER_AVX2_KERNEL)
    // The check covers the system's support too (saving the wide registers).
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) list.push_back(kAvx2PlaneKernel);
#endif
    return list;
  }();
  return kernels;
}

const PlaneKernel& FastestPlaneKernel() {
  static const PlaneKernel& chosen = AvailablePlaneKernels().back();
  return chosen;
}

}  // namespace life
