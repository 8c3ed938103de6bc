// The hashed plane against the stepped one, cell for cell, and what it
// says of well-known patterns far out in time and space.

#include "engine/hashlife/HashedPlane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "engine/analysis/LivePlane.h"
#include "engine/rules/Rule.h"

namespace life::hashlife {
namespace {

const std::vector<std::string> kGlider = {".O.", "..O", "OOO"};  // heads down and right
const std::vector<std::string> kGosperGun = {
    "........................O...........",
    "......................O.O...........",
    "............OO......OO............OO",
    "...........O...O....OO............OO",
    "OO........O.....O...OO..............",
    "OO........O...O.OO....O.O...........",
    "..........O.....O.......O...........",
    "...........O...O....................",
    "............OO......................",
};

Rule RuleOf(const char* text) { return ReadRule(text).rule; }

std::vector<Cell> Sorted(std::vector<Cell> cells) {
  std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  return cells;
}

std::vector<Cell> CellsOf(const LivePlane& plane) {
  std::vector<Cell> cells;
  plane.ForEachLive([&](int x, int y) { cells.push_back({x, y}); });
  return Sorted(cells);
}

std::vector<Cell> RandomCells(std::mt19937& random, int side, int percent, std::int64_t left, std::int64_t top) {
  std::vector<Cell> cells;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (static_cast<int>(random() % 100) < percent) cells.push_back({left + x, top + y});
    }
  }
  return cells;
}

// Cells moved by (dx, dy), wrapping as the plane's coordinates do.
std::vector<Cell> Moved(std::vector<Cell> cells, std::int64_t dx, std::int64_t dy) {
  for (Cell& cell : cells) {
    cell = {static_cast<std::int64_t>(static_cast<std::uint64_t>(cell.x) + static_cast<std::uint64_t>(dx)),
            static_cast<std::int64_t>(static_cast<std::uint64_t>(cell.y) + static_cast<std::uint64_t>(dy))};
  }
  return cells;
}

// Runs a soup on both planes through steps of 2^0 to 2^10 generations,
// then an odd count, comparing every cell after each; the collections made.
// On the hashed plane the soup lies `far` from where the stepped one has it.
void ExpectSameAsStepped(const char* ruleText, std::size_t budget, unsigned seed,
                         std::size_t* collections = nullptr, Cell far = {}) {
  SCOPED_TRACE(ruleText);
  const Rule rule = RuleOf(ruleText);
  std::mt19937 random(seed);
  const std::vector<Cell> soup = RandomCells(random, 24, 40, -5, -17);
  HashedPlane hashed(NeighbourhoodTable::Of(rule), budget);
  ASSERT_TRUE(hashed.Load(Moved(soup, far.x, far.y)));
  LivePlane stepped(rule);
  for (const Cell& cell : soup) stepped.SetAlive(static_cast<int>(cell.x), static_cast<int>(cell.y));
  std::uint64_t generation = 0;
  const auto check = [&](std::uint64_t generations, const StepReport& report) {
    ASSERT_TRUE(report.ok()) << report.message;
    for (std::uint64_t i = 0; i < generations; ++i) ASSERT_TRUE(stepped.Advance());
    generation += generations;
    ASSERT_EQ(hashed.Generation(), generation);
    ASSERT_EQ(hashed.Population(), static_cast<std::uint64_t>(stepped.Population())) << "generation " << generation;
    ASSERT_EQ(Sorted(hashed.LiveCells()), Moved(CellsOf(stepped), far.x, far.y)) << "generation " << generation;
  };
  for (int exponent = 0; exponent <= 10; ++exponent) {
    check(std::uint64_t{1} << exponent, hashed.StepPowerOfTwo(exponent));
  }
  check(3, hashed.Step(3));
  check(1000, hashed.Step(1000));
  if (collections != nullptr) *collections = hashed.Store().Collections();
}

TEST(HashedPlaneTest, RunsAsTheSteppedPlaneUnderSeveralRules) {
  unsigned seed = 1;
  for (const char* rule : {"B3/S23", "B36/S23", "B36/S125", "B3678/S34678", "B35678/S5678"}) {
    ExpectSameAsStepped(rule, kDefaultBudgetBytes, seed++);
  }
}

