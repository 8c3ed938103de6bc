#pragma once
// A copy of the world kept for going back: only the active region, a layer in
// one byte per cell when every value fits 0..255 (the usual case), four
// otherwise.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/World.h"

namespace life {

class PackedLayer {
 public:
  // The active region of `layer`, column by column.
  static PackedLayer Pack(const World& world, const Layer& layer);
  // Writes the stored cells back into the active region of `layer`; `world`
  // must have the active size the layer was packed with.
  void Unpack(const World& world, Layer& layer) const;
  bool Wide() const { return !wide_.empty(); }
  std::size_t Bytes() const;

  friend bool operator==(const PackedLayer&, const PackedLayer&) = default;

 private:
  std::vector<std::uint8_t> bytes_;
  std::vector<std::int32_t> wide_;
};

// Whether two layers hold the same values over the active region.
bool SameActiveRegion(const World& world, const Layer& a, const Layer& b);

struct WorldSnapshot {
  PackedLayer current;
  std::optional<PackedLayer> next;       // absent: NextWorld equals CurrentWorld
  std::optional<PackedLayer> beginning;  // absent: kept elsewhere by the owner
  int columns = 0;
  int rows = 0;
  int iterations = 0;
  int population = 0;
  int tailLength = 0;
  int previousTailLength = 0;
  Rule rule = kConwayRule;

  std::size_t Bytes() const;
};

enum class WithBeginning { No, Yes };

WorldSnapshot TakeSnapshot(const World& world, WithBeginning withBeginning);
// Everything the snapshot holds; BeginningWorld only when it holds one.
void RestoreSnapshot(const WorldSnapshot& snapshot, World& world);

}  // namespace life
