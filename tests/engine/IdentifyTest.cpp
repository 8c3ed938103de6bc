// Looking ahead at what a pattern does: the live-cell grid it runs on, and
// what it tells of well-known patterns, on the plane and on a torus.

#include "engine/analysis/Identify.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <string_view>
#include <vector>

#include "WorldPicture.h"
#include "engine/analysis/UniverseCells.h"
#include "engine/patterns/Creatures.h"
#include "engine/plane/TailedPlaneUniverse.h"
#include "engine/wraparound/Generation.h"
#include "engine/universe/RandomSource.h"
#include "engine/wraparound/Resets.h"

namespace life {
namespace {

using Kind = Identification::Kind;
using Rows = std::vector<std::string_view>;

const Rows kBlock = {"OO", "OO"};
const Rows kBlinker = {"OOO"};
const Rows kPulsar = {
    "..OOO...OOO..", ".............", "O....O.O....O", "O....O.O....O", "O....O.O....O",
    "..OOO...OOO..", ".............", "..OOO...OOO..", "O....O.O....O", "O....O.O....O",
    "O....O.O....O", ".............", "..OOO...OOO..",
};
const Rows kPentadecathlon = {"..O....O..", "OO.OOOO.OO", "..O....O.."};
const Rows kGlider = {".O.", "..O", "OOO"};                        // heads down and right
const Rows kLwssEast = {"O..O.", "....O", "O...O", ".OOOO"};       // heads right
const Rows kLwssWest = {".O..O", "O....", "O...O", "OOOO."};       // heads left
const Rows kDiehard = {"......O.", "OO......", ".O...OOO"};
const Rows kRPentomino = {".OO", "OO.", ".O."};
const Rows kPreBlock = {"OO", "O."};                               // a block one generation later

struct Case {
  const char* name;
  const Rows* rows;
  int generations;
  Identification expected;
};

Identification Expect(Kind kind, int generation, int period = 0, int dx = 0, int dy = 0) {
  Identification id;
  id.kind = kind;
  id.generation = generation;
  id.period = period;
  id.dx = dx;
  id.dy = dy;
  return id;
}

TEST(IdentifyTest, KnownPatternsOnThePlane) {
  const Case cases[] = {
      {"block", &kBlock, 100, Expect(Kind::Still, 0, 1)},
      {"pre-block", &kPreBlock, 100, Expect(Kind::Still, 1, 1)},
      {"blinker", &kBlinker, 100, Expect(Kind::Oscillates, 0, 2)},
      {"pulsar", &kPulsar, 100, Expect(Kind::Oscillates, 0, 3)},
      {"pentadecathlon", &kPentadecathlon, 100, Expect(Kind::Oscillates, 0, 15)},
      {"glider", &kGlider, 100, Expect(Kind::Moves, 0, 4, 1, 1)},
      {"LWSS east", &kLwssEast, 100, Expect(Kind::Moves, 0, 4, 2, 0)},
      {"LWSS west", &kLwssWest, 100, Expect(Kind::Moves, 0, 4, -2, 0)},
      {"diehard", &kDiehard, 1000, Expect(Kind::DiesOut, 130)},
      {"R-pentomino", &kRPentomino, 1000, Expect(Kind::NoRepeat, 1000)},
      {"diehard looked at too briefly", &kDiehard, 129, Expect(Kind::NoRepeat, 129)},
      // Its gliders fly apart for good: the plane keeps only the tiles they are in.
      {"R-pentomino for long", &kRPentomino, 10000, Expect(Kind::NoRepeat, 10000)},
  };
  for (const Case& c : cases) {
    const auto id = Identify(LivePlane::FromRows(*c.rows, kConwayRule), c.generations);
    ASSERT_TRUE(id.has_value()) << c.name;
    EXPECT_EQ(*id, c.expected) << c.name << ": " << Describe(*id);
  }
}

// The world's own torus: shapes that straddle its edges, and a spaceship
// found long before it could come round.
TEST(IdentifyTest, KnownPatternsOnTheWorldsTorus) {
  struct TorusCase {
    const char* name;
    const Rows* rows;
    int x, y;  // where the rows' top-left cell goes; beyond the edge wraps
    Identification expected;
  };
  const TorusCase cases[] = {
      {"block across the corner", &kBlock, 191, 107, Expect(Kind::Still, 0, 1)},
      {"blinker across the left edge", &kBlinker, 190, 50, Expect(Kind::Oscillates, 0, 2)},
      {"glider across the bottom", &kGlider, 40, 106, Expect(Kind::Moves, 0, 4, 1, 1)},
      {"LWSS across the right edge", &kLwssEast, 189, 20, Expect(Kind::Moves, 0, 4, 2, 0)},
      {"diehard", &kDiehard, 90, 50, Expect(Kind::DiesOut, 130)},
  };
  for (const TorusCase& c : cases) {
    auto world = picture::MakeDeadWorld(192, 108);
    for (int y = 0; y < static_cast<int>(c.rows->size()); ++y) {
      for (int x = 0; x < static_cast<int>((*c.rows)[y].size()); ++x) {
        if ((*c.rows)[y][x] == 'O') world->CurrentWorld[(c.x + x) % 192][(c.y + y) % 108] = world->AliveValue();
      }
    }
    // Fewer generations than a glider needs to come round (4 x 108).
    const auto id = Identify(LiveGrid::FromWorld(*world), 200);
    ASSERT_TRUE(id.has_value()) << c.name;
    EXPECT_EQ(*id, c.expected) << c.name << ": " << Describe(*id);
  }
}

// In place, the torus is left in the cycle found: the R-pentomino's ash on
// the window's first world blinks in 143 cells from 1902 (as bgolly has it on
// that torus), a glider keeps its five.
TEST(IdentifyTest, InPlaceTheTorusIsLeftInItsCycle) {
  const struct {
    const char* name;
    const Rows* rows;
    Identification expected;
    int population;
  } cases[] = {
      {"R-pentomino", &kRPentomino, Expect(Kind::Oscillates, 1902, 2), 143},
      {"glider", &kGlider, Expect(Kind::Moves, 0, 4, 1, 1), 5},
      {"pre-block", &kPreBlock, Expect(Kind::Still, 1, 1), 4},
  };
  for (const auto& c : cases) {
    LiveGrid torus = LiveGrid::CentredOnTorus(*c.rows, kConwayRule, 192, 108);
    const auto id = IdentifyInPlace(torus, 3000);
    ASSERT_TRUE(id.has_value()) << c.name;
    EXPECT_EQ(*id, c.expected) << c.name << ": " << Describe(*id);
    EXPECT_EQ(torus.Population(), c.population) << c.name;
    LiveGrid next = torus;
    for (int k = 0; k < c.expected.period; ++k) next.Advance();
    EXPECT_EQ(next.Population(), torus.Population()) << c.name;
  }
}

// A torus wider than tall and one taller than wide, with the ships placed
// at every offset from a few cells before an edge to across it, so that
// within one period the live cells' box crosses the top or bottom (left or
// right) edge: the shift is still the short way round on that axis.
TEST(IdentifyTest, SpaceshipsCrossingTheEdgesOfANonSquareTorus) {
  const Rows lwssNorth = {".OOO", "O..O", "...O", "...O", "O.O."};  // heads up
  const Rows gliderNorthWest = {"OOO", "O..", ".O."};
  struct ShipCase {
    const char* name;
    const Rows* rows;
    Identification expected;
  };
  const ShipCase ships[] = {
      {"glider down and right", &kGlider, Expect(Kind::Moves, 0, 4, 1, 1)},
      {"glider up and left", &gliderNorthWest, Expect(Kind::Moves, 0, 4, -1, -1)},
      {"LWSS up", &lwssNorth, Expect(Kind::Moves, 0, 4, 0, -2)},
      {"LWSS right", &kLwssEast, Expect(Kind::Moves, 0, 4, 2, 0)},
  };
  for (const auto& [columns, rows] : {std::pair{61, 23}, std::pair{23, 61}}) {
    for (const ShipCase& ship : ships) {
      for (int offset = -6; offset <= 2; ++offset) {
        // Near the bottom-right corner: offset 0 puts the top-left cell on the last row and column.
        LiveGrid grid(columns, rows, kConwayRule);
        for (int y = 0; y < static_cast<int>(ship.rows->size()); ++y) {
          for (int x = 0; x < static_cast<int>((*ship.rows)[y].size()); ++x) {
            if ((*ship.rows)[y][x] != 'O') continue;
            grid.SetAlive((columns + offset + x) % columns, (rows + offset + y) % rows);
          }
        }
        const auto id = Identify(grid, 40);
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(*id, ship.expected) << ship.name << " on " << columns << " x " << rows << " at offset " << offset
                                      << ": " << Describe(*id);
      }
    }
  }
}

// Ships spaced evenly round a torus leave empty bands of equal width: the
// corner taken must not depend on which band the scan meets first, which
// changes as the ships cross the edges.
TEST(IdentifyTest, TiedWidestEmptyBands) {
  struct TieCase {
    const char* name;
    int columns, rows;
    std::vector<std::pair<int, int>> at;  // each glider's top-left cell
  };
  const TieCase cases[] = {
      {"two gliders half a torus apart", 40, 24, {{0, 0}, {20, 12}}},
      {"two gliders, bands tied across only", 40, 30, {{3, 2}, {23, 10}}},
      {"two gliders, bands tied down only", 36, 28, {{1, 5}, {12, 19}}},
      {"three gliders a third apart", 45, 33, {{43, 31}, {13, 9}, {28, 20}}},
  };
  for (const TieCase& c : cases) {
    for (int start = 0; start < 8; ++start) {
      LiveGrid grid(c.columns, c.rows, kConwayRule);
      for (const auto& [left, top] : c.at) {
        for (int y = 0; y < 3; ++y) {
          for (int x = 0; x < 3; ++x) {
            if (kGlider[y][x] == 'O') grid.SetAlive((left + x + start) % c.columns, (top + y + start) % c.rows);
          }
        }
      }
      const auto id = Identify(grid, 60);
      ASSERT_TRUE(id.has_value());
      EXPECT_EQ(*id, Expect(Kind::Moves, 0, 4, 1, 1)) << c.name << " moved on by " << start << ": " << Describe(*id);
    }
  }
}

// Answers worked out the plain way: every generation of a small torus kept
// whole and compared with every earlier one, no shapes, no corners.
Identification PlainlyOnATorus(LiveGrid grid, int generations) {
  std::vector<std::vector<bool>> seen;
  for (int t = 0; t <= generations; ++t) {
    std::vector<bool> cells;
    for (int y = 0; y < grid.Rows(); ++y) {
      for (int x = 0; x < grid.Columns(); ++x) cells.push_back(grid.Alive(x, y));
    }
    if (grid.Population() == 0 && !grid.GetRule().Births(0)) return Expect(Kind::DiesOut, t);
    for (int k = 0; k < t; ++k) {
      if (seen[k] == cells) return Expect(t - k == 1 ? Kind::Still : Kind::Oscillates, k, t - k);
    }
    seen.push_back(std::move(cells));
    grid.Advance();
  }
  return Expect(Kind::NoRepeat, generations);
}

// Under a rule with B0 an empty generation is followed by a full one, so
// it ends nothing: the answer is the cycle the flashing settles into.
TEST(IdentifyTest, RulesWithBirthFromNothingOnATorus) {
  struct B0Case {
    const char* name;
    const char* rule;
    const Rows* rows;
    int columns, rows_;
    Identification expected;
  };
  const Rows nothing;
  const auto Plainly = [](const Rows& rows, const char* rule, int columns, int rowCount) {
    return PlainlyOnATorus(LiveGrid::CentredOnTorus(rows, ReadRule(rule).rule, columns, rowCount), 300);
  };
  const B0Case cases[] = {
      // Empty at 31, full from 32 on.
      {"block under B0/S8, filling for good", "B0/S8", &kBlock, 64, 64, Expect(Kind::Still, 32, 1)},
      {"empty under B0/S, flashing", "B0/S", &nothing, 9, 7, Expect(Kind::Oscillates, 0, 2)},
      {"block under B0/S, flashing", "B0/S", &kBlock, 9, 7, Plainly(kBlock, "B0/S", 9, 7)},
      {"R-pentomino under B0/S8", "B0/S8", &kRPentomino, 11, 9, Plainly(kRPentomino, "B0/S8", 11, 9)},
      {"glider under B01/S1", "B01/S1", &kGlider, 10, 12, Plainly(kGlider, "B01/S1", 10, 12)},
      {"pulsar under B0123478/S34678", "B0123478/S34678", &kPulsar, 20, 17,
       Plainly(kPulsar, "B0123478/S34678", 20, 17)},
  };
  for (const B0Case& c : cases) {
    const Rule rule = ReadRule(c.rule).rule;
    const auto id = Identify(LiveGrid::CentredOnTorus(*c.rows, rule, c.columns, c.rows_), 300);
    ASSERT_TRUE(id.has_value()) << c.name;
    EXPECT_NE(c.expected.kind, Kind::NoRepeat) << c.name << ": the case should settle within the run";
    EXPECT_EQ(*id, c.expected) << c.name << ": " << Describe(*id);
  }
}

// Only a bounded number of shapes is kept: a cycle longer than that is
// found by a checkpoint and its first generation by running the start
// again, so the answers are the same as with every shape kept.
TEST(IdentifyTest, CyclesLongerThanTheShapesKeptAreFoundAlike) {
  struct LongCase {
    const char* name;
    IdentifyCells cells;
    int generations;
  };
  const auto soup = [](int columns, int rows, std::uint32_t seed) {
    RandomSource random;
    random.Seed(seed);
    LiveGrid grid(columns, rows, kConwayRule);
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x) grid.SetAlive(x, y, random.RandomBelow(3) == 0);
    }
    return grid;
  };
  LiveGrid withBlinker = LiveGrid::CentredOnTorus(kGlider, kConwayRule, 24, 24);
  for (int x = 2; x <= 4; ++x) withBlinker.SetAlive(x, 2);
  const LongCase cases[] = {
      {"pentadecathlon", LivePlane::FromRows(kPentadecathlon, kConwayRule), 200},
      {"pulsar", LivePlane::FromRows(kPulsar, kConwayRule), 200},
      {"pre-block", LivePlane::FromRows(kPreBlock, kConwayRule), 200},
      {"glider", LivePlane::FromRows(kGlider, kConwayRule), 200},
      {"LWSS west", LivePlane::FromRows(kLwssWest, kConwayRule), 200},
      {"diehard", LivePlane::FromRows(kDiehard, kConwayRule), 300},
      {"pentadecathlon on a torus", LiveGrid::CentredOnTorus(kPentadecathlon, kConwayRule, 30, 20), 200},
      {"glider on a torus", LiveGrid::CentredOnTorus(kGlider, kConwayRule, 13, 9), 200},
      // Their cycles begin hundreds of generations in.
      {"soup on a torus", soup(24, 20, 3), 4000},
      {"another soup on a torus", soup(17, 31, 11), 4000},
      {"R-pentomino on a torus", LiveGrid::CentredOnTorus(kRPentomino, kConwayRule, 100, 41), 4000},
      // A glider coming round past a blinker: the whole repeats only when the glider is back.
      {"glider and blinker on a torus", withBlinker, 400},
  };
  for (const LongCase& c : cases) {
    const auto everyShape = Identify(c.cells, c.generations);
    const auto oneShape =
        std::visit([&](auto cells) { return Identify(std::move(cells), c.generations, {}, 1); }, c.cells);
    ASSERT_TRUE(everyShape.has_value() && oneShape.has_value()) << c.name;
    EXPECT_NE(everyShape->kind, Kind::NoRepeat) << c.name;
    EXPECT_EQ(*oneShape, *everyShape) << c.name << ": " << Describe(*oneShape) << " / " << Describe(*everyShape);
  }
}

