#include "engine/hashlife/HashedPlane.h"

#include <algorithm>
#include <bit>
#include <new>
#include <unordered_map>

namespace life::hashlife {

namespace {

constexpr int kSmallestRoot = 4;

// Pops what a piece of work protected when it ends, however it ends.
class ProtectScope {
 public:
  explicit ProtectScope(NodeStore& store) : stack_(store.Protected()), size_(stack_.size()) {}
  ~ProtectScope() { stack_.resize(size_); }
  NodeId Keep(NodeId id) {
    stack_.push_back(id);
    return id;
  }

 private:
  std::vector<NodeId>& stack_;
  std::size_t size_;
};

// A leaf's quarters, 4 x 4 cells each.
constexpr std::uint64_t kNwQuarter = 0x0f0f0f0fu;
constexpr std::uint64_t kNeQuarter = 0xf0f0f0f0u;
constexpr std::uint64_t kSwQuarter = kNwQuarter << 32;
constexpr std::uint64_t kSeQuarter = kNeQuarter << 32;

std::uint64_t HalfSide(int level) { return std::uint64_t{1} << (level - 1); }

// Cells of a leaf in the square of side `side` at (x, y) inside it.
std::uint64_t LeafSquareMask(int x, int y, int side) {
  const std::uint64_t row = ((std::uint64_t{1} << side) - 1) << x;
  std::uint64_t mask = 0;
  for (int r = y; r < y + side; ++r) mask |= row << (8 * r);
  return mask;
}

bool Meets(const PlaneBox& area, std::int64_t left, std::int64_t top, std::uint64_t side) {
  // Unsigned, so a square reaching the plane's far edge does not overflow.
  const auto last = [](std::int64_t start, std::uint64_t length) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(start) + (length - 1));
  };
  return left <= area.right && last(left, side) >= area.left && top <= area.bottom && last(top, side) >= area.top;
}

bool WithinLimits(std::int64_t x, std::int64_t y) {
  return x >= -kPlaneLimit && x < kPlaneLimit && y >= -kPlaneLimit && y < kPlaneLimit;
}

std::int64_t Offset(std::int64_t start, std::uint64_t by) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(start) + by);
}

}  // namespace

KeptPattern::KeptPattern(HashedPlane& plane, NodeId root, std::uint64_t generation)
    : plane_(plane.self_), root_(root), generation_(generation) {
  plane.store_.Keep(root);
}

KeptPattern& KeptPattern::operator=(KeptPattern&& other) noexcept {
  if (this != &other) {
    Drop();
    plane_ = std::move(other.plane_);
    other.plane_.reset();
    root_ = other.root_;
    generation_ = other.generation_;
  }
  return *this;
}

void KeptPattern::Drop() {
  if (HashedPlane* plane = Plane()) plane->store_.Release(root_);
  plane_.reset();
}

std::uint64_t KeptPattern::Population() const {
  const HashedPlane* plane = Plane();
  return plane != nullptr ? plane->store_.Get(root_).population : 0;
}

KeptPattern HashedPlane::Keep() { return KeptPattern(*this, root_, generation_); }

void HashedPlane::Restore(const KeptPattern& kept) {
  if (kept.Plane() != this) return;
  SetRoot(kept.root_);
  generation_ = kept.generation_;
}

HashedPlane::HashedPlane(const NeighbourhoodTable& rule, std::size_t budgetBytes)
    : rule_(rule), leaf_step_(rule), store_(budgetBytes) {
  root_ = store_.Empty(kSmallestRoot);
  store_.Protected().push_back(root_);
}

void HashedPlane::SetRule(const NeighbourhoodTable& rule) {
  rule_ = rule;
  leaf_step_ = LeafStep(rule);
  store_.ForgetResultsAbove(kLeafLevel);
  exponent_ = -1;
}

void HashedPlane::SetRoot(NodeId id) {
  root_ = id;
  store_.Protected()[0] = id;
}

