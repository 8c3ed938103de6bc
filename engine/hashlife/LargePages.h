#pragma once
// Memory for the hashed plane's nodes and table in blocks the processor can
// map as large pages where the system allows it: the tree is reached all
// over at random, and with small pages most lookups would miss the
// address cache too. Blocks smaller than a large page come from the heap
// as usual. Pure C++ (and Linux's madvise).

#include <cstddef>
#include <memory>
#include <new>

namespace life::hashlife {

inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

// Room for `bytes`, rounded up to whole large pages when it fills one and
// `large` (a large page costs its whole clearing when first touched, more
// than a small pattern's run); throws std::bad_alloc when there is none.
void* AllocateLargePages(std::size_t bytes, bool large = true);
void FreeLargePages(void* block) noexcept;

struct LargePageFree {
  void operator()(void* block) const noexcept { FreeLargePages(block); }
};

// An array of trivial values, left unset.
template <typename T>
using LargePageArray = std::unique_ptr<T[], LargePageFree>;

template <typename T>
LargePageArray<T> MakeLargePageArray(std::size_t count, bool large = true) {
  return LargePageArray<T>(static_cast<T*>(AllocateLargePages(count * sizeof(T), large)));
}

template <typename T>
struct LargePageAllocator {
  using value_type = T;
  LargePageAllocator() = default;
  template <typename U>
  LargePageAllocator(const LargePageAllocator<U>&) noexcept {}
  T* allocate(std::size_t count) { return static_cast<T*>(AllocateLargePages(count * sizeof(T))); }
  void deallocate(T* block, std::size_t) noexcept { FreeLargePages(block); }
  bool operator==(const LargePageAllocator&) const = default;
};

}  // namespace life::hashlife