// The grid's generations are the world's: same live cells under any rule,
// edges wrapping alike (small odd sizes make every wrap path count). On
// the larger torus, of several blocks with narrower ones at the edges, a
// soup settles: blocks are left alone where nothing changes near them and
// must wake when something comes.
TEST(LiveGridTest, AdvancesAsTheWorldDoesOnATorus) {
  RandomSource random;
  random.Seed(7);
  struct Size {
    int columns, rows, generations;
  };
  for (const Size size : {Size{37, 23, 40}, Size{100, 70, 300}}) {
    for (const Rule& rule : {kConwayRule, kHighLifeRule, ReadRule("B0/S8").rule, ReadRule("B2/S").rule}) {
      auto world = picture::MakeDeadWorld(size.columns, size.rows);
      ResetWorld(*world, ResetKind::Random, random);
      world->ConwayRules.rule = rule;
      LiveGrid grid = LiveGrid::FromWorld(*world);
      for (int generation = 1; generation <= size.generations; ++generation) {
        AdvanceGeneration(*world);
        grid.Advance();
        int differing = 0;
        for (int x = 0; x < size.columns; ++x) {
          for (int y = 0; y < size.rows; ++y) {
            differing += grid.Alive(x, y) != (world->CurrentWorld[x][y] == world->AliveValue());
          }
        }
        ASSERT_EQ(differing, 0) << RuleString(rule) << " on " << size.columns << " x " << size.rows << ", generation "
                                << generation;
        ASSERT_EQ(grid.Population(), world->CountLiveCells());
      }
    }
  }
}

