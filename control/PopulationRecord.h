#pragma once
// The population, births and deaths of the latest generations run, for the
// population graph: one small entry per generation in a ring of fixed
// size, so recording costs a few stores whatever the world's size.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace life {

struct GenerationCounts {
  int generation = 0;  // the generation counter after it, wrapping like it
  int population = 0;
  // kNotCounted for generations run while nobody asked for them.
  int births = 0;
  int deaths = 0;
  static constexpr int kNotCounted = -1;
  bool operator==(const GenerationCounts&) const = default;
};

class PopulationRecord {
 public:
  static constexpr int kDefaultCapacity = 4096;

  // The capacity is rounded up to a power of two, so finding a slot is a mask.
  explicit PopulationRecord(int capacity = kDefaultCapacity);

  // A generation just run. Entries from a later generation than this one
  // (after Step Back, Undo or a reset) are dropped first.
  void Add(const GenerationCounts& counts) {
    if (size_ > 0 && static_cast<unsigned>(Newest().generation) + 1u != static_cast<unsigned>(counts.generation)) {
      DropAfter(static_cast<int>(static_cast<unsigned>(counts.generation) - 1u));
    }
    if (size_ == Capacity()) {
      first_ = (first_ + 1) & mask_;
      --size_;
    }
    ring_[Slot(size_)] = counts;
    ++size_;
    ++changes_;
  }
  // Drops the entries after `generation`: the world went back to it.
  void DropAfter(int generation) {
    if (size_ > 0 && Newest().generation != generation) DropLaterThan(generation);
  }
  void Clear() {
    size_ = 0;
    ++changes_;
  }

  int Size() const { return size_; }
  int Capacity() const { return static_cast<int>(ring_.size()); }
  bool Empty() const { return size_ == 0; }
  // 0 is the oldest kept, Size() - 1 the newest.
  const GenerationCounts& At(int index) const { return ring_[Slot(index)]; }
  const GenerationCounts& Newest() const { return At(size_ - 1); }
  // Grows with every change, so a reader can tell whether anything did since it last looked.
  std::uint64_t Changes() const { return changes_; }

 private:
  std::size_t Slot(int index) const { return static_cast<std::size_t>((first_ + index) & mask_); }
  void DropLaterThan(int generation);

  std::vector<GenerationCounts> ring_;
  int mask_;
  int first_ = 0;
  int size_ = 0;
  std::uint64_t changes_ = 0;
};

}  // namespace life