bool HashedPlane::Inside(std::int64_t x, std::int64_t y) const {
  const int level = RootLevel();
  if (level >= 64) return true;
  const std::uint64_t half = HalfSide(level);
  return static_cast<std::uint64_t>(x) + half < 2 * half && static_cast<std::uint64_t>(y) + half < 2 * half;
}

bool HashedPlane::InCentreHalf(NodeId id) const {
  const Node& node = store_.Get(id);
  const Node& nw = store_.Get(node.child[0]);
  const Node& ne = store_.Get(node.child[1]);
  const Node& sw = store_.Get(node.child[2]);
  const Node& se = store_.Get(node.child[3]);
  if (node.level == kLeafLevel + 1) {
    return (NodeStore::LeafCells(nw) & ~kSeQuarter) == 0 && (NodeStore::LeafCells(ne) & ~kSwQuarter) == 0 &&
           (NodeStore::LeafCells(sw) & ~kNeQuarter) == 0 && (NodeStore::LeafCells(se) & ~kNwQuarter) == 0;
  }
  const auto empty = [this](NodeId child) { return store_.IsEmpty(child); };
  return empty(nw.child[0]) && empty(nw.child[1]) && empty(nw.child[2]) && empty(ne.child[0]) &&
         empty(ne.child[1]) && empty(ne.child[3]) && empty(sw.child[0]) && empty(sw.child[2]) &&
         empty(sw.child[3]) && empty(se.child[1]) && empty(se.child[2]) && empty(se.child[3]);
}

void HashedPlane::Grow() {
  ProtectScope scope(store_);
  const Node& root = store_.Get(root_);
  const NodeId empty = scope.Keep(store_.Empty(root.level - 1));
  const NodeId nw = scope.Keep(store_.Join(empty, empty, empty, root.child[0]));
  const NodeId ne = scope.Keep(store_.Join(empty, empty, root.child[1], empty));
  const NodeId sw = scope.Keep(store_.Join(empty, root.child[2], empty, empty));
  const NodeId se = scope.Keep(store_.Join(root.child[3], empty, empty, empty));
  SetRoot(store_.Join(nw, ne, sw, se));
}

void HashedPlane::Shrink() {
  while (RootLevel() > kSmallestRoot && InCentreHalf(root_)) SetRoot(Centre(root_));
}

NodeId HashedPlane::Centre(NodeId id) {
  const Node& node = store_.Get(id);
  const Node& nw = store_.Get(node.child[0]);
  const Node& ne = store_.Get(node.child[1]);
  const Node& sw = store_.Get(node.child[2]);
  const Node& se = store_.Get(node.child[3]);
  if (node.level == kLeafLevel + 1) {
    return store_.Leaf(CentreNow(NodeStore::LeafCells(nw), NodeStore::LeafCells(ne), NodeStore::LeafCells(sw),
                                 NodeStore::LeafCells(se)));
  }
  return store_.Join(nw.child[3], ne.child[2], sw.child[1], se.child[0]);
}

NodeId HashedPlane::AheadOfLevel4(NodeId id) {
  const Node& node = store_.Get(id);
  const int generations = 1 << std::min(exponent_, 2);
  const std::uint64_t cells = leaf_step_.CentreAhead(
      NodeStore::LeafCells(store_.Get(node.child[0])), NodeStore::LeafCells(store_.Get(node.child[1])),
      NodeStore::LeafCells(store_.Get(node.child[2])), NodeStore::LeafCells(store_.Get(node.child[3])),
      generations);
  const NodeId result = store_.Leaf(cells);
  store_.SetResult(id, result);
  return result;
}

