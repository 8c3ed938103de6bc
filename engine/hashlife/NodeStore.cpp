#include "engine/hashlife/NodeStore.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace life::hashlife {

namespace {

// A freed slot's level, so sweeps pass over it.
constexpr std::uint8_t kFreeLevel = 0xff;
// Node bytes plus two to four table slots a node.
constexpr std::size_t kBytesPerNode = sizeof(Node) + 4 * sizeof(std::uint64_t);
constexpr std::size_t kFewestNodes = 1024;
// Dropping every memoised result throws away work in progress; past this
// many drops in one operation it is redone faster than it advances.
constexpr int kMostResultDrops = 4;

}  // namespace

NodeStore::NodeStore(std::size_t budgetBytes)
    : budget_(budgetBytes), most_nodes_(std::max(kFewestNodes, budgetBytes / kBytesPerNode)) {
  // Small, so a small pattern clears little; it doubles as the nodes grow.
  SizeTable(std::size_t{1} << 16);
  empty_.assign(kMostLevels + 1, kNoNode);
}

std::size_t NodeStore::BytesInUse() const {
  return chunks_.size() * (std::size_t{1} << kChunkBits) * sizeof(Node) + table_.size() * sizeof(Slot);
}

NodeId NodeStore::MakeLeaf(const NodeId (&child)[4], std::uint64_t hash, std::size_t slot) {
  const std::uint64_t cells = child[0] | (std::uint64_t{child[1]} << 32);
  return Make(child, hash, slot, kLeafLevel, static_cast<std::uint64_t>(std::popcount(cells)));
}

NodeId NodeStore::MakeJoined(const NodeId (&child)[4], std::uint64_t hash, std::size_t slot) {
  const auto sum = [](std::uint64_t a, std::uint64_t b) {
    const std::uint64_t total = a + b;
    return total < a ? ~std::uint64_t{0} : total;  // saturates rather than wrapping
  };
  const Node& first = Get(child[0]);
  const std::uint64_t population =
      sum(sum(first.population, Get(child[1]).population), sum(Get(child[2]).population, Get(child[3]).population));
  return Make(child, hash, slot, first.level + 1, population);
}

NodeId NodeStore::MakeEmpty(int level) {
  if (level == kLeafLevel) {
    empty_[level] = Leaf(0);
  } else {
    const NodeId below = Empty(level - 1);
    empty_[level] = Join(below, below, below, below);
  }
  return empty_[level];
}

NodeId NodeStore::Make(const NodeId (&child)[4], std::uint64_t hash, std::size_t slot, int level,
                       std::uint64_t population) {
  bool moved = false;
  if (LiveNodes() >= most_nodes_) {
    moved = true;
    // The quarters must outlive the collection they set off.
    const std::size_t mark = protected_.size();
    if (level > kLeafLevel) protected_.insert(protected_.end(), std::begin(child), std::end(child));
    Collect();
    protected_.resize(mark);
  }
  const NodeId id = NewSlot();
  Node& node = At(id);
  std::copy(std::begin(child), std::end(child), node.child);
  node.result = kNoNode;
  node.level = static_cast<std::uint8_t>(level);
  node.marked = 0;
  node.population = population;
  if (2 * LiveNodes() > table_.size()) {
    GrowTable();
    moved = true;
  }
  if (moved) {
    Insert(id);
  } else {
    table_[slot] = SlotOf(id, hash);
  }
  return id;
}

NodeId NodeStore::NewSlot() {
  if (free_list_ != kNoNode) {
    const NodeId id = free_list_;
    free_list_ = Get(id).child[0];
    --free_count_;
    return id;
  }
  if ((used_ >> kChunkBits) >= chunks_.size()) {
    // The first chunk in small pages: most patterns need no more.
    chunks_.push_back(MakeLargePageArray<Node>(std::size_t{1} << kChunkBits, !chunks_.empty()));
    if (chunks_.size() == 1) At(kNoNode).level = kFreeLevel;
  }
  return static_cast<NodeId>(used_++);
}

void NodeStore::Insert(NodeId id) {
  const Node& node = Get(id);
  const std::size_t mask = table_.size() - 1;
  const std::uint64_t hash = HashOf(node.child);
  std::size_t slot = HomeOf(hash);
  while (table_[slot] != 0) slot = (slot + 1) & mask;
  table_[slot] = SlotOf(id, hash);
}

void NodeStore::SizeTable(std::size_t slots) {
  table_.assign(slots, 0);
  table_mask_ = slots - 1;
  table_shift_ = 32 - std::countr_zero(slots);
}

void NodeStore::GrowTable() {
  // The larger table is had before the old one is let go: when memory runs
  // out here the store stays whole.
  decltype(table_) old(table_.size() * 2, 0);
  old.swap(table_);
  table_mask_ = table_.size() - 1;
  table_shift_ = 32 - std::countr_zero(table_.size());
  const std::size_t mask = table_mask_;
  for (const Slot entry : old) {
    if (entry == 0) continue;
    std::size_t slot = HomeOf(entry);
    while (table_[slot] != 0) slot = (slot + 1) & mask;
    table_[slot] = entry;
  }
}

void NodeStore::Release(NodeId id) {
  if (const auto found = std::find(kept_.rbegin(), kept_.rend(), id); found != kept_.rend()) {
    kept_.erase(std::next(found).base());
  }
}

void NodeStore::ForgetResultsAbove(int level) {
  for (std::size_t id = 1; id < used_; ++id) {
    Node& node = At(static_cast<NodeId>(id));
    if (node.level != kFreeLevel && node.level > level) node.result = kNoNode;
  }
}

void NodeStore::Mark(NodeId id, bool withResults) {
  Node& node = At(id);
  if (node.marked) return;
  node.marked = 1;
  if (node.level > kLeafLevel) {
    for (const NodeId child : node.child) Mark(child, withResults);
  }
  if (withResults && node.result != kNoNode) Mark(node.result, withResults);
}

void NodeStore::Collect() {
  ++collections_;
  std::size_t marked = 0;
  // Memoised results are kept while they fit in half the budget; beyond
  // that only the protected trees are, and the results are worked out again.
  for (const bool withResults : {true, false}) {
    for (std::size_t id = 1; id < used_; ++id) At(static_cast<NodeId>(id)).marked = 0;
    for (const NodeId id : empty_) {
      if (id != kNoNode) Mark(id, withResults);
    }
    for (const NodeId id : protected_) Mark(id, withResults);
    for (const NodeId id : kept_) Mark(id, withResults);
    marked = 0;
    for (std::size_t id = 1; id < used_; ++id) marked += At(static_cast<NodeId>(id)).marked;
    if (2 * marked <= most_nodes_) break;
    if (!withResults) ++result_drops_;
  }
  Sweep();
  // Less than a quarter free would mean collecting again at once, over and over.
  if (4 * marked > 3 * most_nodes_ || result_drops_ > kMostResultDrops) throw BudgetExceeded();
}

void NodeStore::Sweep() {
  std::fill(table_.begin(), table_.end(), 0);
  free_list_ = kNoNode;
  free_count_ = 0;
  for (std::size_t index = used_ - 1; index >= 1; --index) {
    const auto id = static_cast<NodeId>(index);
    Node& node = At(id);
    if (node.marked) {
      if (node.result != kNoNode && !Get(node.result).marked) node.result = kNoNode;
      Insert(id);
    } else {
      node.level = kFreeLevel;
      node.result = kNoNode;
      node.child[0] = free_list_;
      free_list_ = id;
      ++free_count_;
    }
  }
}

}  // namespace life::hashlife
