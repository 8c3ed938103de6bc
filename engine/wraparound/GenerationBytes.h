#pragma once
// The generation pass over layers that keep a byte per cell (every layer
// whose values all fit 0 .. 255, which is every world the rules make): the
// same sweeps, bands and bits as the pass over 32-bit cells in
// GenerationTiled.h, a quarter of the memory moved, and four times the
// cells per instruction in sweeps 1 and 3. The values mean the same as
// there, the ones above AliveValue included. Included only by
// GenerationKernel.h after GenerationTiled.h, under the same rule: an
// unnamed namespace, no shared library functions.

namespace life {
namespace {

#if defined(__AVX2__)
constexpr int kByteLanes = 32;
#else
constexpr int kByteLanes = 16;
#endif

// kByteLanes cells side by side; a comparison gives 0xff or 0 per cell.
using ByteLanes = std::uint8_t __attribute__((vector_size(kByteLanes)));

[[gnu::always_inline]] inline ByteLanes LoadBytes(const std::uint8_t* from) {
  ByteLanes lanes;
  std::memcpy(&lanes, from, sizeof lanes);
  return lanes;
}

[[gnu::always_inline]] inline void StoreBytes(std::uint8_t* to, ByteLanes lanes) { std::memcpy(to, &lanes, sizeof lanes); }

[[gnu::always_inline]] inline ByteLanes SplatByte(std::uint8_t value) { return ByteLanes{} + value; }

[[gnu::always_inline]] inline ByteLanes SelectBytes(ByteLanes mask, ByteLanes ifSet, ByteLanes ifClear) {
  return (ifSet & mask) | (ifClear & ~mask);
}

// Cell i's mask as bit i.
[[gnu::always_inline]] inline std::uint32_t BitsOfBytes(ByteLanes mask) {
#if defined(__AVX2__)
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(reinterpret_cast<__m256i>(mask)));
#elif defined(__SSE2__)
  return static_cast<std::uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(mask)));
#else
  std::uint32_t bits = 0;
  for (int i = 0; i < kByteLanes; ++i) bits |= std::uint32_t{(mask[i] & 1u) != 0} << i;
  return bits;
#endif
}

// Bit i of `bits` as cell i's mask.
[[gnu::always_inline]] inline ByteLanes MaskOfByteBits(std::uint32_t bits) {
#if defined(__AVX2__)
  // Each byte takes the byte of `bits` that holds its bit, then tests it.
  const __m256i spread = _mm256_shuffle_epi8(
      _mm256_set1_epi32(static_cast<int>(bits)),
      _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3));
  const __m256i bit = _mm256_set1_epi64x(static_cast<long long>(0x8040201008040201ull));
  return reinterpret_cast<ByteLanes>(_mm256_cmpeq_epi8(_mm256_and_si256(spread, bit), bit));
#else
  ByteLanes mask;
  for (int i = 0; i < kByteLanes; ++i) mask[i] = ((bits >> i) & 1u) != 0 ? 0xff : 0;
  return mask;
#endif
}

// kByteLanes bits of `words` from bit `at` on, anywhere: the word after
// the one `at` falls in must be readable.
[[gnu::always_inline]] inline std::uint32_t BitsAt(const std::uint64_t* words, int at) {
  const int shift = at & 63;
  const std::uint64_t low = words[at >> 6] >> shift;
  const std::uint64_t high = shift == 0 ? 0 : words[(at >> 6) + 1] << (64 - shift);
  return static_cast<std::uint32_t>(low | high);
}

// Whether any value noted exceeds a bound: the masks of those above it,
// or-ed together.
struct ByteAboveWatch {
  ByteLanes limit;
  ByteLanes seen{};

  explicit ByteAboveWatch(std::int32_t bound) : limit(SplatByte(static_cast<std::uint8_t>(bound))) {}
  [[gnu::always_inline]] void Note(ByteLanes values) { seen |= reinterpret_cast<ByteLanes>(values > limit); }
  void NoteOne(std::uint8_t value) {
    if (value > limit[0]) seen[0] = 0xff;
  }
  bool Seen() const { return BitsOfBytes(seen) != 0; }
};