// The centre half of a node of level k, min(2^(k-2), 2^exponent_)
// generations ahead: nine overlapping squares of half the side, each
// brought to its centre (ahead in time too when the full 2^(k-2) is asked),
// four squares joined from those, and their centres ahead again.
NodeId HashedPlane::Ahead(NodeId id) {
  const Node& node = store_.Get(id);
  if (node.result != kNoNode) return node.result;
  const int level = node.level;
  if (node.population == 0) return store_.Empty(level - 1);
  if (level == kLeafLevel + 1) return AheadOfLevel4(id);
  if ((++polls_ & 1023u) == 0 && poll_ != nullptr && *poll_ && !(*poll_)(done_before_ + share_ * top_done_)) {
    throw Cancelled{};
  }
  const bool top = level == stepping_level_;
  const bool full = level - 2 <= exponent_;
  ProtectScope scope(store_);
  const Node& a = store_.Get(node.child[0]);
  const Node& b = store_.Get(node.child[1]);
  const Node& c = store_.Get(node.child[2]);
  const Node& d = store_.Get(node.child[3]);
  // The squares between the quarters, kept on the protected stack by JoinAll.
  const NodeId between[5][4] = {{a.child[1], b.child[0], a.child[3], b.child[2]},
                                {a.child[2], a.child[3], c.child[0], c.child[1]},
                                {a.child[3], b.child[2], c.child[1], d.child[0]},
                                {b.child[2], b.child[3], d.child[0], d.child[1]},
                                {c.child[1], d.child[0], c.child[3], d.child[2]}};
  NodeId joinedBetween[5];
  store_.JoinAll(between, joinedBetween);
  const NodeId squares[9] = {node.child[0],    joinedBetween[0], node.child[1],
                             joinedBetween[1], joinedBetween[2], joinedBetween[3],
                             node.child[2],    joinedBetween[4], node.child[3]};
  const double pieces = full ? 13 : 4;
  NodeId centres[9];
  for (int i = 0; i < 9; ++i) {
    centres[i] = scope.Keep(full ? Ahead(squares[i]) : Centre(squares[i]));
    if (top && full) top_done_ = (i + 1) / pieces;
  }
  NodeId corners[4][4];
  for (int i = 0; i < 4; ++i) {
    const int corner = (i >> 1) * 3 + (i & 1);
    const NodeId square[4] = {centres[corner], centres[corner + 1], centres[corner + 3], centres[corner + 4]};
    std::copy(std::begin(square), std::end(square), corners[i]);
  }
  NodeId joined[4];
  store_.JoinAll(corners, joined);
  NodeId quarters[4];
  for (int i = 0; i < 4; ++i) {
    quarters[i] = scope.Keep(Ahead(joined[i]));
    if (top) top_done_ = (pieces - 4 + i + 1) / pieces;
  }
  const NodeId result = store_.Join(quarters[0], quarters[1], quarters[2], quarters[3]);
  store_.SetResult(id, result);
  return result;
}

void HashedPlane::UseExponent(int exponent) {
  if (exponent == exponent_) return;
  // Results of small nodes span their full time whatever the step.
  if (exponent_ >= 0) store_.ForgetResultsAbove(std::min(exponent, exponent_) + 2);
  exponent_ = exponent;
}

void HashedPlane::StepOnce(int exponent, double doneBefore, double share) {
  if (store_.IsEmpty(root_)) {
    generation_ += std::uint64_t{1} << exponent;
    return;
  }
  // A step of 2^e needs a root of e + 2 levels and one ring more: past the
  // deepest root, two steps of half the length.
  if (exponent + 3 > kMostLevels) {
    StepOnce(exponent - 1, doneBefore, share / 2);
    StepOnce(exponent - 1, doneBefore + share / 2, share / 2);
    return;
  }
  while (RootLevel() < exponent + 2 || !InCentreHalf(root_)) {
    if (RootLevel() >= kMostLevels) throw TooFar{};
    Grow();
  }
  if (RootLevel() >= kMostLevels) {
    // No room to grow once more: two steps of half the length.
    if (exponent == 0) throw TooFar{};
    StepOnce(exponent - 1, doneBefore, share / 2);
    StepOnce(exponent - 1, doneBefore + share / 2, share / 2);
    return;
  }
  // One more ring, so that nothing can leave the centre half in the time.
  Grow();
  UseExponent(exponent);
  stepping_level_ = RootLevel();
  done_before_ = doneBefore;
  share_ = share;
  top_done_ = 0;
  const NodeId next = Ahead(root_);
  SetRoot(next);
  generation_ += std::uint64_t{1} << exponent;
  Shrink();
}

