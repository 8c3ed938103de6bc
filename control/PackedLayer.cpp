#include "control/PackedLayer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <thread>
#include <zstd.h>

namespace life {

namespace {

// Cells pass through a buffer of about this size, whole columns at a time.
constexpr std::size_t kChunkBytes = std::size_t{1} << 18;
// Fastest level: it packs a soup about as tightly as the slower ones.
constexpr int kCompressionLevel = 1;
// From this size on, compression shares the layer between threads; the
// pass's own threads are idle meanwhile.
constexpr std::size_t kThreadedCompressionBytes = std::size_t{4} << 20;
constexpr std::size_t kThreadedJobBytes = std::size_t{1} << 20;

std::size_t CellCount(const World& world) {
  return static_cast<std::size_t>(world.Columns) * static_cast<std::size_t>(world.Rows);
}

bool FitsBytes(const World& world, const Layer& layer) {
  if (!layer.IsWide()) return true;
  std::uint32_t outOfRange = 0;
  for (int x = 0; x < world.Columns; ++x) {
    const std::int32_t* column = layer.WideCells() + layer.IndexOf(x, 0);
    for (int y = 0; y < world.Rows; ++y) outOfRange |= static_cast<std::uint32_t>(column[y]) & ~0xFFu;
  }
  return outOfRange == 0;
}

// The layer's cells as a stream of bytes, `columns` columns at a time.
class ColumnGroups {
 public:
  ColumnGroups(const World& world, bool wide)
      : columnCount_(world.Columns),
        rows_(static_cast<std::size_t>(world.Rows)),
        cellBytes_(wide ? sizeof(std::int32_t) : 1),
        perGroup_(static_cast<int>(std::max<std::size_t>(1, kChunkBytes / (rows_ * cellBytes_)))) {}

  std::size_t LargestGroupBytes() const {
    return static_cast<std::size_t>(std::min(perGroup_, columnCount_)) * rows_ * cellBytes_;
  }

  // Calls use(first column, bytes of the group's columns) for each group.
  template <typename Use>
  void ForEach(Use use) const {
    for (int x = 0; x < columnCount_; x += perGroup_) {
      use(x, static_cast<std::size_t>(std::min(perGroup_, columnCount_ - x)) * rows_ * cellBytes_);
    }
  }

  void Gather(const Layer& layer, int first, std::span<std::uint8_t> bytes) const {
    std::uint8_t* out = bytes.data();
    for (std::size_t x = static_cast<std::size_t>(first); out < bytes.data() + bytes.size(); ++x) {
      // A wide layer's values are packed as bytes when they all fit.
      layer.ReadColumn(static_cast<std::ptrdiff_t>(x), [&](const auto* column) {
        if (cellBytes_ == 1) {
          for (std::size_t y = 0; y < rows_; ++y) out[y] = static_cast<std::uint8_t>(column[y]);
        } else {
          std::memcpy(out, column, rows_ * cellBytes_);
        }
      });
      out += rows_ * cellBytes_;
    }
  }

  void Scatter(std::span<const std::uint8_t> bytes, int first, Layer& layer) const {
    const std::uint8_t* in = bytes.data();
    for (std::size_t x = static_cast<std::size_t>(first); in < bytes.data() + bytes.size(); ++x) {
      const std::size_t column = layer.IndexOf(static_cast<std::ptrdiff_t>(x), 0);
      if (cellBytes_ != 1) {
        std::memcpy(layer.WideCells() + column, in, rows_ * cellBytes_);
      } else if (layer.IsWide()) {
        std::copy_n(in, rows_, layer.WideCells() + column);
      } else {
        std::copy_n(in, rows_, layer.NarrowCells() + column);
      }
      in += rows_ * cellBytes_;
    }
  }

 private:
  int columnCount_;
  std::size_t rows_;
  std::size_t cellBytes_;
  int perGroup_;
};

void Check(std::size_t result) {
  // With valid settings and our own data the library fails only for want of memory.
  if (ZSTD_isError(result)) throw std::bad_alloc();
}

// Compressed bytes go into pieces of this size.
constexpr std::size_t kPieceBytes = std::size_t{256} << 10;

class Compressor {
 public:
  Compressor(std::vector<std::vector<std::uint8_t>>& pieces, std::size_t inputBytes)
      : pieces_(pieces), context_(ZSTD_createCCtx()) {
    if (!context_) throw std::bad_alloc();
    Check(ZSTD_CCtx_setParameter(context_.get(), ZSTD_c_compressionLevel, kCompressionLevel));
    Check(ZSTD_CCtx_setPledgedSrcSize(context_.get(), inputBytes));
    if (inputBytes >= kThreadedCompressionBytes) {
      const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
      // A library built without threads refuses, and compresses in this one.
      if (threads > 1 && !ZSTD_isError(ZSTD_CCtx_setParameter(context_.get(), ZSTD_c_nbWorkers, threads))) {
        // Each thread holds a job's input and output: small jobs, little memory.
        ZSTD_CCtx_setParameter(context_.get(), ZSTD_c_jobSize, static_cast<int>(kThreadedJobBytes));
      }
    }
  }

