#include "engine/hashlife/LargePages.h"

#include <cstdlib>
#include <sys/mman.h>

namespace life::hashlife {

void* AllocateLargePages(std::size_t bytes, bool large) {
  void* block = nullptr;
  if (large && bytes >= kLargePage) {
    const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    block = std::aligned_alloc(kLargePage, rounded);
    // Only a hint: without large pages the block works the same.
    if (block != nullptr) ::madvise(block, rounded, MADV_HUGEPAGE);
  } else {
    block = std::malloc(bytes == 0 ? 1 : bytes);
  }
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void FreeLargePages(void* block) noexcept { std::free(block); }

}  // namespace life::hashlife
