#pragma once
// Live cells on the unbounded plane as a hashed quadtree: equal squares are
// stored once and each square remembers its centre's future, so patterns
// with repeating parts run millions to billions of generations in a few
// steps of 2^k generations. Any two-state rule given as a neighbourhood
// table runs, except one giving birth on an empty neighbourhood. Cells have
// 64-bit coordinates; x grows rightwards, y downwards. Pure C++.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/rules/NeighbourhoodTable.h"
#include "engine/hashlife/LeafStep.h"
#include "engine/hashlife/NodeStore.h"

namespace life::hashlife {

// Cells are set, and patterns stepped, within [-kPlaneLimit, kPlaneLimit)
// in both directions; a step may take cells out to twice that, from where
// they are kept and shown but stepped no further.
inline constexpr std::int64_t kPlaneLimit = std::int64_t{1} << 61;
inline constexpr std::size_t kDefaultBudgetBytes = std::size_t{512} << 20;

struct Cell {
  std::int64_t x = 0, y = 0;
  bool operator==(const Cell&) const = default;
};

struct PlaneBox {
  std::int64_t left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  bool Empty() const { return right < left; }
};

// A tree written out as lines, each naming earlier lines by their number
// from 1 (0 an empty square of the right size): the shape macrocell files
// use. The last line is the root, centred on the origin.
struct QuadtreeLine {
  int level = kLeafLevel;
  std::uint64_t cells = 0;    // a leaf's, bit 8 * row + column
  std::uint64_t child[4]{};   // nw, ne, sw, se of a line above the leaves
  bool operator==(const QuadtreeLine&) const = default;
};

// OverBudget: the budget is too small for the step; OutOfMemory: the
// system ran out before the budget was reached; TooFar: the pattern left
// the plane's limits; LastGeneration: the count would pass 2^64 - 1.
enum class StepOutcome { Done, Cancelled, OverBudget, OutOfMemory, TooFar, LastGeneration };

struct StepReport {
  StepOutcome outcome = StepOutcome::Done;
  std::string message;  // empty when done
  bool ok() const { return outcome == StepOutcome::Done; }
};

class HashedPlane;

// The pattern as it stood when kept, with its generation: it shares every
// square with the pattern that runs on, so keeping it costs only what
// changes later. Move-only; one outliving its plane holds nothing.
class KeptPattern {
 public:
  KeptPattern() = default;
  KeptPattern(KeptPattern&& other) noexcept { *this = std::move(other); }
  KeptPattern& operator=(KeptPattern&& other) noexcept;
  ~KeptPattern() { Drop(); }
  bool Empty() const { return Plane() == nullptr; }
  std::uint64_t Generation() const { return generation_; }
  std::uint64_t Population() const;
  // Another handle on the same pattern, kept as long as it lives.
  KeptPattern Copy() const { return Plane() != nullptr ? KeptPattern(*Plane(), root_, generation_) : KeptPattern(); }

 private:
  friend class HashedPlane;
  KeptPattern(HashedPlane& plane, NodeId root, std::uint64_t generation);
  void Drop();
  HashedPlane* Plane() const { return plane_ != nullptr ? *plane_ : nullptr; }

  // Cleared by the plane when it goes.
  std::shared_ptr<HashedPlane*> plane_;
  NodeId root_ = kNoNode;
  std::uint64_t generation_ = 0;
};

class HashedPlane {
 public:
  // Asked now and then during a step with the share of it done (0 to 1);
  // false cancels what remains.
  using Poll = std::function<bool(double done)>;

  // `rule` must not give birth on an empty neighbourhood (see CanRunUnder).
  explicit HashedPlane(const NeighbourhoodTable& rule, std::size_t budgetBytes = kDefaultBudgetBytes);
  // Kept patterns point at their plane.
  HashedPlane(const HashedPlane&) = delete;
  HashedPlane& operator=(const HashedPlane&) = delete;
  static bool CanRunUnder(const NeighbourhoodTable& rule) { return !rule.BirthOnEmpty(); }
  // Another rule (CanRunUnder it) from now on: the squares stay, their
  // memoised futures go.
  void SetRule(const NeighbourhoodTable& rule);