  void Add(std::span<const std::uint8_t> bytes, bool last) {
    ZSTD_inBuffer in{bytes.data(), bytes.size(), 0};
    for (;;) {
      if (pieces_.empty() || written_ == pieces_.back().size()) {
        pieces_.emplace_back(kPieceBytes);
        written_ = 0;
      }
      ZSTD_outBuffer out{pieces_.back().data(), pieces_.back().size(), written_};
      const std::size_t left = ZSTD_compressStream2(context_.get(), &out, &in, last ? ZSTD_e_end : ZSTD_e_continue);
      Check(left);
      written_ = out.pos;
      if (last ? left == 0 : in.pos == in.size) break;
    }
    if (last) {
      pieces_.back().resize(written_);
      pieces_.back().shrink_to_fit();
    }
  }

 private:
  struct Free {
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
  };
  std::vector<std::vector<std::uint8_t>>& pieces_;
  std::size_t written_ = 0;
  std::unique_ptr<ZSTD_CCtx, Free> context_;
};

class Decompressor {
 public:
  explicit Decompressor(const std::vector<std::vector<std::uint8_t>>& pieces)
      : pieces_(pieces), context_(ZSTD_createDCtx()) {
    if (!context_) throw std::bad_alloc();
  }

  // Fills `bytes` with the next bytes of the stream.
  void Next(std::span<std::uint8_t> bytes) {
    ZSTD_outBuffer out{bytes.data(), bytes.size(), 0};
    while (out.pos < out.size) {
      if (in_.pos == in_.size) {
        if (next_ == pieces_.size()) throw std::logic_error("packed layer ends early");
        const std::vector<std::uint8_t>& piece = pieces_[next_++];
        in_ = {piece.data(), piece.size(), 0};
      }
      Check(ZSTD_decompressStream(context_.get(), &out, &in_));
    }
  }

 private:
  struct Free {
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
  };
  const std::vector<std::vector<std::uint8_t>>& pieces_;
  std::size_t next_ = 0;
  ZSTD_inBuffer in_{nullptr, 0, 0};
  std::unique_ptr<ZSTD_DCtx, Free> context_;
};

}  // namespace

bool CompressesLayers(const World& world) { return CellCount(world) > kLargestPlainLayerCells; }

PackedLayer PackedLayer::Pack(const World& world, const Layer& layer) {
  PackedLayer packed;
  packed.wide_ = !FitsBytes(world, layer);
  packed.compressed_ = CompressesLayers(world);
  const std::size_t bytes = CellCount(world) * (packed.wide_ ? sizeof(std::int32_t) : 1);
  const ColumnGroups groups(world, packed.wide_);
  if (!packed.compressed_) {
    std::vector<std::uint8_t>& plain = packed.pieces_.emplace_back(bytes);
    std::size_t at = 0;
    groups.ForEach([&](int first, std::size_t size) {
      groups.Gather(layer, first, std::span(plain).subspan(at, size));
      at += size;
    });
    return packed;
  }
  std::vector<std::uint8_t> buffer(groups.LargestGroupBytes());
  Compressor compressor(packed.pieces_, bytes);
  std::size_t at = 0;
  groups.ForEach([&](int first, std::size_t size) {
    const std::span group(buffer.data(), size);
    groups.Gather(layer, first, group);
    at += size;
    compressor.Add(group, at == bytes);
  });
  return packed;
}

void PackedLayer::Unpack(const World& world, Layer& layer) const {
  if (wide_) layer.Widen();
  const ColumnGroups groups(world, wide_);
  if (!compressed_) {
    std::size_t at = 0;
    groups.ForEach([&](int first, std::size_t size) {
      groups.Scatter(std::span(pieces_.front()).subspan(at, size), first, layer);
      at += size;
    });
    return;
  }
  std::vector<std::uint8_t> buffer(groups.LargestGroupBytes());
  Decompressor decompressor(pieces_);
  groups.ForEach([&](int first, std::size_t size) {
    const std::span group(buffer.data(), size);
    decompressor.Next(group);
    groups.Scatter(group, first, layer);
  });
}

std::size_t PackedLayer::Bytes() const {
  std::size_t bytes = sizeof(PackedLayer) + pieces_.capacity() * sizeof(pieces_[0]);
  for (const std::vector<std::uint8_t>& piece : pieces_) bytes += piece.capacity();
  return bytes;
}

}  // namespace life
