// The simulation on another universe than the world it starts on: steps,
// counters, the record, Undo and Step Back act on the universe shown, and
// the world's own history waits for it, so Undo after coming back reaches
// past the visit.

#include "control/ShownUniverse.h"

#include <gtest/gtest.h>

#include "ControlRig.h"
#include "engine/patterns/Creatures.h"
#include "engine/wraparound/Resets.h"

namespace life::controltest {
namespace {

TEST(ShownUniverseTest, StepsUndoAndStepBackActOnTheUniverseShown) {
  Rig rig;
  rig.simulation.Reset(ResetKind::Dead);
  rig.simulation.Place(5, 5, kSeGlider);
  const std::vector<std::int32_t> world = rig.Current();

  rig.simulation.ShowUniverse(MakeTailedPlane(kConwayRule, 3));
  Universe& plane = rig.simulation.GetUniverse();
  ASSERT_FALSE(plane.Bounds().has_value());
  EXPECT_FALSE(rig.view.UndoAvailable);
  const std::int64_t far = std::int64_t{1} << 40;
  rig.simulation.Place(far, -far, kRPentomino);
  EXPECT_TRUE(rig.view.UndoAvailable);
  for (int i = 0; i < 5; ++i) rig.simulation.Step();
  EXPECT_EQ(plane.Generation(), 5u);
  EXPECT_EQ(rig.view.IterationsShown.back(), 5);
  EXPECT_EQ(rig.simulation.Record().Newest().generation, 5);
  EXPECT_EQ(rig.view.PopulationsShown.back(), static_cast<int>(plane.Population()));
  // The world did not run meanwhile.
  EXPECT_EQ(rig.Current(), world);
  EXPECT_EQ(rig.world->Iterations, 0);

  const PlaneBox fifth = plane.LiveBox();
  rig.simulation.StepBack(2);
  EXPECT_EQ(plane.Generation(), 3u);
  rig.simulation.Step();
  rig.simulation.Step();
  EXPECT_EQ(plane.LiveBox(), fifth);
  EXPECT_GE(fifth.left, far - 2);

  rig.simulation.Undo();
  EXPECT_EQ(plane.Population(), 0u);
  EXPECT_EQ(rig.view.IterationsShown.back(), 0);
  EXPECT_FALSE(rig.view.UndoAvailable);

  // Back on the world, Undo reaches the world's edits from before the visit.
  const ShownUniverse left = rig.simulation.ShowWorld();
  EXPECT_EQ(left.universe.get(), &plane);
  EXPECT_EQ(&rig.simulation.GetUniverse(), &rig.simulation.GetWorldUniverse());
  EXPECT_TRUE(rig.view.UndoAvailable);
  rig.simulation.Undo();
  EXPECT_EQ(rig.world->Population, 0);
}

TEST(ShownUniverseTest, ARuleThePlaneCannotRunLeavesItsRuleAsItWas) {
  Rig rig;
  rig.simulation.ShowUniverse(MakeTailedPlane(kConwayRule, 0));
  rig.simulation.SetRule(Rule{2u, 0u});  // B1/S: birth on one neighbour is fine
  EXPECT_EQ(rig.simulation.GetUniverse().CurrentRule(), (Rule{2u, 0u}));
  rig.simulation.SetRule(Rule{3u, 0u});  // B01: birth on none is not
  EXPECT_EQ(rig.simulation.GetUniverse().CurrentRule(), (Rule{2u, 0u}));
}

// At hyper speed each step runs the generations asked for; Go to
// Generation's jump runs them at once; Step Back goes back a step; showing
// another universe brings the steps back to one generation.
TEST(ShownUniverseTest, TheHashedPlaneStepsManyGenerationsAtOnce) {
  Rig rig;
  rig.simulation.ShowUniverse(MakeHashedPlane(kConwayRule));
  rig.simulation.Place(0, 0, kRPentomino);
  rig.simulation.SetStepGenerations(std::uint64_t{1} << 12);
  rig.simulation.Step();
  Universe& plane = rig.simulation.GetUniverse();
  EXPECT_EQ(plane.Generation(), 4096u);
  EXPECT_EQ(rig.view.IterationsShown.back(), 4096);
  rig.simulation.JumpUnseen(1000);
  EXPECT_EQ(plane.Generation(), 5096u);
  EXPECT_EQ(rig.simulation.Record().Newest().generation, 5096);
  rig.simulation.StepBack(1);
  EXPECT_EQ(plane.Generation(), 4096u);
  rig.simulation.ShowUniverse(MakeTailedPlane(kConwayRule, 0));
  EXPECT_EQ(rig.simulation.StepGenerations(), 1u);
  rig.simulation.Step();
  EXPECT_EQ(rig.simulation.GetUniverse().Generation(), 1u);
  // So does Undo of a switch onto the hashed plane, and Redo of it.
  rig.simulation.SwitchTo(MakeHashedPlane(kConwayRule));
  rig.simulation.SetStepGenerations(std::uint64_t{1} << 12);
  rig.simulation.Undo();
  EXPECT_EQ(rig.simulation.StepGenerations(), 1u);
  rig.simulation.Step();
  EXPECT_EQ(rig.simulation.GetUniverse().Generation(), 2u);
  rig.simulation.SetStepGenerations(std::uint64_t{1} << 12);
  rig.simulation.Redo();
  EXPECT_EQ(rig.simulation.StepGenerations(), 1u);
}

}  // namespace
}  // namespace life::controltest
