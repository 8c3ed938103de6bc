// The plane against the wrap-around pass on a torus too large to wrap:
// every cell, the population, births and deaths after every generation, for
// each build of the plane's kernels:
//   - a random pattern in the torus's middle, under several rules and tail
//     lengths, at offsets that put the pattern across tile edges, left of
//     and above 0 and far out; with fading and odd values among the cells;
//     through the bit-parallel counts and through the table looked up cell
//     by cell;
//   - ships flying through tile corners and across tile edges each of the
//     eight ways, leaving trails that fade, with the tail length changed
//     during the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "PlaneShips.h"
#include "engine/plane/PlaneKernels.h"
#include "engine/plane/TailedPlane.h"
#include "engine/rules/NeighbourhoodTable.h"
#include "engine/rules/Rule.h"
#include "engine/wraparound/Generation.h"
#include "engine/wraparound/Resets.h"
#include "engine/wraparound/World.h"

namespace life {

// The build's name in the test's report.
void PrintTo(const PlaneKernel& kernel, std::ostream* out) { *out << kernel.name; }

namespace {

constexpr int kTorusSide = 200;
constexpr int kPatternSide = 40;
constexpr int kGenerations = 60;  // light-speed growth stays well inside the torus

constexpr std::int64_t kFar40 = std::int64_t{1} << 40;
constexpr std::int64_t kFar62 = std::int64_t{1} << 62;

// A torus and the plane, the torus's cell (0, 0) at the plane's (offsetX, offsetY).
class PlaneBesideTorus {
 public:
  PlaneBesideTorus(const Rule& rule, int tail, std::int64_t offsetX, std::int64_t offsetY, bool lookUpOnly,
                   const PlaneKernel& kernel, bool countChanges)
      : plane_(NeighbourhoodTable::Of(rule), tail, lookUpOnly), offsetX_(offsetX), offsetY_(offsetY),
        countChanges_(countChanges) {
    world_.SetGridSize(kTorusSide, kTorusSide);
    world_.TailLength = world_.PreviousTailLength = tail;
    world_.ConwayRules.rule = rule;
    world_.CountChanges = true;
    world_.PassThreads = 1;
    plane_.UseKernel(kernel);
    plane_.SetCountChanges(countChanges);
  }

  int AliveValue() const { return world_.AliveValue(); }

  void Set(int x, int y, std::int32_t value) {
    world_.CurrentWorld[x][y] = world_.NextWorld[x][y] = value;
    plane_.SetCell(offsetX_ + x, offsetY_ + y, value);
  }
  // After the cells are set: the torus counts its population as a file's opening does.
  void Placed() { world_.Population = world_.CountLiveCells(); }

  void Step() {
    AdvanceGeneration(world_);
    plane_.Step();
  }

  void ChangeTail(int tail) {
    ChangeTailLength(world_, tail);
    plane_.ChangeTailLength(tail);
  }

  // Every cell, the population, and births and deaths when counted.
  void ExpectSame() const {
    ASSERT_EQ(PlaneCells(), world_.CurrentWorld.Values());
    ASSERT_EQ(plane_.Population(), world_.Population);
    if (countChanges_) {
      ASSERT_EQ(plane_.Births(), world_.Births);
      ASSERT_EQ(plane_.Deaths(), world_.Deaths);
    }
    // Nothing beyond the compared area, which the torus never wrapped.
    const PlaneBox box = plane_.OccupiedBox();
    if (!box.Empty()) {
      ASSERT_GT(box.left, offsetX_);
      ASSERT_GT(box.top, offsetY_);
      ASSERT_LT(box.right, offsetX_ + kTorusSide - 1);
      ASSERT_LT(box.bottom, offsetY_ + kTorusSide - 1);
    }
  }

 private:
  // The plane's cells over the torus's area, column after column as the layer keeps them.
  std::vector<std::int32_t> PlaneCells() const {
    std::vector<std::int32_t> cells(static_cast<std::size_t>(kTorusSide) * kTorusSide, 0);
    const PlaneBox area{offsetX_, offsetY_, offsetX_ + kTorusSide - 1, offsetY_ + kTorusSide - 1};
    plane_.ForEachCellIn(area, [&](std::int64_t x, std::int64_t y, std::int32_t value) {
      cells[static_cast<std::size_t>(x - offsetX_) * kTorusSide + static_cast<std::size_t>(y - offsetY_)] = value;
    });
    return cells;
  }