  // Outside the plane's limits: false, nothing changed.
  bool SetCell(std::int64_t x, std::int64_t y, bool alive);
  bool Alive(std::int64_t x, std::int64_t y) const;
  // Replaces everything with these live cells; false (nothing changed) when
  // one is outside the limits or the budget cannot hold them.
  bool Load(std::span<const Cell> cells);
  // Every cell of the rectangle of `width` x `height` cells from (left,
  // top) becomes alive(column, row), counted from that corner; squares
  // beside it are kept as they are. False (nothing changed) when the
  // rectangle leaves the plane's limits or the budget cannot hold it.
  bool Paint(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
             const std::function<bool(std::int64_t column, std::int64_t row)>& alive);
  // Rows of 'O' (live) and anything else, the first row's first cell at (left, top).
  bool LoadRows(std::span<const std::string> rows, std::int64_t left, std::int64_t top);
  void Clear();

  // Replaces the cells with a tree (no lines: none live); a message when
  // the lines do not make one, nothing changed then.
  std::string LoadQuadtree(std::span<const QuadtreeLine> lines);
  // The pattern as such lines; empty when no cell lives.
  std::vector<QuadtreeLine> Quadtree() const;

  // Calls visit(x, y) for every live cell.
  void ForEachLive(const std::function<void(std::int64_t, std::int64_t)>& visit) const;
  std::vector<Cell> LiveCells() const;

  std::uint64_t Population() const;
  PlaneBox LiveBox() const;
  std::uint64_t Generation() const { return generation_; }
  void SetGeneration(std::uint64_t generation) { generation_ = generation; }

  // Whether the square of side 2^level whose top-left cell is (x, y), both
  // multiples of the side, holds a live cell.
  bool AnyLive(int level, std::int64_t x, std::int64_t y) const;
  // Calls visit(x, y) with the top-left cell of every such square holding a
  // live cell that meets the inclusive box `area`: a pixel per square.
  void ForEachLiveSquare(int level, const PlaneBox& area,
                         const std::function<void(std::int64_t, std::int64_t)>& visit) const;

  // 2^exponent generations (exponent 0 to 62).
  StepReport StepPowerOfTwo(int exponent, const Poll& poll = {});
  // Any number of generations, as steps of powers of two; a cancelled or
  // failed run keeps the generations it finished.
  StepReport Step(std::uint64_t generations, const Poll& poll = {});

  // The pattern and generation now, kept; Restore makes a kept pattern
  // the one that runs (it stays kept).
  KeptPattern Keep();
  void Restore(const KeptPattern& kept);

  const NodeStore& Store() const { return store_; }
  ~HashedPlane() { *self_ = nullptr; }

 private:
  friend class KeptPattern;
  struct Cancelled {};
  struct TooFar {};

  int RootLevel() const { return store_.Get(root_).level; }
  bool Inside(std::int64_t x, std::int64_t y) const;
  bool InCentreHalf(NodeId id) const;
  void Grow();
  void Shrink();
  NodeId Centre(NodeId id);
  NodeId Ahead(NodeId id);
  NodeId AheadOfLevel4(NodeId id);
  NodeId WithCell(NodeId id, int level, std::uint64_t x, std::uint64_t y, bool alive);
  // The rectangle painted into a node at (x, y) of the root's unsigned frame.
  struct PaintArea {
    std::uint64_t left, top, right, bottom;  // inclusive, in the root's frame
    const std::function<bool(std::int64_t, std::int64_t)>* alive;
  };
  NodeId Painted(NodeId id, int level, std::uint64_t x, std::uint64_t y, const PaintArea& area);
  NodeId Build(std::span<Cell> cells, int level, std::int64_t left, std::int64_t top);
  void SetRoot(NodeId id);
  // Runs work that may throw out of a collection, a cancel or the limits,
  // and says how it ended; the root is always protected first.
  StepReport Run(const std::function<void()>& work, const Poll& poll);
  void StepOnce(int exponent, double doneBefore, double share);
  void UseExponent(int exponent);

  // What kept patterns point at: this plane while it lives.
  std::shared_ptr<HashedPlane*> self_ = std::make_shared<HashedPlane*>(this);
  NeighbourhoodTable rule_;
  LeafStep leaf_step_;
  NodeStore store_;
  NodeId root_;
  std::uint64_t generation_ = 0;
  // The step the memoised results were worked out for, -1 before any.
  int exponent_ = -1;
  // A step under way: the root being advanced and how to report.
  const Poll* poll_ = nullptr;
  int stepping_level_ = 0;
  double done_before_ = 0, share_ = 1;
  unsigned polls_ = 0;
  double top_done_ = 0;  // of the root's own result
};

}  // namespace life::hashlife