StepReport HashedPlane::Run(const std::function<void()>& steps, const Poll& poll) {
  poll_ = &poll;
  store_.BeginOperation();
  StepReport report;
  try {
    steps();
  } catch (const Cancelled&) {
    report = {StepOutcome::Cancelled, "cancelled"};
  } catch (const BudgetExceeded& error) {
    report = {StepOutcome::OverBudget, error.what()};
  } catch (const std::bad_alloc&) {
    report = {StepOutcome::OutOfMemory, "the system ran out of memory before the budget was reached"};
  } catch (const TooFar&) {
    report = {StepOutcome::TooFar, "the pattern has reached 2^61 cells from the middle of the plane, beyond which it is not run"};
  }
  store_.Protected().resize(1);
  poll_ = nullptr;
  stepping_level_ = 0;
  if (!report.ok()) {
    // The step's own growth, if any, is let go again.
    try {
      Shrink();
    } catch (...) {
    }
  }
  return report;
}

namespace {

// The generation count is 64 bits: a step that would wrap it is refused whole.
StepReport PastTheLastGeneration(std::uint64_t generation, std::uint64_t generations) {
  if (generations <= ~std::uint64_t{0} - generation) return {};
  return {StepOutcome::LastGeneration, "the generation would pass 2^64 - 1 (" + std::to_string(~std::uint64_t{0}) +
                                   "), the last one counted"};
}

}  // namespace

StepReport HashedPlane::StepPowerOfTwo(int exponent, const Poll& poll) {
  if (exponent < 0 || exponent > 62) return {StepOutcome::TooFar, "a step is 2^0 to 2^62 generations"};
  if (StepReport past = PastTheLastGeneration(generation_, std::uint64_t{1} << exponent); !past.ok()) return past;
  return Run([&] { StepOnce(exponent, 0, 1); }, poll);
}

StepReport HashedPlane::Step(std::uint64_t generations, const Poll& poll) {
  if (StepReport past = PastTheLastGeneration(generation_, generations); !past.ok()) return past;
  return Run(
      [&] {
        double done = 0;
        for (int exponent = 63; exponent >= 0; --exponent) {
          const std::uint64_t piece = std::uint64_t{1} << exponent;
          if ((generations & piece) == 0) continue;
          const double share = static_cast<double>(piece) / static_cast<double>(generations);
          if (exponent == 63) {
            StepOnce(62, done, share / 2);
            StepOnce(62, done + share / 2, share / 2);
          } else {
            StepOnce(exponent, done, share);
          }
          done += share;
        }
      },
      poll);
}

NodeId HashedPlane::WithCell(NodeId id, int level, std::uint64_t x, std::uint64_t y, bool alive) {
  const Node& node = store_.Get(id);
  if (level == kLeafLevel) {
    const std::uint64_t bit = std::uint64_t{1} << (8 * y + x);
    const std::uint64_t cells = NodeStore::LeafCells(node);
    return store_.Leaf(alive ? cells | bit : cells & ~bit);
  }
  const std::uint64_t half = HalfSide(level);
  const int quarter = (y >= half ? 2 : 0) + (x >= half ? 1 : 0);
  NodeId child[4] = {node.child[0], node.child[1], node.child[2], node.child[3]};
  child[quarter] = WithCell(child[quarter], level - 1, x & (half - 1), y & (half - 1), alive);
  return store_.Join(child[0], child[1], child[2], child[3]);
}