  World world_;
  TailedPlane plane_;
  std::int64_t offsetX_;
  std::int64_t offsetY_;
  bool countChanges_;
};

class TailedPlaneIdentityTest : public ::testing::TestWithParam<PlaneKernel> {};

struct Case {
  const char* rule;
  int tail;
  bool oddValues;
  std::int64_t offsetX;
  std::int64_t offsetY;
  bool lookUpOnly;
};

const Case kCases[] = {
    {"B3/S23", 0, false, -100, -100, false},
    {"B3/S23", 50, false, -37, 5, false},
    {"B3/S23", 7, true, 13, -64, false},
    {"B36/S23", 1, true, kFar40, -kFar40, false},
    {"B36/S125", 100, false, -kFar62, kFar62 - 1000, false},
    {"B2/S", 3, false, 64, 64, false},
    {"B3/S012345678", 20, false, -1, -1, false},
    {"B1357/S1357", 5, true, 1000, -1000, false},
    {"B345/S5", 10, true, -kFar62 + 7, -kFar62 + 7, false},
    {"B3/S23", 4, true, -70, 3, true},
    {"B36/S125", 2, false, 31, -33, true},
};

std::string Describe(const Case& c) {
  std::ostringstream text;
  text << c.rule << " tail " << c.tail << (c.oddValues ? " odd values" : "") << " at (" << c.offsetX << ", "
       << c.offsetY << ")" << (c.lookUpOnly ? " looked up" : "");
  return text.str();
}

std::int32_t RandomValue(std::mt19937& random, int tail, bool odd) {
  const int roll = static_cast<int>(random() % 100);
  if (roll < 40) return tail + 1;
  if (roll < 75) return 0;
  if (roll < 93 || !odd) return tail > 0 ? 1 + static_cast<int>(random() % tail) : 0;
  return std::min(255, tail + 2 + static_cast<int>(random() % 200));
}

TEST_P(TailedPlaneIdentityTest, EachGenerationIsTheLargeTorussOwn) {
  std::mt19937 random(31);
  for (const Case& c : kCases) {
    SCOPED_TRACE(Describe(c));
    // Every other case counts the population afresh when asked, rather than from births and deaths.
    const bool countChanges = (&c - kCases) % 2 == 0;
    PlaneBesideTorus both(ReadRule(c.rule).rule, c.tail, c.offsetX, c.offsetY, c.lookUpOnly, GetParam(), countChanges);
    const int first = (kTorusSide - kPatternSide) / 2;
    for (int x = first; x < first + kPatternSide; ++x) {
      for (int y = first; y < first + kPatternSide; ++y) both.Set(x, y, RandomValue(random, c.tail, c.oddValues));
    }
    both.Placed();
    ASSERT_NO_FATAL_FAILURE(both.ExpectSame());
    for (int generation = 1; generation <= kGenerations; ++generation) {
      SCOPED_TRACE("generation " + std::to_string(generation));
      both.Step();
      ASSERT_NO_FATAL_FAILURE(both.ExpectSame());
    }
  }
}

// Tile corners of the compared area, 64 cells apart, one ship to each:
// it starts a little before the corner and flies through it (a glider) or
// past it astride the edge it runs along (a spaceship).
struct TrailCase {
  const char* rule;
  int tail;
  int newTail;  // from generation kTailChange on
  std::int64_t offsetX;
  std::int64_t offsetY;
};

constexpr int kShipGenerations = 72;
constexpr int kTailChange = 30;

const TrailCase kTrailCases[] = {
    {"B3/S23", 5, 0, -100, -100},
    {"B3/S23", 0, 3, -100 + kFar40, -100 - kFar40},
    {"B3/S23", 50, 1, -100 - kFar62, -100 + kFar62 - 200},
    {"B36/S23", 2, 9, -100, -100},
};

TEST_P(TailedPlaneIdentityTest, ShipsAndTheirTrailsCrossTileEdgesEveryWay) {
  for (const TrailCase& c : kTrailCases) {
    SCOPED_TRACE(std::string(c.rule) + " tail " + std::to_string(c.tail) + " then " + std::to_string(c.newTail) +
                 " at (" + std::to_string(c.offsetX) + ", " + std::to_string(c.offsetY) + ")");
    PlaneBesideTorus both(ReadRule(c.rule).rule, c.tail, c.offsetX, c.offsetY, false, GetParam(), true);
    // The torus's cell 100 lies on a tile edge of the plane, as do 36 and 164.
    int corner = 0;
    for (const test::Ship& ship : test::kShips) {
      const int cornerX = 36 + 64 * (corner % 3);
      const int cornerY = 36 + 64 * (corner / 3);
      ++corner;
      // Eight steps of the ship's own before the corner, and across the edge it runs along.
      const int startX = cornerX - 8 * ship.dx - (ship.dx == 0 ? 2 : 1);
      const int startY = cornerY - 8 * ship.dy - (ship.dy == 0 ? 2 : 1);
      test::PlaceTurned(*ship.rows, ship.turn, startX, startY, [&](long long x, long long y) {
        both.Set(static_cast<int>(x), static_cast<int>(y), both.AliveValue());
      });
    }
    both.Placed();
    ASSERT_NO_FATAL_FAILURE(both.ExpectSame());
    for (int generation = 1; generation <= kShipGenerations; ++generation) {
      SCOPED_TRACE("generation " + std::to_string(generation));
      if (generation == kTailChange) both.ChangeTail(c.newTail);
      both.Step();
      ASSERT_NO_FATAL_FAILURE(both.ExpectSame());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PlaneKernels, TailedPlaneIdentityTest, ::testing::ValuesIn(AvailablePlaneKernels()),
                         [](const ::testing::TestParamInfo<PlaneKernel>& info) { return std::string(info.param.name); });

TEST(PlaneKernelsTest, ThePlaneTakesTheFastestBuildTheProcessorRuns) {
  const auto kernels = AvailablePlaneKernels();
  ASSERT_FALSE(kernels.empty());
  EXPECT_STREQ(kernels.front().name, "baseline");
  EXPECT_EQ(FastestPlaneKernel().nextLive, kernels.back().nextLive);
}

}  // namespace
}  // namespace life
