// Changing the world's size: the picture stays in the middle, cells past a
// smaller size are cut, the counter starts again only when live cells were
// cut, and Undo brings back the world and its size exactly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlRig.h"
#include "WorldState.h"

namespace life::controltest {
namespace {

// Landing places are literal numbers, so the centring arithmetic is checked and not repeated. Each
// coordinate shifts by half the size difference, rounded toward zero: 60 to 100 columns adds 20,
// 60 to 61 adds 0, and 60 to 1 takes off 29, so column 29 is the one that survives.
struct Mark {
  int x, y;          // on the 60 x 40 world
  int toX, toY;      // where it lands; -1 when cut
};

// `counterKept` is false exactly in the cases where an entry of `live` lands on -1; a cut entry of
// `fading` leaves it true.
struct ResizeCase {
  std::string name;
  int columns, rows;
  std::vector<Mark> live;    // live cells set on a dead world
  std::vector<Mark> fading;  // cells one step into their fade
  bool counterKept;
};

TEST(ResizeTest, ThePictureStaysCentredAndOnlyCutLiveCellsRestartTheCount) {
  const std::vector<ResizeCase> cases = {
      {"grow", 100, 80, {{0, 0, 20, 20}, {59, 39, 79, 59}}, {{30, 1, 50, 21}}, true},
      {"grow by one keeps every cell in place", 61, 41, {{0, 0, 0, 0}, {59, 39, 59, 39}}, {}, true},
      {"grow one way, shrink the other", 64, 20, {{30, 20, 32, 10}, {5, 9, -1, -1}}, {}, false},
      {"shrink around the live cells", 20, 10, {{25, 16, 5, 1}, {39, 24, 19, 9}}, {}, true},
      {"shrink cutting only fading cells", 20, 10, {{30, 20, 10, 5}}, {{0, 0, -1, -1}, {59, 39, -1, -1}}, true},
      {"shrink cutting live cells", 20, 10, {{30, 20, 10, 5}, {40, 20, -1, -1}}, {}, false},
      {"down to one cell", 1, 1, {{29, 19, 0, 0}}, {}, true},
      {"down to one cell cutting", 1, 1, {{29, 19, 0, 0}, {30, 19, -1, -1}}, {}, false},
      {"one column", 1, 40, {{29, 7, 0, 7}}, {{28, 7, -1, -1}}, true},
  };
  for (const ResizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    World& world = *rig.world;
    const int alive = world.AliveValue();
    rig.simulation.Reset(ResetKind::Dead);
    world.Iterations = 7;  // a count to keep or lose
    for (const Mark& m : c.live) world.CurrentWorld[m.x][m.y] = world.NextWorld[m.x][m.y] = alive;
    // The live value is one above TailLength, so TailLength itself is the first fading value.
    for (const Mark& m : c.fading) world.CurrentWorld[m.x][m.y] = world.NextWorld[m.x][m.y] = world.TailLength;
    // The cells were written straight into the layers, so the simulation has to be told before the
    // state that Undo must restore is recorded.
    rig.simulation.WorldEdited();
    const WorldState before = StateOf(world);

    rig.simulation.ResizeWorld(c.columns, c.rows);

    ASSERT_EQ(world.Columns, c.columns);
    ASSERT_EQ(world.Rows, c.rows);
    int expectedLive = 0;
    int expectedFading = 0;
    for (const Mark& m : c.live) {
      // A cut cell has no place to look at. That it is really gone follows from the totals over
      // the whole grid further down.
      if (m.toX < 0 || m.toY < 0) continue;
      EXPECT_EQ(world.CurrentWorld[m.toX][m.toY], alive) << m.x << "," << m.y;
      EXPECT_EQ(world.NextWorld[m.toX][m.toY], alive) << m.x << "," << m.y;
      ++expectedLive;
    }
    for (const Mark& m : c.fading) {
      if (m.toX < 0 || m.toY < 0) continue;
      EXPECT_EQ(world.CurrentWorld[m.toX][m.toY], world.TailLength) << m.x << "," << m.y;
      ++expectedFading;
    }
    int live = 0;
    int other = 0;
    // Counting the whole grid catches what the single lookups cannot: a cut cell that wrapped to
    // another edge, or a copy left at its old place.
    for (const std::int32_t value : world.CurrentWorld.Values()) {
      live += value == alive;
      other += value != alive && value != 0;
    }
    EXPECT_EQ(live, expectedLive);
    EXPECT_EQ(other, expectedFading);
    EXPECT_EQ(world.Population, expectedLive);
    EXPECT_EQ(rig.view.PopulationsShown.back(), expectedLive);
    // 7 was set by hand above, so a kept count cannot be mistaken for a restarted one.
    EXPECT_EQ(world.Iterations, c.counterKept ? 7 : 0);
    EXPECT_EQ(rig.view.IterationsShown.back(), world.Iterations);
    const WorldState resized = StateOf(world);

    rig.simulation.Undo();
    EXPECT_EQ(world.Columns, 60);
    EXPECT_EQ(world.Rows, 40);
    ExpectSameState(StateOf(world), before);
    rig.simulation.Redo();
    EXPECT_EQ(world.Columns, c.columns);
    ExpectSameState(StateOf(world), resized);
  }
}

// The rig's world starts at 60 x 40, so the first call asks for the size it already has and must
// leave nothing to undo.
TEST(ResizeTest, SizesAreKeptWithinTheLimitsAndTheSameSizeIsNoEdit) {
  Rig rig;
  World& world = *rig.world;
  rig.simulation.ResizeWorld(60, 40);
  EXPECT_FALSE(rig.simulation.GetHistory().CanUndo());
  // Each dimension is clamped by itself: 0 and -5 both become 1, and below, too many columns are
  // cut to kMaxColumns while 3 rows pass unchanged.
  rig.simulation.ResizeWorld(0, -5);
  EXPECT_EQ(world.Columns, 1);
  EXPECT_EQ(world.Rows, 1);
  rig.simulation.ResizeWorld(kMaxColumns + 1, 3);
  EXPECT_EQ(world.Columns, kMaxColumns);
  EXPECT_EQ(world.Rows, 3);
  // The layers must have taken the clamped size too, not just the world's own numbers.
  EXPECT_EQ(world.CurrentWorld.Columns(), kMaxColumns);
  EXPECT_EQ(world.BeginningWorld.Rows(), 3);
}

}  // namespace
}  // namespace life::controltest
