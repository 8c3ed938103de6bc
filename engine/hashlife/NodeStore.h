#pragma once
// Canonical quadtree nodes for the hashed plane: every distinct square of
// cells is stored once, found again through a hash table on its four
// quarters, and keeps the memoised square of its future beside it. Nodes
// are numbered, so the tree is plain data; garbage collection keeps what
// the caller protects and reuses the rest, within a memory budget. Pure C++.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/hashlife/LargePages.h"

namespace life::hashlife {

using NodeId = std::uint32_t;
inline constexpr NodeId kNoNode = 0;
// Leaves are 8 x 8 squares; a node of level k is a square of side 2^k.
inline constexpr int kLeafLevel = 3;
inline constexpr int kMostLevels = 64;

// Thrown out of any node creation when a collection cannot bring the store
// back under its budget; the operation that was running is abandoned.
class BudgetExceeded : public std::runtime_error {
 public:
  BudgetExceeded() : std::runtime_error("the memory budget is too small for this pattern") {}
};

struct Node {
  // A leaf keeps its 64 cells here instead, bit 8 * row + column in
  // child[0] (rows 0 to 3) and child[1] (rows 4 to 7); child[2] and [3] are 0.
  NodeId child[4];  // nw, ne, sw, se
  NodeId result;    // the memoised centre ahead, kNoNode until computed
  std::uint8_t level;
  std::uint8_t marked;
  std::uint16_t unused;
  std::uint64_t population;  // saturates rather than wrapping
};

class NodeStore {
 public:
  explicit NodeStore(std::size_t budgetBytes);

  const Node& Get(NodeId id) const { return chunks_[id >> kChunkBits][id & kChunkMask]; }
  void SetResult(NodeId id, NodeId result) { At(id).result = result; }

  // Found or made; inline, as they are on the path of every step.
  NodeId Leaf(std::uint64_t cells) {
    const NodeId child[4] = {static_cast<NodeId>(cells), static_cast<NodeId>(cells >> 32), 0, 0};
    const std::uint64_t hash = HashOf(child);
    std::size_t slot = 0;
    if (const NodeId found = Find(child, hash, slot); found != kNoNode) return found;
    return MakeLeaf(child, hash, slot);
  }
  NodeId Join(NodeId nw, NodeId ne, NodeId sw, NodeId se) {
    const NodeId child[4] = {nw, ne, sw, se};
    return Join(child, HashOf(child));
  }
  // Several joins at once: each square's table slot is asked for before
  // any is read, so their cache misses overlap rather than follow one another.
  template <std::size_t N>
  void JoinAll(const NodeId (&children)[N][4], NodeId (&joined)[N]) {
    std::uint64_t hashes[N];
    for (std::size_t i = 0; i < N; ++i) {
      hashes[i] = HashOf(children[i]);
      __builtin_prefetch(&table_[HomeOf(hashes[i])]);
    }
    for (std::size_t i = 0; i < N; ++i) {
      joined[i] = Join(children[i], hashes[i]);
      // A collection in the join must keep what was joined before it.
      protected_.push_back(joined[i]);
    }
  }
  NodeId Empty(int level) { return empty_[level] != kNoNode ? empty_[level] : MakeEmpty(level); }
  bool IsEmpty(NodeId id) const { return Get(id).population == 0; }

  static std::uint64_t LeafCells(const Node& leaf) {
    return leaf.child[0] | (std::uint64_t{leaf.child[1]} << 32);
  }

  // Ids on this stack survive collections, with everything they reach.
  std::vector<NodeId>& Protected() { return protected_; }
  // So do kept ids, each until released as often as it was kept: whole
  // patterns kept beside the one that runs.
  void Keep(NodeId id) { kept_.push_back(id); }
  void Release(NodeId id);

  // Drops the memoised results of nodes above `level`: they were worked out
  // for another step.
  void ForgetResultsAbove(int level);
  // Collects now; throws BudgetExceeded when what is protected fills the
  // budget, or when the memoised results had to be dropped so often since
  // BeginOperation that the work would be done again and again.
  void Collect();
  void BeginOperation() { result_drops_ = 0; }