// Sweep 1 for `rows` cells of one column: their live cells as bits into
// `words`. With kWatch, `watch` notes the values.
template <bool kWatch>
inline void ByteLiveBits(const std::uint8_t* cells, int rows, std::uint8_t alive, ByteAboveWatch& watch,
                         std::uint64_t* words) {
  ByteAboveWatch seen = watch;
  if (rows < kByteLanes) {
    std::uint64_t bits = 0;
    for (int y = 0; y < rows; ++y) {
      bits |= std::uint64_t{cells[y] == alive} << y;
      if constexpr (kWatch) seen.NoteOne(cells[y]);
    }
    words[0] = bits;
    watch = seen;
    return;
  }
  const ByteLanes live = SplatByte(alive);
  const int whole = rows / 64;
  for (int word = 0; word < whole; ++word) {
    std::uint64_t bits = 0;
    for (int shift = 0; shift < 64; shift += kByteLanes) {
      const ByteLanes values = LoadBytes(cells + 64 * word + shift);
      if constexpr (kWatch) seen.Note(values);
      bits |= std::uint64_t{BitsOfBytes(reinterpret_cast<ByteLanes>(values == live))} << shift;
    }
    words[word] = bits;
  }
  // The rows after the whole words: whole blocks, then one block ending at
  // the last row, overlapping the ones before.
  if (whole * 64 < rows) {
    std::uint64_t bits = 0;
    int shift = 0;
    for (; whole * 64 + shift + kByteLanes <= rows; shift += kByteLanes) {
      const ByteLanes values = LoadBytes(cells + whole * 64 + shift);
      if constexpr (kWatch) seen.Note(values);
      bits |= std::uint64_t{BitsOfBytes(reinterpret_cast<ByteLanes>(values == live))} << shift;
    }
    words[whole] = bits;
    const int last = rows - kByteLanes;
    const ByteLanes values = LoadBytes(cells + last);
    if constexpr (kWatch) seen.Note(values);
    const std::uint64_t lastBits = BitsOfBytes(reinterpret_cast<ByteLanes>(values == live));
    words[last >> 6] |= lastBits << (last & 63);
    if ((last & 63) > 64 - kByteLanes) words[(last >> 6) + 1] |= lastBits >> (64 - (last & 63));
  }
  watch = seen;
}

// New values of kByteLanes cells, as NextCells works them out for 32-bit
// ones: a byte never falls below 0, so fading is a saturating step down.
template <bool kKeepAbove>
[[gnu::always_inline]] inline ByteLanes NextBytes(ByteLanes c, ByteLanes n, ByteLanes becomesLive, ByteLanes alive,
                                                  ByteLanes tail, ByteAboveWatch& fades) {
  const ByteLanes faded = n + reinterpret_cast<ByteLanes>(n != 0);
  fades.Note(faded);
  const ByteLanes next =
      SelectBytes(becomesLive, alive, SelectBytes(reinterpret_cast<ByteLanes>(c == alive), tail, faded));
  if constexpr (kKeepAbove) return SelectBytes(reinterpret_cast<ByteLanes>(c > alive), n, next);
  return next;
}

template <bool kKeepAbove>
inline std::uint8_t NextByte(std::uint8_t c, std::uint8_t n, bool becomesLive, std::uint8_t alive, std::uint8_t tail,
                             ByteAboveWatch& fades) {
  const std::uint8_t faded = n > 0 ? static_cast<std::uint8_t>(n - 1) : 0;
  fades.NoteOne(faded);
  if (kKeepAbove && c > alive) return n;
  if (becomesLive) return alive;
  if (c == alive) return tail;
  return faded;
}