bool HashedPlane::SetCell(std::int64_t x, std::int64_t y, bool alive) {
  if (!WithinLimits(x, y)) return false;
  const NodeId before = root_;
  const StepReport report = Run(
      [&] {
        while (!Inside(x, y)) Grow();
        const std::uint64_t half = HalfSide(RootLevel());
        SetRoot(WithCell(root_, RootLevel(), static_cast<std::uint64_t>(x) + half,
                         static_cast<std::uint64_t>(y) + half, alive));
      },
      {});
  if (!report.ok()) SetRoot(before);
  return report.ok();
}

NodeId HashedPlane::Painted(NodeId id, int level, std::uint64_t x, std::uint64_t y, const PaintArea& area) {
  const std::uint64_t last = level >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << level) - 1;
  if (x > area.right || x + last < area.left || y > area.bottom || y + last < area.top) return id;
  const Node& node = store_.Get(id);
  if (level == kLeafLevel) {
    std::uint64_t cells = NodeStore::LeafCells(node);
    for (int row = 0; row < 8; ++row) {
      if (y + row < area.top || y + row > area.bottom) continue;
      for (int column = 0; column < 8; ++column) {
        if (x + column < area.left || x + column > area.right) continue;
        const std::uint64_t bit = std::uint64_t{1} << (8 * row + column);
        const bool alive = (*area.alive)(static_cast<std::int64_t>(x + column - area.left),
                                         static_cast<std::int64_t>(y + row - area.top));
        cells = alive ? cells | bit : cells & ~bit;
      }
    }
    return store_.Leaf(cells);
  }
  const std::uint64_t half = HalfSide(level);
  ProtectScope scope(store_);
  const NodeId children[4] = {node.child[0], node.child[1], node.child[2], node.child[3]};
  NodeId painted[4];
  for (int i = 0; i < 4; ++i) {
    painted[i] = scope.Keep(Painted(children[i], level - 1, x + ((i & 1) ? half : 0), y + ((i & 2) ? half : 0), area));
  }
  return store_.Join(painted[0], painted[1], painted[2], painted[3]);
}

bool HashedPlane::Paint(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                        const std::function<bool(std::int64_t, std::int64_t)>& alive) {
  if (width <= 0 || height <= 0) return true;
  const std::int64_t right = static_cast<std::int64_t>(static_cast<std::uint64_t>(left) + (width - 1));
  const std::int64_t bottom = static_cast<std::int64_t>(static_cast<std::uint64_t>(top) + (height - 1));
  if (!WithinLimits(left, top) || !WithinLimits(right, bottom) || right < left || bottom < top) return false;
  const NodeId before = root_;
  const StepReport report = Run(
      [&] {
        while (!Inside(left, top) || !Inside(right, bottom)) Grow();
        const std::uint64_t half = HalfSide(RootLevel());
        const PaintArea area{static_cast<std::uint64_t>(left) + half, static_cast<std::uint64_t>(top) + half,
                             static_cast<std::uint64_t>(right) + half, static_cast<std::uint64_t>(bottom) + half, &alive};
        SetRoot(Painted(root_, RootLevel(), 0, 0, area));
        Shrink();
      },
      {});
  if (!report.ok()) SetRoot(before);
  return report.ok();
}

bool HashedPlane::Alive(std::int64_t x, std::int64_t y) const {
  if (!Inside(x, y)) return false;
  int level = RootLevel();
  std::uint64_t ux = static_cast<std::uint64_t>(x) + HalfSide(level);
  std::uint64_t uy = static_cast<std::uint64_t>(y) + HalfSide(level);
  NodeId id = root_;
  for (; level > kLeafLevel; --level) {
    const std::uint64_t half = HalfSide(level);
    id = store_.Get(id).child[(uy >= half ? 2 : 0) + (ux >= half ? 1 : 0)];
    ux &= half - 1;
    uy &= half - 1;
  }
  return ((NodeStore::LeafCells(store_.Get(id)) >> (8 * uy + ux)) & 1u) != 0;
}