// A glider let loose across a large, still torus: the blocks it comes to
// wake, those it leaves fall quiet, and the still lifes it misses stay.
TEST(LiveGridTest, QuietBlocksWakeWhenAGliderComes) {
  auto world = picture::MakeDeadWorld(150, 97);
  PlacePattern(*world, 140, 90, kGlider);  // across the wrap within a few generations
  for (int x = 5; x < 150; x += 40) PlacePattern(*world, x, 20 + x / 3, kBlock);
  LiveGrid grid = LiveGrid::FromWorld(*world);
  for (int generation = 1; generation <= 700; ++generation) {
    AdvanceGeneration(*world);
    grid.Advance();
    if (generation % 7 != 0) continue;
    int differing = 0;
    for (int x = 0; x < 150; ++x) {
      for (int y = 0; y < 97; ++y) differing += grid.Alive(x, y) != (world->CurrentWorld[x][y] == world->AliveValue());
    }
    ASSERT_EQ(differing, 0) << "generation " << generation;
  }
}

// The plane's tiles behave as one plane: the same soup in the middle of a
// torus far too large to wrap within the run gives the same cells at the
// same coordinates, across tile edges and corners, left of and above 0,
// under rules whose births reach farther or nearer.
TEST(LivePlaneTest, AdvancesAsALargeTorusDoes) {
  for (const Rule& rule : {kConwayRule, kHighLifeRule, ReadRule("B2/S").rule, ReadRule("B3678/S34678").rule}) {
    RandomSource random;
    random.Seed(13);
    std::vector<std::string> soup(20, std::string(20, '.'));
    for (auto& row : soup) {
      for (char& cell : row) cell = random.RandomBelow(2) == 1 ? 'O' : '.';
    }
    const Rows rows(soup.begin(), soup.end());
    LivePlane plane = LivePlane::FromRows(rows, rule);
    constexpr int kSide = 400;
    constexpr int kAt = 190;  // the soup's top-left cell on the torus, (0, 0) on the plane
    LiveGrid torus(kSide, kSide, rule);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        if (soup[y][x] == 'O') torus.SetAlive(kAt + x, kAt + y);
      }
    }
    // B2/S spreads at light speed: 150 generations stay clear of the wrap.
    for (int generation = 1; generation <= 150; ++generation) {
      ASSERT_TRUE(plane.Advance());
      torus.Advance();
      ASSERT_EQ(plane.Population(), torus.Population()) << RuleString(rule) << " generation " << generation;
      int differing = 0;
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) differing += plane.Alive(x - kAt, y - kAt) != torus.Alive(x, y);
      }
      ASSERT_EQ(differing, 0) << RuleString(rule) << " generation " << generation;
    }
  }
}