// One generation of live cells under any neighbourhood table, cell by cell.
std::vector<Cell> StepByTable(const std::vector<Cell>& live, const NeighbourhoodTable& rule) {
  const auto alive = [&](std::int64_t x, std::int64_t y) {
    return std::binary_search(live.begin(), live.end(), Cell{x, y},
                              [](const Cell& a, const Cell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  };
  std::vector<Cell> candidates;
  for (const Cell& cell : live) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) candidates.push_back({cell.x + dx, cell.y + dy});
    }
  }
  candidates = Sorted(candidates);
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  std::vector<Cell> next;
  for (const Cell& cell : candidates) {
    unsigned neighbourhood = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (alive(cell.x + dx, cell.y + dy)) neighbourhood |= 1u << (3 * (dy + 1) + dx + 1);
      }
    }
    if (rule.Alive(neighbourhood)) next.push_back(cell);
  }
  return next;
}

TEST(HashedPlaneTest, RunsAnyNeighbourhoodTableAsCellByCell) {
  // Conway's rule, except that three neighbours all in the row above give
  // no birth: a rule the counts alone cannot say.
  NeighbourhoodTable rule = NeighbourhoodTable::Of(kConwayRule);
  rule.Set(0b000'000'111, false);
  std::mt19937 random(21);
  std::vector<Cell> expected = Sorted(RandomCells(random, 16, 45, -3, 5));
  HashedPlane hashed(rule);
  ASSERT_TRUE(hashed.Load(expected));
  for (const std::uint64_t generations : {1u, 1u, 2u, 4u, 8u, 16u, 32u, 64u, 37u}) {
    ASSERT_TRUE(hashed.Step(generations).ok());
    for (std::uint64_t i = 0; i < generations; ++i) expected = StepByTable(expected, rule);
    ASSERT_EQ(Sorted(hashed.LiveCells()), expected) << "generation " << hashed.Generation();
  }
  EXPECT_GT(expected.size(), 0u);
}

TEST(HashedPlaneTest, RunsAsTheSteppedPlaneWhenCollectingMidJump) {
  for (const char* rule : {"B3/S23", "B36/S23"}) {
    std::size_t collections = 0;
    ExpectSameAsStepped(rule, std::size_t{1} << 17, 7, &collections);
    EXPECT_GT(collections, 0u);
  }
}

TEST(HashedPlaneTest, CollectsWithinATinyBudgetAndSaysWhenItCannot) {
  std::mt19937 random(3);
  const std::vector<Cell> soup = RandomCells(random, 64, 50, 0, 0);
  HashedPlane plane(NeighbourhoodTable::Of(kConwayRule), std::size_t{1} << 20);
  ASSERT_TRUE(plane.Load(soup));
  ASSERT_TRUE(plane.StepPowerOfTwo(10).ok());
  EXPECT_GT(plane.Store().Collections(), 0u);
  EXPECT_LE(plane.Store().BytesInUse(), std::size_t{3} << 20);

  HashedPlane cramped(NeighbourhoodTable::Of(kConwayRule), std::size_t{64} << 10);
  ASSERT_TRUE(cramped.Load(soup));
  const StepReport report = cramped.StepPowerOfTwo(10);
  EXPECT_EQ(report.outcome, StepOutcome::OverBudget);
  EXPECT_NE(report.message.find("memory"), std::string::npos);
  // Nothing of the jump shows.
  EXPECT_EQ(cramped.Generation(), 0u);
  EXPECT_EQ(Sorted(cramped.LiveCells()), Sorted(soup));
}

TEST(HashedPlaneTest, GosperGunPopulationsFarAhead) {
  // As counted by other Life programs.
  const struct {
    std::uint64_t generation, population;
  } known[] = {{100, 63},
               {1024, 221},
               {1000000, 166713},
               {std::uint64_t{1} << 40, 183251938004u},
               {std::uint64_t{1} << 60, 192153584101141204u},
               {std::uint64_t{1} << 62, 768614336404564701u}};
  for (const auto& [generation, population] : known) {
    HashedPlane plane(NeighbourhoodTable::Of(kConwayRule));
    ASSERT_TRUE(plane.LoadRows(kGosperGun, 0, 0));
    ASSERT_TRUE(plane.Step(generation).ok());
    EXPECT_EQ(plane.Generation(), generation);
    EXPECT_EQ(plane.Population(), population) << "generation " << generation;
  }
}