// Sweep 3 for rows first .. end - 1 of one column (first a multiple of
// kByteLanes); bit y - first of `born` for row y. A block ending at the
// last row, overlapping the ones before, is worked out before any is
// written. Returns whether any cell is left other than 0. With kSynced
// both layers hold the same values, and only CurrentWorld is read.
template <bool kKeepAbove, bool kSynced>
inline bool ByteWriteRows(std::uint8_t* __restrict c, std::uint8_t* __restrict n, const ChunkBits& born, int first,
                          int end, std::uint8_t alive, std::uint8_t tail, ByteAboveWatch& watch) {
  ByteAboveWatch fades = watch;
  const ByteLanes live = SplatByte(alive);
  const ByteLanes fadeStart = SplatByte(tail);
  if (end - first < kByteLanes) {
    std::uint8_t written = 0;
    for (int y = first; y < end; ++y) {
      const int bit = y - first;
      c[y] = n[y] = NextByte<kKeepAbove>(c[y], kSynced ? c[y] : n[y], ((born.word[bit >> 6] >> (bit & 63)) & 1u) != 0, alive, tail,
                                         fades);
      written |= c[y];
    }
    watch = fades;
    return written != 0;
  }
  const int last = end - kByteLanes;
  const ByteLanes lastCells = NextBytes<kKeepAbove>(LoadBytes(c + last), LoadBytes((kSynced ? c : n) + last),
                                                    MaskOfByteBits(BitsAt(born.word, last - first)), live,
                                                    fadeStart, fades);
  ByteLanes written = lastCells;
  for (int y = first; y < last; y += kByteLanes) {
    const ByteLanes cells = NextBytes<kKeepAbove>(LoadBytes(c + y), LoadBytes((kSynced ? c : n) + y),
                                                  MaskOfByteBits(BitsAt(born.word, y - first)), live, fadeStart,
                                                  fades);
    StoreBytes(c + y, cells);
    StoreBytes(n + y, cells);
    written |= cells;
  }
  StoreBytes(c + last, lastCells);
  StoreBytes(n + last, lastCells);
  watch = fades;
  return BitsOfBytes(reinterpret_cast<ByteLanes>(written != 0)) != 0;
}

// The rows first .. end - 1 of a column (first a multiple of kByteLanes)
// whose cells are neither dead nor live: under a Generations rule, dying.
// Bit y - first for row y.
inline Words ByteDyingBits(const std::uint8_t* cells, int first, int end, std::uint8_t alive) {
  ChunkBits bits{};
  const ByteLanes live = SplatByte(alive);
  const ByteLanes dead{};
  int y = first;
  for (; y + kByteLanes <= end; y += kByteLanes) {
    const ByteLanes values = LoadBytes(cells + y);
    const std::uint64_t dying =
        BitsOfBytes(reinterpret_cast<ByteLanes>(values != dead) & reinterpret_cast<ByteLanes>(values != live));
    bits.word[(y - first) >> 6] |= dying << ((y - first) & 63);
  }
  for (; y < end; ++y) {
    if (cells[y] != 0 && cells[y] != alive) bits.word[(y - first) >> 6] |= std::uint64_t{1} << ((y - first) & 63);
  }
  Words words;
  std::memcpy(&words, bits.word, sizeof words);
  return words;
}

inline std::uint8_t* NarrowColumn(Layer& layer, int x) {
  return layer.NarrowCells() + static_cast<std::size_t>(x) * static_cast<std::size_t>(layer.Rows());
}

// Below this many cells the layers sit in the processor's nearest caches,
// where noting quiet regions costs more than leaving them alone saves.
constexpr long long kCellsWorthTrackingQuiet = 32 * 1024;

// The pass over bytes: the tiled pass's shape and bits, and what it knows
// of each chunk (ChunkState): quiet chunks it neither reads nor writes
// while they stay quiet, and where both layers agree it reads only one.
struct BytePass {
  TiledPass<std::uint8_t> tiled;
  QuietMarks quiet;
  // The rule gives birth with no live neighbour: no column can be left out whole.
  bool bornFromNothing;