NodeId HashedPlane::Build(std::span<Cell> cells, int level, std::int64_t left, std::int64_t top) {
  if (cells.empty()) return store_.Empty(level);
  if (level == kLeafLevel) {
    std::uint64_t bits = 0;
    for (const Cell& cell : cells) bits |= std::uint64_t{1} << (8 * (cell.y - top) + (cell.x - left));
    return store_.Leaf(bits);
  }
  const std::int64_t midX = Offset(left, HalfSide(level));
  const std::int64_t midY = Offset(top, HalfSide(level));
  const auto lower = std::partition(cells.begin(), cells.end(), [&](const Cell& c) { return c.y < midY; });
  const auto upperLeft = std::partition(cells.begin(), lower, [&](const Cell& c) { return c.x < midX; });
  const auto lowerLeft = std::partition(lower, cells.end(), [&](const Cell& c) { return c.x < midX; });
  ProtectScope scope(store_);
  const NodeId nw = scope.Keep(Build({cells.begin(), upperLeft}, level - 1, left, top));
  const NodeId ne = scope.Keep(Build({upperLeft, lower}, level - 1, midX, top));
  const NodeId sw = scope.Keep(Build({lower, lowerLeft}, level - 1, left, midY));
  const NodeId se = scope.Keep(Build({lowerLeft, cells.end()}, level - 1, midX, midY));
  return store_.Join(nw, ne, sw, se);
}

bool HashedPlane::Load(std::span<const Cell> cells) {
  int level = kSmallestRoot;
  for (const Cell& cell : cells) {
    if (!WithinLimits(cell.x, cell.y)) return false;
    while (level < 63) {
      const std::uint64_t half = HalfSide(level);
      if (static_cast<std::uint64_t>(cell.x) + half < 2 * half && static_cast<std::uint64_t>(cell.y) + half < 2 * half) {
        break;
      }
      ++level;
    }
  }
  std::vector<Cell> sorting(cells.begin(), cells.end());
  const NodeId before = root_;
  const StepReport report = Run(
      [&] {
        const auto corner = -static_cast<std::int64_t>(HalfSide(level));
        SetRoot(Build(sorting, level, corner, corner));
      },
      {});
  if (!report.ok()) SetRoot(before);
  return report.ok();
}

bool HashedPlane::LoadRows(std::span<const std::string> rows, std::int64_t left, std::int64_t top) {
  std::vector<Cell> cells;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      if (rows[row][column] == 'O') {
        cells.push_back({Offset(left, column), Offset(top, row)});
      }
    }
  }
  return Load(cells);
}

void HashedPlane::Clear() {
  SetRoot(store_.Empty(kSmallestRoot));
  generation_ = 0;
}

