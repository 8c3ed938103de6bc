// Each rule family on the unbounded plane, against the family's definition
// written out plainly (FamilyReference.h) on a torus large enough never to
// wrap in the generations run, after every generation, on random soups
// that cross tile edges: near the origin, where tiles of negative
// coordinates meet, and far out. Generations' dying cells sit in the
// plane's fading values, as on the wrap-around world. Each build of the
// plane's kernels the processor runs takes each family.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "engine/rules/NeighbourhoodTable.h"
#include "engine/rules/Rule.h"
#include "engine/wraparound/World.h"
#include "engine/plane/PlaneKernels.h"
#include "engine/plane/TailedPlane.h"
#include "tests/engine/FamilyReference.h"

namespace life {
namespace {

struct Family {
  const char* name;
  const char* rule;
};

constexpr Family kFamilies[] = {
    {"LifeLike", "B36/S125"},
    {"Isotropic", "B2n3/S23-q"},
    {"IsotropicMany", "B2ci3ai4c/S1e2-a3"},
    {"IsotropicEveryCount", "B1e2-a3-q4-tw5-i6k7c/S01e2kn3-ain4jry5e6-c78"},
    {"Tlife", "B3/S2-i34q"},
    {"Hexagonal", "B2/S34H"},
    {"VonNeumann", "B13/S012V"},
    {"BriansBrain", "/2/3"},
    {"StarWars", "345/2/4"},
    {"Belzhab", "23/23/8"},
    {"GenerationsLikeConway", "23/3/3"},
    {"GenerationsHexagonal", "3/24/5H"},
    {"GenerationsIsotropic", "23/2n3/6"},
};

constexpr int kSoupColumns = 90;
constexpr int kSoupRows = 75;
constexpr int kGenerations = 30;
// Room for the soup to grow a cell a generation each way, and a cell more.
constexpr int kMargin = kGenerations + 2;

struct Placement {
  const char* name;
  std::int64_t left;
  std::int64_t top;
};

constexpr Placement kPlacements[] = {
    {"AcrossTheOrigin", -40, -33},
    {"FarOut", (std::int64_t{1} << 40) + 21, -(std::int64_t{1} << 41) - 63},
};

class PlaneRuleFamilies : public testing::TestWithParam<std::tuple<Family, bool, PlaneKernel>> {};

TEST_P(PlaneRuleFamilies, EveryGenerationFollowsTheDefinition) {
  const auto& [family, lookUpOnly, kernel] = GetParam();
  const RuleReading reading = ReadRule(family.rule);
  ASSERT_TRUE(reading.ok()) << reading.error;
  const Rule& rule = reading.rule;
  const int tail = rule.IsGenerations() ? rule.states - 2 : 4;
  std::mt19937 random(5);
  for (const Placement& place : kPlacements) {
    SCOPED_TRACE(place.name);
    auto world = std::make_unique<World>();
    world->SetGridSize(kSoupColumns + 2 * kMargin, kSoupRows + 2 * kMargin);
    world->ConwayRules.rule = rule;
    world->TailLength = world->PreviousTailLength = tail;
    TailedPlane plane(NeighbourhoodTable::Of(rule), tail, lookUpOnly);
    plane.SetGenerations(rule.IsGenerations());
    plane.UseKernel(kernel);
    // Live, dead, or any value between (dying, or fading under a two-state rule).
    const std::int32_t alive = world->AliveValue();
    for (int x = 0; x < kSoupColumns; ++x) {
      for (int y = 0; y < kSoupRows; ++y) {
        const unsigned pick = random() % 8;
        const std::int32_t value = pick < 3 ? alive : (pick < 6 ? 0 : static_cast<std::int32_t>(1 + random() % tail));
        world->CurrentWorld[kMargin + x][kMargin + y] = world->NextWorld[kMargin + x][kMargin + y] = value;
        plane.SetCell(place.left + x, place.top + y, value);
      }
    }
    for (int generation = 1; generation <= kGenerations; ++generation) {
      ReferenceGeneration(*world);
      plane.Step();
      ASSERT_EQ(plane.Population(), world->Population) << family.rule << ", generation " << generation;
      for (int x = 0; x < world->Columns; ++x) {
        for (int y = 0; y < world->Rows; ++y) {
          const std::int32_t expected = world->CurrentWorld[x][y];
          const std::int32_t shown = plane.Cell(place.left + x - kMargin, place.top + y - kMargin);
          ASSERT_EQ(shown, expected) << family.rule << ", generation " << generation << ", cell " << x - kMargin
                                     << "," << y - kMargin;
        }
      }
    }
    // Nothing beyond the margin: the torus never wrapped, the plane grew no further.
    const PlaneBox box = plane.OccupiedBox();
    if (!box.Empty()) {
      EXPECT_GE(box.left, place.left - kMargin);
      EXPECT_LT(box.right, place.left + kSoupColumns + kMargin);
    }
  }
}

std::string NameOf(const testing::TestParamInfo<PlaneRuleFamilies::ParamType>& info) {
  const auto& [family, lookUpOnly, kernel] = info.param;
  return std::string(kernel.name) + "_" + (lookUpOnly ? "table" : "rows") + "_" + family.name;
}

INSTANTIATE_TEST_SUITE_P(PlaneFamilies, PlaneRuleFamilies,
                         testing::Combine(testing::ValuesIn(kFamilies), testing::Bool(),
                                          testing::ValuesIn(AvailablePlaneKernels())),
                         NameOf);

}  // namespace
}  // namespace life
