// Generations rules in the real window, on both universes: the population
// graph records live cells (state 1) alone, a birth as a dead cell coming
// to life and a death as a live one leaving life (into its first dying
// state), generation by generation; Undo and Redo bring back every cell in
// its state, dying ones too.

#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/rules/Rule.h"
#include "tests/ui/ShownWindow.h"

namespace life {
namespace {

using Cells = std::map<std::pair<std::int64_t, std::int64_t>, std::int32_t>;

struct FamilyCase {
  const char* rule;
  bool plane;
};

class RuleFamiliesWindowTest : public ShownWindow, public ::testing::WithParamInterface<FamilyCase> {
 protected:
  void SetUp() override {
    ShownWindow::SetUp();
    if (GetParam().plane) {
      QTest::keyClick(&form, Qt::Key_U);
      ASSERT_TRUE(form.OnPlane());
    }
    QTest::keyClick(&form, Qt::Key_D);
    form.ChangeRule(ReadRule(GetParam().rule).rule);
    // A soup of live cells in the middle of the world (or about the origin).
    std::mt19937 random(33);
    std::vector<std::string> rows(24, std::string(24, '.'));
    for (std::string& row : rows) {
      for (char& cell : row) cell = (random() & 3u) == 0 ? 'O' : '.';
    }
    const std::vector<std::string_view> views(rows.begin(), rows.end());
    form.GetSimulation().PlacePattern(GetParam().plane ? -12 : world().Columns / 2 - 12,
                                      GetParam().plane ? -12 : world().Rows / 2 - 12, views);
  }
  Cells All() {
    Cells cells;
    const Universe& universe = form.GetUniverse();
    const PlaneBox box = universe.Bounds() ? PlaneBox{0, 0, world().Columns - 1, world().Rows - 1} : universe.OccupiedBox();
    universe.ForEachCellIn(box, [&](std::int64_t x, std::int64_t y, std::int32_t value) { cells[{x, y}] = value; });
    return cells;
  }
  static std::int32_t At(const Cells& cells, std::pair<std::int64_t, std::int64_t> cell) {
    const auto found = cells.find(cell);
    return found == cells.end() ? 0 : found->second;
  }
};

TEST_P(RuleFamiliesWindowTest, TheGraphCountsLiveCellsAndTheirBirthsAndDeaths) {
  MenuItem("PopulationGraph1")->trigger();
  const std::int32_t live = form.GetUniverse().AliveValue();
  int deaths = 0;
  for (int generation = 1; generation <= 40; ++generation) {
    const Cells before = All();
    MenuItem("Step1")->trigger();
    const Cells after = All();
    GenerationCounts expected{0, 0, 0, 0};
    for (const auto& [cell, value] : after) {
      expected.population += value == live;
      expected.births += value == live && At(before, cell) == 0;
    }
    for (const auto& [cell, value] : before) expected.deaths += value == live && At(after, cell) != live;
    const GenerationCounts& recorded = form.GetSimulation().Record().Newest();
    ASSERT_EQ(recorded.population, expected.population) << "generation " << generation;
    EXPECT_EQ(recorded.births, expected.births) << "generation " << generation;
    EXPECT_EQ(recorded.deaths, expected.deaths) << "generation " << generation;
    EXPECT_EQ(panel().EditPop->text(), QString::number(expected.population));
    deaths += expected.deaths;
  }
  EXPECT_GT(deaths, 0);
}

TEST_P(RuleFamiliesWindowTest, UndoAndRedoBringBackEveryCellInItsState) {
  for (int i = 0; i < 12; ++i) MenuItem("Step1")->trigger();
  const Cells before = All();
  const std::int32_t live = form.GetUniverse().AliveValue();
  ASSERT_TRUE(std::any_of(before.begin(), before.end(), [&](const auto& cell) { return cell.second != live; }))
      << "dying cells to bring back";
  // An edit, then generations after it.
  const std::string_view block[] = {"OO", "OO"};
  form.GetSimulation().PlacePattern(GetParam().plane ? 30 : 2, GetParam().plane ? 30 : 2, block);
  for (int i = 0; i < 5; ++i) MenuItem("Step1")->trigger();
  const Cells edited = All();
  MenuItem("Undo1")->trigger();
  EXPECT_EQ(All(), before);
  MenuItem("Redo1")->trigger();
  EXPECT_EQ(All(), edited);
}

INSTANTIATE_TEST_SUITE_P(Generations, RuleFamiliesWindowTest,
                         ::testing::Values(FamilyCase{"/2/3", false}, FamilyCase{"/2/3", true},
                                           FamilyCase{"345/2/4", false}, FamilyCase{"345/2/4", true},
                                           FamilyCase{"23/3/8", false}, FamilyCase{"23/3/8", true}),
                         [](const auto& info) {
                           std::string name = info.param.rule;
                           for (char& c : name) c = std::isdigit(static_cast<unsigned char>(c)) ? c : '_';
                           return "rule" + name + (info.param.plane ? "_plane" : "_world");
                         });

}  // namespace
}  // namespace life