std::string HashedPlane::LoadQuadtree(std::span<const QuadtreeLine> lines) {
  if (lines.empty()) {
    SetRoot(store_.Empty(kSmallestRoot));
    return {};
  }
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const QuadtreeLine& line = lines[index];
    const std::string where = "line " + std::to_string(index + 1) + " of the tree: ";
    if (line.level == kLeafLevel) continue;
    if (line.level < kLeafLevel || line.level > 63) {
      return where + "a square of 2^" + std::to_string(line.level) + " cells a side is not held (2^3 to 2^63)";
    }
    for (const std::uint64_t child : line.child) {
      if (child > index) return where + "it names line " + std::to_string(child) + ", which does not come before it";
      if (child != 0 && lines[child - 1].level != line.level - 1) {
        return where + "it names line " + std::to_string(child) + ", a square of another size than its quarters";
      }
    }
  }
  const NodeId before = root_;
  const StepReport report = Run(
      [&] {
        ProtectScope scope(store_);
        std::vector<NodeId> ids(lines.size());
        const auto id = [&](std::uint64_t line, int level) {
          return line == 0 ? store_.Empty(level) : ids[line - 1];
        };
        for (std::size_t index = 0; index < lines.size(); ++index) {
          const QuadtreeLine& line = lines[index];
          if (line.level == kLeafLevel) {
            ids[index] = scope.Keep(store_.Leaf(line.cells));
          } else {
            const int below = line.level - 1;
            ids[index] = scope.Keep(store_.Join(id(line.child[0], below), id(line.child[1], below),
                                                id(line.child[2], below), id(line.child[3], below)));
          }
        }
        NodeId root = ids.back();
        if (lines.back().level == kLeafLevel) {
          // A lone leaf: the middle of a square of 16, as a root must be at least that.
          const std::uint64_t cells = lines.back().cells;
          const NodeId q[4] = {scope.Keep(store_.Leaf((cells & kNwQuarter) << 36)),
                               scope.Keep(store_.Leaf((cells & kNeQuarter) << 28)),
                               scope.Keep(store_.Leaf((cells & kSwQuarter) >> 28)),
                               scope.Keep(store_.Leaf((cells & kSeQuarter) >> 36))};
          root = store_.Join(q[0], q[1], q[2], q[3]);
        }
        SetRoot(root);
        Shrink();
      },
      {});
  if (!report.ok()) {
    SetRoot(before);
    return report.message;
  }
  return {};
}

std::vector<QuadtreeLine> HashedPlane::Quadtree() const {
  std::vector<QuadtreeLine> lines;
  if (store_.IsEmpty(root_)) return lines;
  std::unordered_map<NodeId, std::uint64_t> numbers;
  const auto number = [&](auto&& self, NodeId id) -> std::uint64_t {
    const Node& node = store_.Get(id);
    if (node.population == 0) return 0;
    if (const auto found = numbers.find(id); found != numbers.end()) return found->second;
    QuadtreeLine line;
    line.level = node.level;
    if (node.level == kLeafLevel) {
      line.cells = NodeStore::LeafCells(node);
    } else {
      for (int i = 0; i < 4; ++i) line.child[i] = self(self, node.child[i]);
    }
    lines.push_back(line);
    numbers.emplace(id, lines.size());
    return lines.size();
  };
  number(number, root_);
  return lines;
}

void HashedPlane::ForEachLive(const std::function<void(std::int64_t, std::int64_t)>& visit) const {
  const auto walk = [&](auto&& self, NodeId id, std::int64_t left, std::int64_t top) -> void {
    const Node& node = store_.Get(id);
    if (node.population == 0) return;
    if (node.level == kLeafLevel) {
      for (std::uint64_t cells = NodeStore::LeafCells(node); cells != 0; cells &= cells - 1) {
        const int bit = std::countr_zero(cells);
        visit(left + (bit & 7), top + (bit >> 3));
      }
      return;
    }
    const std::uint64_t half = HalfSide(node.level);
    self(self, node.child[0], left, top);
    self(self, node.child[1], Offset(left, half), top);
    self(self, node.child[2], left, Offset(top, half));
    self(self, node.child[3], Offset(left, half), Offset(top, half));
  };
  const auto corner = static_cast<std::int64_t>(0 - HalfSide(RootLevel()));
  walk(walk, root_, corner, corner);
}

std::vector<Cell> HashedPlane::LiveCells() const {
  std::vector<Cell> cells;
  ForEachLive([&](std::int64_t x, std::int64_t y) { cells.push_back({x, y}); });
  return cells;
}

std::uint64_t HashedPlane::Population() const { return store_.Get(root_).population; }