TEST(HashedPlaneTest, FarCoordinates) {
  const std::int64_t far = std::int64_t{1} << 40;
  for (const auto& [left, top] : {std::pair{far, -far}, std::pair{-far, far}, std::pair{kPlaneLimit - 600, -kPlaneLimit}}) {
    HashedPlane plane(NeighbourhoodTable::Of(kConwayRule));
    ASSERT_TRUE(plane.LoadRows(kGlider, left, top));
    const StepReport report = plane.StepPowerOfTwo(10);
    ASSERT_TRUE(report.ok()) << report.message;
    // A glider moves one cell down and right every four generations.
    std::vector<Cell> expected;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        if (kGlider[y][x] == 'O') expected.push_back({left + 256 + x, top + 256 + y});
      }
    }
    EXPECT_EQ(Sorted(plane.LiveCells()), Sorted(expected));
    const PlaneBox box = plane.LiveBox();
    EXPECT_EQ(box.left, left + 256);
    EXPECT_EQ(box.bottom, top + 258);
    EXPECT_TRUE(plane.Alive(left + 257, top + 256));
  }
}

// A soup far out, its squares at odd places in the tree, near each corner
// of the plane's limits and across the middle's sign change, runs as it
// does at home; in a small budget too, so collections come mid-jump.
TEST(HashedPlaneTest, RunsAsTheSteppedPlaneFarOut) {
  const std::int64_t edge = kPlaneLimit - 5000;
  const struct {
    const char* rule;
    std::size_t budget;
    Cell far;
  } cases[] = {
      {"B3/S23", kDefaultBudgetBytes, {(std::int64_t{1} << 40) + 3, -(std::int64_t{1} << 40) - 5}},
      {"B36/S23", kDefaultBudgetBytes, {edge + 1, edge + 7}},
      {"B3/S23", std::size_t{1} << 17, {-edge - 3, edge - 1}},
      {"B36/S125", kDefaultBudgetBytes, {-edge + 5, -edge + 11}},
  };
  unsigned seed = 31;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.far.x) + ", " + std::to_string(c.far.y));
    ExpectSameAsStepped(c.rule, c.budget, seed++, nullptr, c.far);
  }
}