constexpr const char* kFamilyRules[] = {"B2n3/S23-q", "B2-a/S12", "B2/S34H", "B13/S012V", "/2/3", "345/2/4",
                                        "23/2n3/6",   "3/24/5H"};

// The world's dying cells as the look-ahead keeps them: (x, y) -> generations left.
template <typename Cells>
std::map<std::pair<int, int>, int> DyingOf(const Cells& cells) {
  std::map<std::pair<int, int>, int> dying;
  cells.ForEachDying([&](int x, int y, int left) { dying[{x, y}] = left; });
  return dying;
}

// Every family on the look-ahead's torus as the world's own pass (checked
// against each family's definition elsewhere) runs it, dying cells and the
// generations they have left included.
TEST(LiveGridTest, EveryFamilyAdvancesAsTheWorldDoes) {
  RandomSource random;
  random.Seed(21);
  for (const char* text : kFamilyRules) {
    const Rule rule = ReadRule(text).rule;
    auto world = picture::MakeDeadWorld(70, 45);
    SetWorldRule(*world, rule);
    ResetWorld(*world, ResetKind::Random, random);
    LiveGrid grid = LiveGrid::FromWorld(*world);
    for (int generation = 1; generation <= 60; ++generation) {
      AdvanceGeneration(*world);
      grid.Advance();
      std::map<std::pair<int, int>, int> dying;
      int differing = 0;
      for (int x = 0; x < 70; ++x) {
        for (int y = 0; y < 45; ++y) {
          const std::int32_t value = world->CurrentWorld[x][y];
          differing += grid.Alive(x, y) != (value == world->AliveValue());
          if (rule.IsGenerations() && value != 0 && value != world->AliveValue()) dying[{x, y}] = value;
        }
      }
      ASSERT_EQ(differing, 0) << text << ", generation " << generation;
      ASSERT_EQ(DyingOf(grid), dying) << text << ", generation " << generation;
      ASSERT_EQ(grid.Population(), world->CountLiveCells()) << text;
    }
  }
}