PlaneBox HashedPlane::LiveBox() const {
  // Offsets from a node's corner, worked out once per distinct node.
  struct Extent {
    std::uint64_t left, top, right, bottom;
  };
  std::unordered_map<NodeId, Extent> known;
  const auto extent = [&](auto&& self, NodeId id) -> Extent {
    if (const auto found = known.find(id); found != known.end()) return found->second;
    const Node& node = store_.Get(id);
    Extent box{~std::uint64_t{0}, ~std::uint64_t{0}, 0, 0};
    if (node.level == kLeafLevel) {
      const std::uint64_t cells = NodeStore::LeafCells(node);
      for (int row = 0; row < 8; ++row) {
        const auto bits = static_cast<unsigned>((cells >> (8 * row)) & 0xff);
        if (bits == 0) continue;
        box.top = std::min<std::uint64_t>(box.top, row);
        box.bottom = row;
        box.left = std::min<std::uint64_t>(box.left, std::countr_zero(bits));
        box.right = std::max<std::uint64_t>(box.right, 31 - std::countl_zero(bits));
      }
    } else {
      const std::uint64_t half = HalfSide(node.level);
      for (int i = 0; i < 4; ++i) {
        if (store_.IsEmpty(node.child[i])) continue;
        const Extent inner = self(self, node.child[i]);
        const std::uint64_t dx = (i & 1) ? half : 0, dy = (i & 2) ? half : 0;
        box.left = std::min(box.left, inner.left + dx);
        box.top = std::min(box.top, inner.top + dy);
        box.right = std::max(box.right, inner.right + dx);
        box.bottom = std::max(box.bottom, inner.bottom + dy);
      }
    }
    known.emplace(id, box);
    return box;
  };
  if (store_.IsEmpty(root_)) return {};
  const Extent box = extent(extent, root_);
  const auto corner = static_cast<std::int64_t>(0 - HalfSide(RootLevel()));
  return {Offset(corner, box.left), Offset(corner, box.top), Offset(corner, box.right), Offset(corner, box.bottom)};
}

void HashedPlane::ForEachLiveSquare(int level, const PlaneBox& area,
                                    const std::function<void(std::int64_t, std::int64_t)>& visit) const {
  const int rootLevel = RootLevel();
  const auto corner = static_cast<std::int64_t>(0 - HalfSide(rootLevel));
  if (level >= rootLevel) {
    // Squares larger than the root: each quarter of the root lies in one.
    const Node& root = store_.Get(root_);
    const std::uint64_t side = level >= 64 ? 0 : std::uint64_t{1} << level;
    for (int i = 0; i < 4; ++i) {
      if (store_.IsEmpty(root.child[i])) continue;
      const std::int64_t x = (i & 1) ? 0 : static_cast<std::int64_t>(0 - side);
      const std::int64_t y = (i & 2) ? 0 : static_cast<std::int64_t>(0 - side);
      if (Meets(area, x, y, side)) visit(x, y);
    }
    return;
  }
  const auto walk = [&](auto&& self, NodeId id, std::int64_t left, std::int64_t top) -> void {
    const Node& node = store_.Get(id);
    if (node.population == 0 || !Meets(area, left, top, std::uint64_t{1} << node.level)) return;
    if (node.level == level) {
      visit(left, top);
      return;
    }
    if (node.level == kLeafLevel) {
      const int side = 1 << level;
      const std::uint64_t cells = NodeStore::LeafCells(node);
      for (int y = 0; y < 8; y += side) {
        for (int x = 0; x < 8; x += side) {
          if ((cells & LeafSquareMask(x, y, side)) != 0 && Meets(area, left + x, top + y, side)) {
            visit(left + x, top + y);
          }
        }
      }
      return;
    }
    const std::uint64_t half = HalfSide(node.level);
    self(self, node.child[0], left, top);
    self(self, node.child[1], Offset(left, half), top);
    self(self, node.child[2], left, Offset(top, half));
    self(self, node.child[3], Offset(left, half), Offset(top, half));
  };
  walk(walk, root_, corner, corner);
}

bool HashedPlane::AnyLive(int level, std::int64_t x, std::int64_t y) const {
  bool any = false;
  ForEachLiveSquare(level, PlaneBox{x, y, x, y}, [&](std::int64_t, std::int64_t) { any = true; });
  return any;
}

}  // namespace life::hashlife