TEST(HashedPlaneTest, RefusesCellsAndStepsBeyondItsLimits) {
  HashedPlane plane(NeighbourhoodTable::Of(kConwayRule));
  EXPECT_FALSE(plane.SetCell(kPlaneLimit, 0, true));
  EXPECT_FALSE(plane.SetCell(0, -kPlaneLimit - 1, true));
  EXPECT_EQ(plane.Population(), 0u);
  // A glider near the edge, heading out: it may leave the limits in one
  // step, and then steps no further.
  ASSERT_TRUE(plane.LoadRows(kGlider, kPlaneLimit - 100, kPlaneLimit - 100));
  ASSERT_TRUE(plane.StepPowerOfTwo(10).ok());
  EXPECT_EQ(plane.LiveBox().left, kPlaneLimit + 156);
  const StepReport report = plane.StepPowerOfTwo(0);
  EXPECT_EQ(report.outcome, StepOutcome::TooFar);
  EXPECT_EQ(plane.Population(), 5u);
  EXPECT_EQ(plane.Generation(), 1024u);
  EXPECT_EQ(plane.LiveBox().left, kPlaneLimit + 156);

  // The generation count stops short of wrapping, the pattern as it was.
  const std::uint64_t last = ~std::uint64_t{0};
  const struct {
    std::uint64_t from, generations;
    bool power;
    bool ok;
  } counts[] = {{last - 4, 4, false, true}, {last - 4, 5, false, false}, {last - 3, 4, true, false},
                {last - 4, 4, true, true}, {last, 0, false, true},       {1, last, false, false}};
  for (const auto& c : counts) {
    SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.generations));
    HashedPlane far(NeighbourhoodTable::Of(kConwayRule));
    ASSERT_TRUE(far.LoadRows(kGlider, 0, 0));
    far.SetGeneration(c.from);
    const StepReport step = c.power ? far.StepPowerOfTwo(std::countr_zero(c.generations)) : far.Step(c.generations);
    EXPECT_EQ(step.outcome, c.ok ? StepOutcome::Done : StepOutcome::LastGeneration) << step.message;
    EXPECT_EQ(far.Generation(), c.ok ? c.from + c.generations : c.from);
    if (!c.ok) {
      EXPECT_NE(step.message.find("2^64 - 1"), std::string::npos);
      EXPECT_EQ(Sorted(far.LiveCells()), Sorted(std::vector<Cell>{{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
    }
  }
}

TEST(HashedPlaneTest, CancelMidJumpLeavesThePatternAsItWas) {
  std::mt19937 random(5);
  const std::vector<Cell> soup = RandomCells(random, 128, 50, 0, 0);
  HashedPlane plane(NeighbourhoodTable::Of(kConwayRule));
  ASSERT_TRUE(plane.Load(soup));
  int polls = 0;
  double lastDone = -1;
  const StepReport cancelled = plane.StepPowerOfTwo(12, [&](double done) {
    EXPECT_GE(done, lastDone);
    lastDone = done;
    return ++polls < 3;
  });
  EXPECT_EQ(cancelled.outcome, StepOutcome::Cancelled);
  EXPECT_EQ(polls, 3);
  EXPECT_EQ(plane.Generation(), 0u);
  EXPECT_EQ(Sorted(plane.LiveCells()), Sorted(soup));

  // It runs on as if never cancelled.
  HashedPlane fresh(NeighbourhoodTable::Of(kConwayRule));
  ASSERT_TRUE(fresh.Load(soup));
  ASSERT_TRUE(plane.Step(300).ok());
  ASSERT_TRUE(fresh.Step(300).ok());
  EXPECT_EQ(Sorted(plane.LiveCells()), Sorted(fresh.LiveCells()));
}

TEST(HashedPlaneTest, KeptPatternsSurviveCollectionsAndComeBack) {
  std::mt19937 random(9);
  const std::vector<Cell> soup = Sorted(RandomCells(random, 32, 40, 10, -20));
  HashedPlane plane(NeighbourhoodTable::Of(kConwayRule), std::size_t{1} << 18);
  ASSERT_TRUE(plane.Load(soup));
  KeptPattern start = plane.Keep();
  ASSERT_TRUE(plane.Step(300).ok());
  const std::vector<Cell> at300 = Sorted(plane.LiveCells());
  KeptPattern later = plane.Keep();
  EXPECT_EQ(later.Generation(), 300u);
  EXPECT_EQ(later.Population(), at300.size());
  // Far on, through many collections in a small budget.
  ASSERT_TRUE(plane.Step(2000).ok());
  ASSERT_GT(plane.Store().Collections(), 0u);
  plane.Restore(start);
  EXPECT_EQ(plane.Generation(), 0u);
  EXPECT_EQ(Sorted(plane.LiveCells()), soup);
  plane.Restore(later);
  EXPECT_EQ(Sorted(plane.LiveCells()), at300);
  // A pattern let go is collected like any other: edits and runs go on.
  later = KeptPattern();
  EXPECT_TRUE(later.Empty());
  ASSERT_TRUE(plane.Step(2000).ok());
  plane.Restore(start);
  EXPECT_EQ(Sorted(plane.LiveCells()), soup);

  // One that outlives its plane (a history let go after its universe) holds nothing.
  KeptPattern orphan;
  {
    HashedPlane gone(NeighbourhoodTable::Of(kConwayRule));
    ASSERT_TRUE(gone.Load(soup));
    orphan = gone.Keep();
  }
  EXPECT_TRUE(orphan.Empty());
  EXPECT_EQ(orphan.Population(), 0u);
}

TEST(HashedPlaneTest, EditsCellByCell) {
  HashedPlane plane(NeighbourhoodTable::Of(kConwayRule));
  EXPECT_TRUE(plane.SetCell(-1000, 5, true));
  EXPECT_TRUE(plane.SetCell(3, 3, true));
  EXPECT_TRUE(plane.SetCell(3, 3, true));
  EXPECT_EQ(plane.Population(), 2u);
  EXPECT_TRUE(plane.Alive(-1000, 5));
  EXPECT_FALSE(plane.Alive(-999, 5));
  EXPECT_TRUE(plane.SetCell(-1000, 5, false));
  EXPECT_EQ(plane.Population(), 1u);
  EXPECT_EQ((std::vector<Cell>{{3, 3}}), plane.LiveCells());
}

TEST(HashedPlaneTest, PaintsARectangleAndLeavesTheRestAlone) {
  std::mt19937 random(13);
  const std::vector<Cell> soup = RandomCells(random, 60, 30, -30, -30);
  const std::int64_t far = std::int64_t{1} << 50;
  const struct {
    const char* name;
    std::int64_t left, top, width, height;
  } cases[] = {
      {"inside the soup", -7, 3, 13, 9},
      {"across its edge", 20, -40, 40, 30},
      {"far away", far, -far, 5, 70},
      {"one cell", 0, 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HashedPlane plane(NeighbourhoodTable::Of(kConwayRule));
    ASSERT_TRUE(plane.Load(soup));
    const auto chequer = [](std::int64_t column, std::int64_t row) { return (column + 2 * row) % 3 == 0; };
    ASSERT_TRUE(plane.Paint(c.left, c.top, c.width, c.height, chequer));
    std::vector<Cell> expected;
    const auto inside = [&](const Cell& cell) {
      return cell.x >= c.left && cell.x < c.left + c.width && cell.y >= c.top && cell.y < c.top + c.height;
    };
    for (const Cell& cell : soup) {
      if (!inside(cell)) expected.push_back(cell);
    }
    for (std::int64_t row = 0; row < c.height; ++row) {
      for (std::int64_t column = 0; column < c.width; ++column) {
        if (chequer(column, row)) expected.push_back({c.left + column, c.top + row});
      }
    }
    EXPECT_EQ(Sorted(plane.LiveCells()), Sorted(expected));
  }
  HashedPlane plane(NeighbourhoodTable::Of(kConwayRule));
  EXPECT_FALSE(plane.Paint(kPlaneLimit - 2, 0, 4, 1, [](std::int64_t, std::int64_t) { return true; }));
  EXPECT_EQ(plane.Population(), 0u);
}

TEST(HashedPlaneTest, SquaresHoldingLiveCellsAtEveryZoom) {
  std::mt19937 random(11);
  std::vector<Cell> cells = RandomCells(random, 40, 3, -70, 30);
  cells.push_back({1000, -1000});
  HashedPlane plane(NeighbourhoodTable::Of(kConwayRule));
  ASSERT_TRUE(plane.Load(cells));
  const PlaneBox area{-64, -1024, 1100, 60};
  for (int level = 0; level <= 13; ++level) {
    SCOPED_TRACE(level);
    const std::int64_t side = std::int64_t{1} << level;
    const auto floor = [&](std::int64_t v) { return v >= 0 ? v / side * side : -((-v + side - 1) / side) * side; };
    std::vector<Cell> expected;
    for (const Cell& cell : cells) {
      const Cell square{floor(cell.x), floor(cell.y)};
      const bool meets = square.x <= area.right && square.x + side - 1 >= area.left && square.y <= area.bottom &&
                         square.y + side - 1 >= area.top;
      if (meets && std::find(expected.begin(), expected.end(), square) == expected.end()) expected.push_back(square);
    }
    std::vector<Cell> visited;
    plane.ForEachLiveSquare(level, area, [&](std::int64_t x, std::int64_t y) { visited.push_back({x, y}); });
    EXPECT_EQ(Sorted(visited), Sorted(expected));
    for (const Cell& square : expected) EXPECT_TRUE(plane.AnyLive(level, square.x, square.y));
  }
  EXPECT_FALSE(plane.AnyLive(2, 0, 0));
}

TEST(HashedPlaneTest, TreeLinesRoundTripAndBadLinesChangeNothing) {
  HashedPlane plane(NeighbourhoodTable::Of(kConwayRule));
  ASSERT_TRUE(plane.LoadRows(kGosperGun, -300, 200));
  ASSERT_TRUE(plane.Step(5000).ok());
  const std::vector<QuadtreeLine> lines = plane.Quadtree();
  HashedPlane copy(NeighbourhoodTable::Of(kConwayRule));
  ASSERT_EQ(copy.LoadQuadtree(lines), "");
  EXPECT_EQ(Sorted(copy.LiveCells()), Sorted(plane.LiveCells()));

  std::vector<QuadtreeLine> broken = lines;
  broken.back().child[0] = broken.size();
  EXPECT_NE(copy.LoadQuadtree(broken).find("does not come before"), std::string::npos);
  broken = lines;
  broken.back().level += 1;
  EXPECT_NE(copy.LoadQuadtree(broken).find("another size"), std::string::npos);
  EXPECT_EQ(Sorted(copy.LiveCells()), Sorted(plane.LiveCells()));

  // A lone leaf is the 8 x 8 square around the origin.
  QuadtreeLine leaf;
  leaf.cells = 1u | (std::uint64_t{1} << 63);
  ASSERT_EQ(copy.LoadQuadtree(std::vector{leaf}), "");
  EXPECT_EQ(Sorted(copy.LiveCells()), (std::vector<Cell>{{-4, -4}, {3, 3}}));
}

}  // namespace
}  // namespace life::hashlife