  std::size_t LiveNodes() const { return used_ - free_count_; }
  std::size_t Collections() const { return collections_; }
  std::size_t BytesInUse() const;
  std::size_t BudgetBytes() const { return budget_; }

 private:
  static constexpr int kChunkBits = 16;
  static constexpr NodeId kChunkMask = (NodeId{1} << kChunkBits) - 1;

  Node& At(NodeId id) { return chunks_[id >> kChunkBits][id & kChunkMask]; }
  // A table slot: the node's id, and above it 32 bits of its hash, so most
  // slots that do not match are passed without reading their node, and the
  // table grows without reading any.
  using Slot = std::uint64_t;
  static Slot SlotOf(NodeId id, std::uint64_t hash) { return (hash & ~std::uint64_t{0xffffffff}) | id; }
  std::size_t HomeOf(std::uint64_t hash) const {
    return static_cast<std::uint32_t>((hash >> 32) * 0x9e3779b1u) >> table_shift_;
  }
  void SizeTable(std::size_t slots);

  NodeId Join(const NodeId (&child)[4], std::uint64_t hash) {
    std::size_t slot = 0;
    if (const NodeId found = Find(child, hash, slot); found != kNoNode) return found;
    return MakeJoined(child, hash, slot);
  }

  static std::uint64_t HashOf(const NodeId (&child)[4]) {
    // Two independent products rather than a chain of four: the hash is on
    // the path of every lookup.
    const std::uint64_t west = (std::uint64_t{child[0]} | (std::uint64_t{child[2]} << 32)) * 0x9e3779b97f4a7c15u;
    const std::uint64_t east = (std::uint64_t{child[1]} | (std::uint64_t{child[3]} << 32)) * 0xc2b2ae3d27d4eb4fu;
    const std::uint64_t hash = west ^ (east >> 29) ^ (east << 35);
    return (hash ^ (hash >> 32)) * 0xbf58476d1ce4e5b9u;
  }

  // The node with these quarters, or kNoNode and in `free` the slot where it would go.
  NodeId Find(const NodeId (&child)[4], std::uint64_t hash, std::size_t& free) const {
    const Slot tag = SlotOf(kNoNode, hash);
    for (std::size_t slot = HomeOf(hash);; slot = (slot + 1) & table_mask_) {
      const Slot entry = table_[slot];
      if (entry == 0) {
        free = slot;
        return kNoNode;
      }
      if ((entry & ~Slot{0xffffffff}) != tag) continue;
      const auto id = static_cast<NodeId>(entry);
      const Node& node = Get(id);
      if (node.child[0] == child[0] && node.child[1] == child[1] && node.child[2] == child[2] &&
          node.child[3] == child[3]) {
        return id;
      }
    }
  }
  NodeId MakeLeaf(const NodeId (&child)[4], std::uint64_t hash, std::size_t slot);
  NodeId MakeEmpty(int level);
  NodeId MakeJoined(const NodeId (&child)[4], std::uint64_t hash, std::size_t slot);
  NodeId Make(const NodeId (&child)[4], std::uint64_t hash, std::size_t slot, int level, std::uint64_t population);
  NodeId NewSlot();
  void Insert(NodeId id);
  void GrowTable();
  void Mark(NodeId id, bool withResults);
  void Sweep();

  std::size_t budget_;
  std::size_t most_nodes_;
  std::vector<LargePageArray<Node>> chunks_;
  std::size_t used_ = 1;  // slot 0 is kNoNode
  NodeId free_list_ = kNoNode;
  std::size_t free_count_ = 0;
  std::vector<Slot, LargePageAllocator<Slot>> table_;
  std::size_t table_mask_ = 0;
  int table_shift_ = 32;
  std::vector<NodeId> empty_;
  std::vector<NodeId> protected_;
  std::vector<NodeId> kept_;
  std::size_t collections_ = 0;
  int result_drops_ = 0;
};

}  // namespace life::hashlife