  std::uint8_t* QuietChunksOf(int x) const {
    return quiet.chunks + static_cast<std::size_t>(x) * static_cast<std::size_t>(tiled.shape.chunks);
  }
};

template <RuleKind kKind>
inline bool BornFromNothing(const RuleCounts& rule) {
  if constexpr (kKind == RuleKind::kAny) return rule.birthCount > 0 && rule.births[0] == 0;
  return false;
}

[[gnu::always_inline]] inline bool NoneSet(const Words& words) {
  return (words[0] | words[1] | words[2] | words[3]) == 0;
}

// Sweep 1 for column x: its live cells as bits, quiet chunks as clear words
// without reading them; notes whether the column is all quiet and whether
// any of its cells is live.
template <RuleKind kKind, bool kTrackQuiet>
inline void ByteColumnBits(const BytePass& pass, int x) {
  constexpr bool kConway = kKind == RuleKind::kConway;
  const TiledShape& shape = pass.tiled.shape;
  const auto alive = static_cast<std::uint8_t>(pass.tiled.world->TailLength + 1);
  if constexpr (!kTrackQuiet) {
    ByteAboveWatch above(alive);
    ByteLiveBits<kConway>(pass.tiled.CurrentColumn(x), shape.rows, alive, above, SlotOf(pass.tiled, x));
    pass.tiled.buffers.keepAbove[x] = kConway && above.Seen() ? 1 : 0;
    return;
  }
  const std::uint8_t* quiet = pass.QuietChunksOf(x);
  int quietChunks = 0;
  for (int chunk = 0; chunk < shape.chunks; ++chunk) quietChunks += quiet[chunk] == kChunkQuiet ? 1 : 0;
  std::uint64_t* words = SlotOf(pass.tiled, x);
  if (quietChunks == shape.chunks) {
    // A column quiet at the last pass's start too had its bits cleared then.
    if (pass.quiet.columns[x] == 0) {
      for (int word = 0; word < shape.words; ++word) words[word] = 0;
    }
    pass.quiet.columns[x] = 1;
    pass.quiet.liveColumns[x] = 0;
    pass.tiled.buffers.keepAbove[x] = 0;
    return;
  }
  const std::uint8_t* cells = pass.tiled.CurrentColumn(x);
  ByteAboveWatch above(alive);
  if (quietChunks == 0) {
    ByteLiveBits<kConway>(cells, shape.rows, alive, above, words);
  } else {
    for (int chunk = 0; chunk < shape.chunks; ++chunk) {
      std::uint64_t* chunkWords = words + kWords * chunk;
      if (quiet[chunk] == kChunkQuiet) {
        for (int word = 0; word < kWords; ++word) chunkWords[word] = 0;
        continue;
      }
      const int first = chunk * kChunkRows;
      const int rows = first + kChunkRows < shape.rows ? kChunkRows : shape.rows - first;
      ByteLiveBits<kConway>(cells + first, rows, alive, above, chunkWords);
    }
  }
  std::uint64_t anyLive = 0;
  for (int word = 0; word < shape.words; ++word) anyLive |= words[word];
  pass.quiet.columns[x] = 0;
  pass.quiet.liveColumns[x] = anyLive != 0 ? 1 : 0;
  pass.tiled.buffers.keepAbove[x] = kConway && above.Seen() ? 1 : 0;
}

