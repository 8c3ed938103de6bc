// Switching universe is one step for Undo: Undo shows the universe shown
// before as it was (the world's cells from before the plane's were brought
// over), Redo the one switched to as Undo left it, each universe's own
// edits coming between in their order; a new edit ends what Redo could go to.

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "ControlRig.h"
#include "control/ShownUniverse.h"
#include "engine/patterns/Creatures.h"
#include "engine/universe/UniverseCopy.h"

namespace life::controltest {
namespace {

using Cells = std::map<std::pair<std::int64_t, std::int64_t>, std::int32_t>;

Cells CellsOf(const Universe& universe) {
  Cells cells;
  universe.ForEachCellIn(universe.OccupiedBox(),
                         [&](std::int64_t x, std::int64_t y, std::int32_t value) { cells[{x, y}] = value; });
  return cells;
}

bool OnPlane(Rig& rig) { return !rig.simulation.GetUniverse().Bounds().has_value(); }

// The world's cells onto a new plane, as the switch key does.
ShownUniverse PlaneFrom(const Universe& world) {
  ShownUniverse plane = MakeTailedPlane(kConwayRule, world.TailLength());
  CopyCells(world, *plane.universe);
  return plane;
}

TEST(UniverseSwitchTest, UndoAndRedoGoThroughASwitchInTheOrderThingsWereDone) {
  Rig rig;
  rig.simulation.Reset(ResetKind::Dead);
  rig.simulation.Place(5, 5, kSeGlider);
  // A run on the world before the switch: Step Back does not reach into it past the switch.
  rig.simulation.Step();
  const std::vector<std::int32_t> stepped = rig.Current();
  ASSERT_TRUE(rig.view.StepBackAvailable);

  rig.simulation.SwitchTo(PlaneFrom(rig.simulation.GetUniverse()));
  ASSERT_TRUE(OnPlane(rig));
  EXPECT_TRUE(rig.view.UndoAvailable);
  const Cells copied = CellsOf(rig.simulation.GetUniverse());
  const std::int64_t far = std::int64_t{1} << 40;
  rig.simulation.Place(far, far, kRPentomino);
  for (int i = 0; i < 3; ++i) rig.simulation.Step();
  const Cells edited = CellsOf(rig.simulation.GetUniverse());

  // Back: the plane's edit, then the switch, then the world's own edit.
  rig.simulation.Undo();
  ASSERT_TRUE(OnPlane(rig));
  EXPECT_EQ(CellsOf(rig.simulation.GetUniverse()), copied);
  rig.simulation.Undo();
  ASSERT_FALSE(OnPlane(rig));
  EXPECT_EQ(rig.Current(), stepped);
  EXPECT_EQ(rig.view.IterationsShown.back(), 1);
  EXPECT_TRUE(rig.view.RedoAvailable);
  EXPECT_FALSE(rig.view.StepBackAvailable);
  rig.simulation.Undo();
  EXPECT_EQ(rig.world->CountLiveCells(), 0);

  // Forwards again the same way, to the plane's edit as it was made.
  rig.simulation.Redo();
  EXPECT_EQ(rig.Current(), stepped);  // where the world's Undo was pressed
  rig.simulation.Redo();
  ASSERT_TRUE(OnPlane(rig));
  EXPECT_EQ(CellsOf(rig.simulation.GetUniverse()), copied);
  rig.simulation.Redo();
  EXPECT_EQ(CellsOf(rig.simulation.GetUniverse()), edited);  // where Undo was pressed
  EXPECT_FALSE(rig.view.RedoAvailable);

  // Undone to the world, a new edit there leaves nothing to redo.
  rig.simulation.Undo();
  rig.simulation.Undo();
  ASSERT_FALSE(OnPlane(rig));
  rig.simulation.Place(20, 20, kSeGlider);
  EXPECT_FALSE(rig.view.RedoAvailable);
  rig.simulation.Redo();
  EXPECT_FALSE(OnPlane(rig));
}

// Back to the world the cells of the plane are brought over as part of the
// switch: Undo takes both back at once, Redo brings both again.
TEST(UniverseSwitchTest, BackToTheWorldTheBroughtCellsGoWithTheSwitch) {
  Rig rig;
  rig.simulation.Reset(ResetKind::Dead);
  rig.simulation.Place(3, 3, kSeGlider);
  const std::vector<std::int32_t> before = rig.Current();
  rig.simulation.SwitchTo(PlaneFrom(rig.simulation.GetUniverse()));
  rig.simulation.Reset(ResetKind::Dead);
  rig.simulation.Place(-7, 100, kRPentomino);
  const Cells plane = CellsOf(rig.simulation.GetUniverse());

  rig.simulation.SwitchToWorld([](Universe& world, const Universe& left) { CopyCentred(left, world); });
  ASSERT_FALSE(OnPlane(rig));
  EXPECT_EQ(rig.world->CountLiveCells(), 5);
  const std::vector<std::int32_t> brought = rig.Current();
  EXPECT_NE(brought, before);

  rig.simulation.Undo();
  ASSERT_TRUE(OnPlane(rig));
  EXPECT_EQ(CellsOf(rig.simulation.GetUniverse()), plane);
  EXPECT_EQ(rig.Current(), before);  // the world waits as it was
  rig.simulation.Redo();
  ASSERT_FALSE(OnPlane(rig));
  EXPECT_EQ(rig.Current(), brought);
  EXPECT_EQ(rig.view.PopulationsShown.back(), 5);
}

// Switching back and forth keeps only the latest few universes to go back to.
TEST(UniverseSwitchTest, UndoReachesBackTheLatestSwitchesOnly) {
  Rig rig;
  rig.simulation.Reset(ResetKind::Dead);
  const int switches = static_cast<int>(Simulation::kMostKeptSwitches) + 3;
  for (int i = 0; i < switches; ++i) {
    rig.simulation.SwitchTo(PlaneFrom(rig.simulation.GetUniverse()));
    rig.simulation.GetUniverse().SetCell(i, 0, rig.simulation.GetUniverse().AliveValue());
    rig.simulation.GetUniverse().CellsChanged();
  }
  int undone = 0;
  while (rig.view.UndoAvailable && undone < 2 * switches) {
    rig.simulation.Undo();
    ++undone;
  }
  EXPECT_EQ(undone, static_cast<int>(Simulation::kMostKeptSwitches));
  EXPECT_TRUE(OnPlane(rig));
  // The plane of the fourth switch from the last: one cell for each switch up to it.
  EXPECT_EQ(rig.simulation.GetUniverse().Population(), static_cast<std::uint64_t>(switches - Simulation::kMostKeptSwitches));
}

}  // namespace
}  // namespace life::controltest