// And on the look-ahead's plane, against its torus far too large to wrap.
TEST(LivePlaneTest, EveryFamilyAdvancesAsALargeTorusDoes) {
  for (const char* text : kFamilyRules) {
    const Rule rule = ReadRule(text).rule;
    RandomSource random;
    random.Seed(17);
    constexpr int kSide = 300;
    constexpr int kAt = 140;
    LivePlane plane(rule);
    LiveGrid torus(kSide, kSide, rule);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        const int pick = random.RandomBelow(3);
        if (pick == 0) {
          plane.SetAlive(x, y);
          torus.SetAlive(kAt + x, kAt + y);
        } else if (pick == 1 && rule.IsGenerations()) {
          const int left = 1 + random.RandomBelow(rule.states - 2);
          plane.SetDying(x, y, left);
          torus.SetDying(kAt + x, kAt + y, left);
        }
      }
    }
    for (int generation = 1; generation <= 60; ++generation) {
      ASSERT_TRUE(plane.Advance());
      torus.Advance();
      ASSERT_EQ(plane.Population(), torus.Population()) << text << " generation " << generation;
      int differing = 0;
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) differing += plane.Alive(x - kAt, y - kAt) != torus.Alive(x, y);
      }
      ASSERT_EQ(differing, 0) << text << " generation " << generation;
      std::map<std::pair<int, int>, int> shifted;
      for (const auto& [cell, left] : DyingOf(torus)) shifted[{cell.first - kAt, cell.second - kAt}] = left;
      ASSERT_EQ(DyingOf(plane), shifted) << text << " generation " << generation;
    }
  }
}

