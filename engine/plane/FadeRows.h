#pragma once
// A tile's cell values, a byte each, made from its live cells when the first
// of them starts to fade, and through each generation, 32 cells at a time: born or kept cells become live, a live cell that does not stay so
// starts its fade at the tail length, any other cell fades one step, as the
// wrap-around pass does. Included only by the builds of the plane's kernels
// (PlaneKernels.cpp, PlaneKernelsAvx2.cpp), each with its own instruction
// set: an unnamed namespace, no shared library code.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/plane/PlaneKernels.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

// Without AVX the 32-byte vectors below travel in two registers; every
// function here is internal to its file, so no other code sees how.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace life {
namespace {

constexpr int kFadeLanes = 32;

// 32 cells side by side; a comparison gives 0xff or 0 per cell.
using Bytes32 = std::uint8_t __attribute__((vector_size(kFadeLanes)));
using SignedBytes32 = std::int8_t __attribute__((vector_size(kFadeLanes)));

[[gnu::always_inline]] inline Bytes32 LoadBytes32(const std::uint8_t* from) {
  Bytes32 bytes;
  std::memcpy(&bytes, from, sizeof bytes);
  return bytes;
}

[[gnu::always_inline]] inline Bytes32 Mask(SignedBytes32 comparison) { return reinterpret_cast<Bytes32>(comparison); }

[[gnu::always_inline]] inline Bytes32 Select(Bytes32 mask, Bytes32 ifSet, Bytes32 ifClear) {
  return (ifSet & mask) | (ifClear & ~mask);
}

// Bit i of `bits` as cell i's mask.
[[gnu::always_inline]] inline Bytes32 MaskOfBits(std::uint32_t bits) {
#if defined(__AVX2__)
  // Each byte takes the byte of `bits` that holds its bit, then tests it.
  const __m256i spread = _mm256_shuffle_epi8(
      _mm256_set1_epi32(static_cast<int>(bits)),
      _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3));
  const __m256i bit = _mm256_set1_epi64x(static_cast<long long>(0x8040201008040201ull));
  return reinterpret_cast<Bytes32>(_mm256_cmpeq_epi8(_mm256_and_si256(spread, bit), bit));
#else
  // Each byte of `bits` repeated over eight bytes, then tested bit by bit.
  Bytes32 spread;
  for (int i = 0; i < kFadeLanes; ++i) spread[i] = static_cast<std::uint8_t>(bits >> (i & ~7));
  Bytes32 bit;
  for (int i = 0; i < kFadeLanes; ++i) bit[i] = static_cast<std::uint8_t>(1u << (i & 7));
  return Mask((spread & bit) == bit);
#endif
}

// Cell i's mask as bit i.
[[gnu::always_inline]] inline std::uint32_t BitsOfMask(Bytes32 mask) {
#if defined(__AVX2__)
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(reinterpret_cast<__m256i>(mask)));
#elif defined(__SSE2__)
  __m128i halves[2];
  std::memcpy(halves, &mask, sizeof halves);
  return static_cast<std::uint32_t>(_mm_movemask_epi8(halves[0])) |
         (static_cast<std::uint32_t>(_mm_movemask_epi8(halves[1])) << 16);
#else
  std::uint32_t bits = 0;
  for (int i = 0; i < kFadeLanes; ++i) bits |= std::uint32_t{(mask[i] & 1u) != 0} << i;
  return bits;
#endif
}

// One step down, not below 0.
[[gnu::always_inline]] inline Bytes32 Faded(Bytes32 value) {
#if defined(__AVX2__)
  return reinterpret_cast<Bytes32>(_mm256_subs_epu8(reinterpret_cast<__m256i>(value), _mm256_set1_epi8(1)));
#else
  return value - (Mask(value != Bytes32{}) & 1);
#endif
}

template <bool kKeepAbove, bool kDyingBlockBirth>
TileValueSummary FadedRows(std::uint8_t* values, const TileRows& next, const FadeSettings& settings, TileRows& live) {
  const Bytes32 alive = Bytes32{} + settings.alive;
  const Bytes32 tail = Bytes32{} + settings.tail;
  Bytes32 fading{};
  TileValueSummary summary;
  std::uint64_t columns = 0;
  for (int row = 0; row < kPlaneTileSide; ++row) {
    std::uint64_t liveBits = 0;
    for (int half = 0; half < kPlaneTileSide / kFadeLanes; ++half) {
      std::uint8_t* at = values + row * kPlaneTileSide + half * kFadeLanes;
      const Bytes32 value = LoadBytes32(at);
      Bytes32 born = MaskOfBits(static_cast<std::uint32_t>(next[row] >> (half * kFadeLanes)));
      const Bytes32 wasLive = Mask(value == alive);
      if constexpr (kDyingBlockBirth) born &= wasLive | Mask(value == Bytes32{});
      Bytes32 after = Select(born, alive, Select(wasLive, tail, Faded(value)));
      // Conway's rule leaves a cell above the live value as it is.
      if constexpr (kKeepAbove) after = Select(Mask(value > alive), value, after);
      std::memcpy(at, &after, sizeof after);
      const Bytes32 isLive = Mask(after == alive);
      liveBits |= static_cast<std::uint64_t>(BitsOfMask(isLive)) << (half * kFadeLanes);
      fading |= after & ~isLive;
    }
    live[row] = liveBits;
    columns |= liveBits;
    if (liveBits != 0) {
      summary.live.firstRow = std::min(summary.live.firstRow, row);
      summary.live.lastRow = row;
    }
  }
  summary.anyFading = BitsOfMask(Mask(fading != Bytes32{})) != 0;
  summary.live.anyLive = columns != 0;
  summary.live.edges = EdgesOf(live.front(), live.back(), columns);
  return summary;
}

// The values of a tile whose cells are dead or live.
void FilledValues(const TileRows& live, std::uint8_t alive, std::uint8_t* values) {
  const Bytes32 live32 = Bytes32{} + alive;
  for (int row = 0; row < kPlaneTileSide; ++row) {
    for (int half = 0; half < kPlaneTileSide / kFadeLanes; ++half) {
      const Bytes32 value = live32 & MaskOfBits(static_cast<std::uint32_t>(live[row] >> (half * kFadeLanes)));
      std::memcpy(values + row * kPlaneTileSide + half * kFadeLanes, &value, sizeof value);
    }
  }
}

TileValueSummary AdvanceValues(std::uint8_t* values, const TileRows& next, const FadeSettings& settings,
                               TileRows& live) {
  if (settings.dyingBlockBirth) return FadedRows<false, true>(values, next, settings, live);
  return settings.keepAbove ? FadedRows<true, false>(values, next, settings, live)
                            : FadedRows<false, false>(values, next, settings, live);
}

}  // namespace
}  // namespace life
