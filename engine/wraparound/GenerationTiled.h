#pragma once
// The generation pass for grids taller or wider than the one-register pass
// takes: each column's rows in chunks of 256, whole columns in bands shared
// among threads. Included only by GenerationKernel.h, after the pieces it
// shares with the one-register pass, under the same rule: an unnamed
// namespace, so each build keeps its own copy, and no shared library
// functions (the threads and the scratch are reached through plain
// functions built with the baseline flags).
//
// Each band runs the three sweeps column by column: the bits of column
// x + 1, then the new values of column x, so a column's cells are read from
// memory once and written once per generation. A band first turns its own
// first and last columns into bits and publishes them; its neighbours read
// those bits instead of the cells, which it may be writing by then.

namespace life {
namespace {

constexpr int kChunkRows = 64 * kWords;

// Where each column's bits lie: word w of column x at slot(x) + 1 + w,
// after a clear word and followed by clear words up to a whole chunk and
// one more, so a chunk's neighbouring words can always be read.
struct TiledShape {
  int columns;
  int rows;
  int words;   // holding rows
  int chunks;  // of kWords words
  int slotWords;

  TiledShape(int c, int r)
      : columns(c), rows(r), words((r + 63) / 64), chunks((words + kWords - 1) / kWords),
        slotWords(chunks * kWords + 2) {}
};

// Sweep 1 for one column: its live cells as bits into `words`.
template <bool kWatch>
inline void TiledLiveBits(const std::int32_t* cells, const TiledShape& shape, std::int32_t alive, GroupWatch& watch,
                          std::uint64_t* words) {
  const int rows = shape.rows;
  GroupWatch seen = watch;
  if (rows < kLanes) {
    std::uint64_t bits = 0;
    for (int y = 0; y < rows; ++y) {
      bits |= std::uint64_t{cells[y] == alive} << y;
      if constexpr (kWatch) seen.Note(Splat(cells[y]));
    }
    words[0] = bits;
    watch = seen;
    return;
  }
  const bool grouped = FitsShort(alive);
  for (int word = 0; word < shape.words; ++word) {
    words[word] = LiveWord<kWatch>(cells, 64 * word, rows, alive, grouped, seen);
  }
  const int last = rows - kLanes;
  const std::uint64_t lastLanes = LiveLanes<kWatch>(cells, last, Splat(alive), seen);
  watch = seen;
  words[last >> 6] |= lastLanes << (last & 63);
  if ((last & 63) > 64 - kLanes) words[(last >> 6) + 1] |= lastLanes >> (64 - (last & 63));
}

// Live cells among rows y - 1, y, y + 1 of chunk k of a column, as CountsOf
// does for a whole column: the chunk's neighbouring words hand over their
// edge bits, and the first and last rows wrap.
// Each row's neighbour above, itself and its neighbour below, one word
// each: bit y of `above` is row y - 1.
struct ColumnRows {
  Words above, live, below;
};

[[gnu::always_inline]] inline ColumnRows TiledRowsOf(const std::uint64_t* words, int chunk, const TiledShape& shape,
                                                      const Words& lastRow) {
  const std::uint64_t* at = words + kWords * chunk;
  Words live;
  std::memcpy(&live, at, sizeof live);
  const Words previous{at[-1], 0, 0, 0};
  const Words following{at[kWords], 0, 0, 0};
  const Words before = __builtin_shufflevector(live, previous, 4, 0, 1, 2);
  const Words after = __builtin_shufflevector(live, following, 1, 2, 3, 4);
  Words above = (live << 1) | (before >> 63);
  Words below = (live >> 1) | (after << 63);
  if (chunk == 0) {
    const int last = shape.rows - 1;
    above |= Words{(words[last >> 6] >> (last & 63)) & 1u, 0, 0, 0};
  }
  if (chunk == shape.chunks - 1) below |= lastRow & (0 - (words[0] & 1u));
  return {above, live, below};
}

// Live cells among rows y - 1, y and y + 1, 0 to 3, as two bit planes.
[[gnu::always_inline]] inline ColumnCounts ThreeRowCounts(const ColumnRows& rows) {
  const Words carry = rows.above & rows.live;
  return {rows.above ^ rows.live ^ rows.below, carry | ((rows.above ^ rows.live) & rows.below)};
}

[[gnu::always_inline]] inline ColumnCounts TiledCountsOf(const std::uint64_t* words, int chunk,
                                                          const TiledShape& shape, const Words& lastRow) {
  return ThreeRowCounts(TiledRowsOf(words, chunk, shape, lastRow));
}

// The last chunk of a column: its last row's bit, and its rows inside the grid.
struct LastChunk {
  Words lastRow;
  Words inGrid;
};

[[gnu::always_inline]] inline LastChunk LastChunkOf(const TiledShape& shape) {
  ColumnBits lastRowBits{};
  ColumnBits inGrid{};
  const int lastChunkFirst = (shape.chunks - 1) * kChunkRows;
  const int lastInChunk = shape.rows - 1 - lastChunkFirst;
  lastRowBits.word[lastInChunk >> 6] = std::uint64_t{1} << (lastInChunk & 63);
  for (int word = 0; word < kWords; ++word) {
    const int inWord = shape.rows - lastChunkFirst - 64 * word;
    inGrid.word[word] = inWord >= 64 ? ~std::uint64_t{0} : (inWord <= 0 ? 0 : (std::uint64_t{1} << inWord) - 1);
  }
  return {WordsOf(lastRowBits), WordsOf(inGrid)};
}

// The 16 patterns of four cells, each as the rows that show it: pattern
// bit 0 is `a`, 1 `b`, 2 `c`, 3 `d`.
[[gnu::always_inline]] inline void Patterns(const Words& a, const Words& b, const Words& c, const Words& d,
                                            Words (&patterns)[16]) {
  const Words low[4] = {~a & ~b, a & ~b, ~a & b, a & b};
  const Words high[4] = {~c & ~d, c & ~d, ~c & d, c & d};
  for (int i = 0; i < 16; ++i) patterns[i] = low[i & 3] & high[i >> 2];
}

// The rows whose eight neighbours are one of `masks`' neighbourhoods (see
// NeighbourhoodMasks): edge patterns, each with its corner patterns.
[[gnu::always_inline]] inline Words Matching(const NeighbourhoodMasks& masks, const Words (&edges)[16], const Words (&corners)[16]) {
  Words rows{};
  for (int edge = 0; edge < 16; ++edge) {
    unsigned mask = masks[edge];
    if (mask == 0) continue;
    Words any{};
    for (; mask != 0; mask &= mask - 1) any |= corners[__builtin_ctz(mask)];
    rows |= edges[edge] & any;
  }
  return rows;
}

// ChunkBorn for a shaped rule: the neighbours counted in its
// neighbourhood (the block's count still holds the cell itself), then the
// neighbourhoods its letters add or take away. The hexagonal neighbourhood
// leaves out the top-right and bottom-left corners, the von Neumann one
// every corner.
[[gnu::always_inline]] inline Words ShapedBorn(const ColumnRows& left, const ColumnRows& middle, const ColumnRows& right, const Words& live,
                        const RuleCounts& rule) {
  const PassRule& pass = *rule.shaped;
  ColumnCounts leftCounts;
  ColumnCounts rightCounts;
  if (pass.neighbourhood == Neighbourhood::kHexagonal) {
    leftCounts = {left.above ^ left.live, left.above & left.live};
    rightCounts = {right.live ^ right.below, right.live & right.below};
  } else if (pass.neighbourhood == Neighbourhood::kVonNeumann) {
    leftCounts = {left.live, Words{}};
    rightCounts = {right.live, Words{}};
  } else {
    leftCounts = ThreeRowCounts(left);
    rightCounts = ThreeRowCounts(right);
  }
  Words born = BecomeLive<RuleKind::kAny>(AddColumns(leftCounts, ThreeRowCounts(middle), rightCounts), live, rule);
  if (!pass.lettered) return born;
  Words edges[16];
  Words corners[16];
  Patterns(middle.above, left.live, right.live, middle.below, edges);
  Patterns(left.above, right.above, left.below, right.below, corners);
  const Words dead = ~live;
  born |= (live & Matching(pass.survivalAdded, edges, corners)) | (dead & Matching(pass.birthAdded, edges, corners));
  return born & ~((live & Matching(pass.survivalDropped, edges, corners)) |
                  (dead & Matching(pass.birthDropped, edges, corners)));
}

// The cells of chunk k of a column that become or stay live, from the bits
// of the column (`live` its chunk's words) and its neighbours. Under a
// Generations rule dying cells are among them; the caller takes them out.
template <RuleKind kKind>
[[gnu::always_inline]] inline Words ChunkBorn(const std::uint64_t* left, const std::uint64_t* middle,
                                              const std::uint64_t* right, const Words& live, int chunk,
                                              const TiledShape& shape, const LastChunk& lastChunk,
                                              const RuleCounts& rule) {
  if (kKind == RuleKind::kAny && rule.shaped != nullptr) {
    const Words born = ShapedBorn(TiledRowsOf(left, chunk, shape, lastChunk.lastRow),
                                  TiledRowsOf(middle, chunk, shape, lastChunk.lastRow),
                                  TiledRowsOf(right, chunk, shape, lastChunk.lastRow), live, rule);
    return chunk == shape.chunks - 1 ? born & lastChunk.inGrid : born;
  }
  const Words born = BecomeLive<kKind>(AddColumns(TiledCountsOf(left, chunk, shape, lastChunk.lastRow),
                                                  TiledCountsOf(middle, chunk, shape, lastChunk.lastRow),
                                                  TiledCountsOf(right, chunk, shape, lastChunk.lastRow)),
                                       live, rule);
  return chunk == shape.chunks - 1 ? born & lastChunk.inGrid : born;
}

// Born bits of one chunk in memory, with a spare word for reading bytes
// past the chunk's last.
struct alignas(32) ChunkBits {
  std::uint64_t word[kWords + 1];
};

// Sweep 3 for rows first .. end - 1 of one column (first a multiple of
// kLanes); bit y - first of `born` for row y.
template <bool kKeepAbove>
inline void TiledWriteRows(std::int32_t* __restrict c, std::int32_t* __restrict n, const ChunkBits& born, int first,
                           int end, std::int32_t alive, std::int32_t tail, AboveWatch& watch) {
  AboveWatch fades = watch;
  const Lanes live = Splat(alive);
  const Lanes fadeStart = Splat(tail);
  int y = first;
  for (; y + kLanes <= end; y += kLanes) {
    const Lanes cells = NextCells<kKeepAbove>(Load(c + y), Load(n + y),
                                              MaskOfBitsAt(born.word, static_cast<std::size_t>(y - first)), live,
                                              fadeStart, fades);
    Store(c + y, cells);
    Store(n + y, cells);
  }
  for (; y < end; ++y) {
    const int bit = y - first;
    c[y] = n[y] = NextCell<kKeepAbove>(c[y], n[y], ((born.word[bit >> 6] >> (bit & 63)) & 1u) != 0, alive, tail,
                                       fades);
  }
  watch = fades;
}

// Everything a band needs, shared by all bands of one pass. The layers'
// cells are taken once, before the bands start: handing out writable cells
// marks a layer unsettled, which the bands must not do all at once.
template <typename Cell>
struct TiledPass {
  World* world;
  PassBuffers buffers;
  TiledShape shape;
  RuleCounts rule;
  int bands;
  Cell* current;
  Cell* next;