// Spaceships of other families, on the plane and on the world's torus,
// picked out of a world as the window picks them: Brian's Brain's c/1 ship
// (two live cells, two dying behind them), Just Friends' 3-cell c/6 ship
// (which its lettered births make: B2/S12 without them explodes).
TEST(IdentifyTest, SpaceshipsOfOtherFamilies) {
  struct ShipCase {
    const char* rule;
    Rows rows;  // 'O' live, '2' dying in state 2
    Identification expected;
  };
  const ShipCase cases[] = {
      {"/2/3", {"2O", "2O"}, Expect(Kind::Moves, 0, 1, 1, 0)},
      {"/2/3", {"22", "OO"}, Expect(Kind::Moves, 0, 1, 0, 1)},
      {"B2-a/S12", {".O", "..", "OO"}, Expect(Kind::Moves, 0, 6, 1, 1)},
      // Without its dying cells the pair is no ship: it spreads both ways.
      {"/2/3", {".O", ".O"}, Expect(Kind::NoRepeat, 200)},
  };
  for (const ShipCase& c : cases) {
    const Rule rule = ReadRule(c.rule).rule;
    auto world = picture::MakeDeadWorld(192, 108);
    SetWorldRule(*world, rule);
    for (int y = 0; y < static_cast<int>(c.rows.size()); ++y) {
      for (int x = 0; x < static_cast<int>(c.rows[y].size()); ++x) {
        const char cell = c.rows[y][x];
        if (cell == 'O') world->CurrentWorld[50 + x][40 + y] = world->AliveValue();
        if (cell == '2') world->CurrentWorld[50 + x][40 + y] = world->TailLength;  // state 2
      }
    }
    const GridRect rect{50, 40, static_cast<int>(c.rows[0].size()), static_cast<int>(c.rows.size())};
    const auto onPlane = Identify(SelectedCells(*world, rect), 200);
    ASSERT_TRUE(onPlane.has_value()) << c.rule;
    EXPECT_EQ(*onPlane, c.expected) << c.rule << " on the plane: " << Describe(*onPlane);
    const auto onTorus = Identify(LiveGrid::FromWorld(*world), 200);
    ASSERT_TRUE(onTorus.has_value()) << c.rule;
    EXPECT_EQ(*onTorus, c.expected) << c.rule << " on the torus: " << Describe(*onTorus);
  }
}