// Sweeps 2 and 3 for column x, from the bits of it and its neighbours. A
// quiet chunk where nothing is born stays quiet, untouched; so does a whole
// quiet column with no live neighbour column.
template <RuleKind kKind, bool kTrackQuiet>
inline void ByteColumn(const BytePass& pass, const LastChunk& lastChunk, int x, BandCounts& counts,
                       ByteAboveWatch& fades, bool& keptAbove) {
  const TiledShape& shape = pass.tiled.shape;
  const int columns = shape.columns;
  const int leftX = x == 0 ? columns - 1 : x - 1;
  const int rightX = x + 1 == columns ? 0 : x + 1;
  if (kTrackQuiet && !pass.bornFromNothing && pass.quiet.columns[x] != 0 && pass.quiet.liveColumns[leftX] == 0 &&
      pass.quiet.liveColumns[rightX] == 0) {
    return;
  }
  World& world = *pass.tiled.world;
  const std::uint64_t* left = SlotOf(pass.tiled, leftX);
  const std::uint64_t* middle = SlotOf(pass.tiled, x);
  const std::uint64_t* right = SlotOf(pass.tiled, rightX);
  std::uint8_t* quiet = kTrackQuiet ? pass.QuietChunksOf(x) : nullptr;
  const bool keepAbove = pass.tiled.buffers.keepAbove[x] != 0;
  keptAbove = keptAbove || keepAbove;
  const auto tail = static_cast<std::uint8_t>(world.TailLength);
  std::uint8_t* c = pass.tiled.CurrentColumn(x);
  std::uint8_t* n = pass.tiled.NextColumn(x);

  // Read once: the cells written below could otherwise be taken to change it.
  const bool countChanges = world.CountChanges;
  const bool generations = pass.tiled.rule.shaped != nullptr && pass.tiled.rule.shaped->generations;
  for (int chunk = 0; chunk < shape.chunks; ++chunk) {
    Words live;
    std::memcpy(&live, middle + kWords * chunk, sizeof live);
    Words born = ChunkBorn<kKind>(left, middle, right, live, chunk, shape, lastChunk, pass.tiled.rule);
    const int first = chunk * kChunkRows;
    const int end = first + kChunkRows < shape.rows ? first + kChunkRows : shape.rows;
    // Quiet: nothing was live there, so nothing dies either (nor is dying).
    if (kTrackQuiet && quiet[chunk] == kChunkQuiet && NoneSet(born)) continue;
    if (kKind == RuleKind::kAny && generations && !(kTrackQuiet && quiet[chunk] == kChunkQuiet)) {
      born &= ~ByteDyingBits(c, first, end, static_cast<std::uint8_t>(tail + 1));
    }
    counts.live.Add<kWords>(born);
    // Deaths follow from births and the live cells before and after.
    if (countChanges) counts.births.Add<kWords>(born & ~live);
    ChunkBits bornBits{};
    std::memcpy(bornBits.word, &born, sizeof born);
    const auto alive = static_cast<std::uint8_t>(tail + 1);
    const bool synced = kTrackQuiet && quiet[chunk] != kChunkUnknown;
    bool anyLeft;
    if (keepAbove) {
      anyLeft = synced ? ByteWriteRows<true, true>(c, n, bornBits, first, end, alive, tail, fades)
                       : ByteWriteRows<true, false>(c, n, bornBits, first, end, alive, tail, fades);
    } else {
      anyLeft = synced ? ByteWriteRows<false, true>(c, n, bornBits, first, end, alive, tail, fades)
                       : ByteWriteRows<false, false>(c, n, bornBits, first, end, alive, tail, fades);
    }
    if constexpr (kTrackQuiet) quiet[chunk] = anyLeft ? kChunkSynced : kChunkQuiet;
  }
}

