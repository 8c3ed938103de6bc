// What a left click places: the chosen entry turned as the user turned it,
// the drawing tools as they are, and a brought-in pattern that can be
// cancelled back to the entry chosen before it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/PlacementChoice.h"

namespace life {
namespace {

using Rows = std::vector<std::string>;

Rows Drawing(int index) {
  const auto rows = CreatureCatalogue()[static_cast<std::size_t>(index)].Pattern;
  return {rows.begin(), rows.end()};
}

TEST(PlacementChoiceTest, ATurnedCreatureIsStampedTurnedUntilAnotherEntryIsChosen) {
  PlacementChoice choice;
  EXPECT_EQ(choice.Index(), 0);
  EXPECT_EQ(choice.Rows(), Drawing(0)) << "the first entry before any choice";
  choice.Choose(kRabbits);
  EXPECT_TRUE(choice.PlacesCatalogueEntry());
  EXPECT_EQ(choice.Rows(), Drawing(kRabbits));

  choice.Turn(&Orientation::RotateClockwise);
  choice.Turn(&Orientation::FlipHorizontally);
  EXPECT_FALSE(choice.PlacesCatalogueEntry());
  EXPECT_EQ(choice.Rows(), (Rows{"OO.", ".OO", ".O.", "...", "O..", "OO.", "O.."}));

  // Turning back to as drawn places the catalogue's own entry again.
  choice.Turn(&Orientation::FlipHorizontally);
  choice.Turn(&Orientation::RotateAnticlockwise);
  EXPECT_TRUE(choice.PlacesCatalogueEntry());

  choice.Turn(&Orientation::FlipVertically);
  choice.Choose(kChemist);
  EXPECT_TRUE(choice.Turned().IsIdentity());
  EXPECT_EQ(choice.Rows(), Drawing(kChemist));
}

TEST(PlacementChoiceTest, TheDrawingToolsAndNoEntryAreNeitherTurnedNorPreviewed) {
  for (int index : {static_cast<int>(kDot), static_cast<int>(kHorizontalLine), static_cast<int>(kVerticalLine),
                    static_cast<int>(kCrossedLines), -1}) {
    PlacementChoice choice;
    choice.Choose(index);
    choice.Turn(&Orientation::RotateClockwise);
    EXPECT_TRUE(choice.Turned().IsIdentity()) << index;
    EXPECT_TRUE(choice.PlacesCatalogueEntry()) << index;
    EXPECT_TRUE(choice.Rows().empty()) << index;
  }
}

TEST(PlacementChoiceTest, ABroughtInPatternTurnsAndRemembersTheEntryBeforeIt) {
  PlacementChoice choice;
  choice.Choose(kSeGlider);
  choice.UsePattern({"OOO", "..."});
  EXPECT_TRUE(choice.PatternChosen());
  EXPECT_FALSE(choice.PlacesCatalogueEntry());
  EXPECT_EQ(choice.Rows(), (Rows{"OOO", "..."}));
  choice.Turn(&Orientation::RotateAnticlockwise);
  EXPECT_EQ(choice.Rows(), (Rows{"O.", "O.", "O."}));
  // A second pattern replaces the first, as drawn, and the entry before both is kept.
  choice.UsePattern({"O", "O"});
  EXPECT_EQ(choice.Rows(), (Rows{"O", "O"}));
  EXPECT_EQ(choice.EntryBeforePattern(), kSeGlider);
}

}  // namespace
}  // namespace life