// The unbounded plane's cells looked at as a copy: a Brian's Brain ship far
// out on the plane, its dying cells behind the live ones, is a c/1 ship.
TEST(IdentifyTest, AShipOfDyingStatesFarOutOnThePlaneIsLookedAtWhole) {
  const Rule rule = ReadRule("/2/3").rule;
  TailedPlaneUniverse plane(rule, 1);
  constexpr std::int64_t kFar = std::int64_t{1} << 40;
  for (const std::int64_t y : {kFar, kFar + 1}) {
    plane.SetCell(kFar + 1, y, plane.AliveValue());
    plane.SetCell(kFar, y, 1);  // dying, state 2
  }
  UniverseCellsCopy copy = LiveCellsToLookAt(plane);
  ASSERT_TRUE(copy.plane.has_value()) << copy.problem;
  const auto id = Identify(std::move(*copy.plane), 100);
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(*id, Expect(Kind::Moves, 0, 1, 1, 0)) << Describe(*id);
}

TEST(IdentifyTest, SpeedAsLifeUsersWriteIt) {
  struct SpeedCase {
    int period, dx, dy;
    const char* speed;
    const char* direction;
  };
  for (const SpeedCase c : {SpeedCase{4, 1, 1, "c/4", "diagonal"}, SpeedCase{4, -2, 0, "c/2", "orthogonal"},
                            SpeedCase{5, 0, 2, "2c/5", "orthogonal"}, SpeedCase{6, 1, 2, "c/3", "oblique"},
                            SpeedCase{3, 0, -3, "c", "orthogonal"}, SpeedCase{7, 3, 3, "3c/7", "diagonal"}}) {
    const Identification id = Expect(Kind::Moves, 0, c.period, c.dx, c.dy);
    EXPECT_EQ(SpeedText(id), c.speed) << c.period << " " << c.dx << " " << c.dy;
    EXPECT_EQ(DirectionText(id), c.direction) << c.period << " " << c.dx << " " << c.dy;
  }
}

TEST(IdentifyTest, PlainWordsCountFromTheGenerationIdentified) {
  EXPECT_EQ(Describe(Expect(Kind::DiesOut, 130)), "Dies out at generation 130.");
  EXPECT_EQ(Describe(Expect(Kind::DiesOut, 130), 20), "Dies out at generation 150 (130 from now).");
  EXPECT_EQ(Describe(Expect(Kind::Moves, 0, 4, 1, 1)),
            "Moves as a spaceship of period 4 by (1, 1) from generation 0: speed c/4, diagonal.");
  EXPECT_EQ(Describe(Expect(Kind::Oscillates, 3, 15)), "Oscillates with period 15 from generation 3.");
  EXPECT_EQ(Describe(Expect(Kind::NoRepeat, 10000)), "No repeat within 10000 generations.");
}

TEST(IdentifyTest, CancelledWhenTheProgressSaysSo) {
  int calls = 0;
  const auto id = Identify(LivePlane::FromRows(kRPentomino, kConwayRule), 1000, [&calls](int done) {
    ++calls;
    return done < 200;
  });
  EXPECT_FALSE(id.has_value());
  EXPECT_GT(calls, 1);
}

}  // namespace
}  // namespace life