  Cell* CurrentColumn(int x) const { return current + static_cast<std::size_t>(x) * static_cast<std::size_t>(shape.rows); }
  Cell* NextColumn(int x) const { return next + static_cast<std::size_t>(x) * static_cast<std::size_t>(shape.rows); }
};

template <typename Cell>
inline std::uint64_t* SlotOf(const TiledPass<Cell>& pass, int x) {
  return pass.buffers.bits + static_cast<std::size_t>(x) * static_cast<std::size_t>(pass.shape.slotWords) + 1;
}

template <RuleKind kKind>
inline void TiledColumnBits(const TiledPass<std::int32_t>& pass, int x) {
  constexpr bool kConway = kKind == RuleKind::kConway;
  const std::int32_t alive = pass.world->TailLength + 1;
  GroupWatch above(alive);
  TiledLiveBits<kConway>(pass.CurrentColumn(x), pass.shape, alive, above, SlotOf(pass, x));
  pass.buffers.keepAbove[x] = kConway && above.Seen() ? 1 : 0;
}

// A band's counts of cells that become or stay live, come alive, and die.
struct BandCounts {
  BitCounter live, births, deaths;
};

// Sweeps 2 and 3 for column x, from the bits of it and its neighbours.
template <RuleKind kKind>
inline void TiledColumn(const TiledPass<std::int32_t>& pass, const LastChunk& lastChunk, int x, BandCounts& counts,
                        AboveWatch& fades, bool& keptAbove) {
  const TiledShape& shape = pass.shape;
  World& world = *pass.world;
  const int columns = shape.columns;
  const std::uint64_t* left = SlotOf(pass, x == 0 ? columns - 1 : x - 1);
  const std::uint64_t* middle = SlotOf(pass, x);
  const std::uint64_t* right = SlotOf(pass, x + 1 == columns ? 0 : x + 1);
  const bool keepAbove = pass.buffers.keepAbove[x] != 0;
  keptAbove = keptAbove || keepAbove;
  const std::int32_t tail = world.TailLength;
  std::int32_t* c = pass.CurrentColumn(x);
  std::int32_t* n = pass.NextColumn(x);

  for (int chunk = 0; chunk < shape.chunks; ++chunk) {
    Words live;
    std::memcpy(&live, middle + kWords * chunk, sizeof live);
    const Words born = ChunkBorn<kKind>(left, middle, right, live, chunk, shape, lastChunk, pass.rule);
    counts.live.Add<kWords>(born);
    if (world.CountChanges) {
      counts.births.Add<kWords>(born & ~live);
      counts.deaths.Add<kWords>(live & ~born);
    }
    ChunkBits bornBits{};
    std::memcpy(bornBits.word, &born, sizeof born);
    const int first = chunk * kChunkRows;
    const int end = first + kChunkRows < shape.rows ? first + kChunkRows : shape.rows;
    if (keepAbove) {
      TiledWriteRows<true>(c, n, bornBits, first, end, tail + 1, tail, fades);
    } else {
      TiledWriteRows<false>(c, n, bornBits, first, end, tail + 1, tail, fades);
    }
  }
}

template <RuleKind kKind>
void TiledBand(void* context, int band) {
  const auto& pass = *static_cast<const TiledPass<std::int32_t>*>(context);
  const int columns = pass.shape.columns;
  const int first = static_cast<int>(static_cast<long long>(columns) * band / pass.bands);
  const int end = static_cast<int>(static_cast<long long>(columns) * (band + 1) / pass.bands);
  TiledColumnBits<kKind>(pass, first);
  if (end - 1 != first) TiledColumnBits<kKind>(pass, end - 1);
  PublishBorders(*pass.buffers.scratch, band);
  AwaitBorders(*pass.buffers.scratch, band == 0 ? pass.bands - 1 : band - 1);
  AwaitBorders(*pass.buffers.scratch, band + 1 == pass.bands ? 0 : band + 1);

  // Once a band: built a word at a time and read whole, it stalls the load
  // that follows, which once a column cost the small worlds dearly.
  const LastChunk lastChunk = LastChunkOf(pass.shape);
  BandCounts counts;
  AboveWatch fades(pass.world->TailLength);
  bool keptAbove = false;
  for (int x = first; x < end; ++x) {
    if (x + 1 < end - 1) TiledColumnBits<kKind>(pass, x + 1);
    TiledColumn<kKind>(pass, lastChunk, x, counts, fades, keptAbove);
  }
  std::uint64_t* results = pass.buffers.bandResults + kBandResults * band;
  results[0] = static_cast<std::uint64_t>(counts.live.Total());
  results[1] = static_cast<std::uint64_t>(counts.births.Total());
  results[2] = static_cast<std::uint64_t>(counts.deaths.Total());
  results[3] = (keptAbove ? 1u : 0u) | (fades.Seen() ? 2u : 0u);
}

// What the bands of one pass reported, added up.
struct PassTotals {
  int live = 0;
  int births = 0;
  int deaths = 0;
  bool plain = true;  // no band kept or faded into a value above AliveValue
};

inline PassTotals TotalsOf(const PassBuffers& buffers, int bands) {
  std::uint64_t sums[kBandResults - 1] = {};
  bool plain = true;
  for (int band = 0; band < bands; ++band) {
    const std::uint64_t* results = buffers.bandResults + kBandResults * band;
    for (int i = 0; i < kBandResults - 1; ++i) sums[i] += results[i];
    plain = plain && results[kBandResults - 1] == 0;
  }
  return {static_cast<int>(sums[0]), static_cast<int>(sums[1]), static_cast<int>(sums[2]), plain};
}

template <RuleKind kKind>
void AdvanceTiled(World& world, const RuleCounts& rule) {
  const TiledShape shape(world.Columns, world.Rows);
  const int bands = PassBands(static_cast<long long>(world.Columns) * world.Rows, world.Columns, world.PassThreads);
  const PassBuffers buffers = PrepareScratch(world.Pass, shape.columns, shape.slotWords, bands);
  TiledPass<std::int32_t> pass{&world, buffers, shape, rule, bands, world.CurrentWorld.WideCells(),
                               world.NextWorld.WideCells()};
  RunBands(*buffers.scratch, bands, TiledBand<kKind>, &pass);
  const PassTotals totals = TotalsOf(buffers, bands);
  // As in Advance: only a world file's odd values make the cells worth counting.
  world.Population =
      totals.plain ? totals.live : CountLive(world.NextWorld, world.Columns, world.Rows, world.TailLength + 1);
  if (!world.CountChanges) return;
  if (totals.plain) {
    world.Births = totals.births;
    world.Deaths = totals.deaths;
  } else {
    CountChanges(world, [&pass](int x) { return SlotOf(pass, x); },
                 [&world](int x) { return WideColumn(world.NextWorld, x); });
  }
}

}  // namespace
}  // namespace life