template <RuleKind kKind, bool kTrackQuiet>
void ByteBand(void* context, int band) {
  const BytePass& pass = *static_cast<const BytePass*>(context);
  const int columns = pass.tiled.shape.columns;
  const int bands = pass.tiled.bands;
  const int first = static_cast<int>(static_cast<long long>(columns) * band / bands);
  const int end = static_cast<int>(static_cast<long long>(columns) * (band + 1) / bands);
  ByteColumnBits<kKind, kTrackQuiet>(pass, first);
  if (end - 1 != first) ByteColumnBits<kKind, kTrackQuiet>(pass, end - 1);
  if (bands > 1) {
    PassScratch& scratch = *pass.tiled.buffers.scratch;
    PublishBorders(scratch, band);
    AwaitBorders(scratch, band == 0 ? bands - 1 : band - 1);
    AwaitBorders(scratch, band + 1 == bands ? 0 : band + 1);
  }

  // Once a band, as TiledBand does.
  const LastChunk lastChunk = LastChunkOf(pass.tiled.shape);
  BandCounts counts;
  ByteAboveWatch fades(pass.tiled.world->TailLength);
  bool keptAbove = false;
  for (int x = first; x < end; ++x) {
    if (x + 1 < end - 1) ByteColumnBits<kKind, kTrackQuiet>(pass, x + 1);
    ByteColumn<kKind, kTrackQuiet>(pass, lastChunk, x, counts, fades, keptAbove);
  }
  std::uint64_t* results = pass.tiled.buffers.bandResults + kBandResults * band;
  results[0] = static_cast<std::uint64_t>(counts.live.Total());
  results[1] = static_cast<std::uint64_t>(counts.births.Total());
  results[2] = static_cast<std::uint64_t>(counts.deaths.Total());
  results[3] = (keptAbove ? 1u : 0u) | (fades.Seen() ? 2u : 0u);
}

// Live cells of a byte layer.
int CountLiveBytes(Layer& layer, int columns, int rows, std::uint8_t alive) {
  int count = 0;
  for (int x = 0; x < columns; ++x) {
    const std::uint8_t* cells = NarrowColumn(layer, x);
    for (int y = 0; y < rows; ++y) count += cells[y] == alive ? 1 : 0;
  }
  return count;
}

template <RuleKind kKind>
void AdvanceBytes(World& world, const RuleCounts& rule) {
  const TiledShape shape(world.Columns, world.Rows);
  const int bands = PassBands(static_cast<long long>(world.Columns) * world.Rows, world.Columns, world.PassThreads);
  const PassBuffers buffers = PrepareScratch(world.Pass, shape.columns, shape.slotWords, bands);
  // Before the cells are taken: taking them unsettles the layers.
  const bool trackQuiet = static_cast<long long>(world.Columns) * world.Rows >= kCellsWorthTrackingQuiet;
  const QuietMarks quiet = PrepareQuiet(*buffers.scratch, trackQuiet ? shape.columns : 0, shape.chunks,
                                        world.CurrentWorld, world.NextWorld);
  const auto alive = static_cast<std::uint8_t>(world.TailLength + 1);
  int liveBefore = 0;
  if (world.CountChanges) {
    const bool counted = quiet.kept && buffers.scratch->liveValue == alive;
    liveBefore = counted ? buffers.scratch->liveLeft : CountLiveBytes(world.CurrentWorld, world.Columns, world.Rows, alive);
  }
  BytePass pass{
      {&world, buffers, shape, rule, bands, world.CurrentWorld.NarrowCells(), world.NextWorld.NarrowCells()},
      quiet,
      BornFromNothing<kKind>(rule)};
  RunBands(*buffers.scratch, bands, trackQuiet ? ByteBand<kKind, true> : ByteBand<kKind, false>, &pass);
  const PassTotals totals = TotalsOf(buffers, bands);
  // As in Advance: only a world file's odd values make the cells worth counting.
  world.Population = totals.plain ? totals.live : CountLiveBytes(world.NextWorld, world.Columns, world.Rows, alive);
  if (world.CountChanges && totals.plain) {
    world.Births = totals.births;
    world.Deaths = liveBefore + world.Births - world.Population;
  } else if (world.CountChanges) {
    CountChanges(world, [&pass](int x) { return SlotOf(pass.tiled, x); },
                 [&world](int x) { return NarrowColumn(world.NextWorld, x); });
  }
  buffers.scratch->liveLeft = world.Population;
  buffers.scratch->liveValue = alive;
  SettleQuiet(*buffers.scratch, world.CurrentWorld, world.NextWorld);
}

}  // namespace
}  // namespace life
