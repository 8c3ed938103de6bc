// The library's entries do what they say: each is run by the program's own
// Identify and census, and its period, speed, lifespan or what it makes is
// held to the entry's facts.

#include "files/library/PatternLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/analysis/Identify.h"
#include "engine/analysis/PatternAnalysis.h"
#include "engine/analysis/PatternReport.h"
#include "engine/patterns/Creatures.h"
#include "engine/wraparound/Generation.h"
#include "engine/wraparound/Resets.h"
#include "engine/wraparound/World.h"

namespace life {
namespace {

Rule RuleOf(const Pattern& pattern) {
  const RuleReading reading = ReadRule(pattern.Rule);
  EXPECT_TRUE(reading.ok()) << pattern.Rule;
  return reading.rule;
}

LivePlane PlaneOf(const LibraryEntry& entry) {
  const Pattern pattern = LibraryPattern(entry);
  LivePlane plane(RuleOf(pattern));
  for (int y = 0; y < pattern.Height; ++y) {
    for (int x = 0; x < pattern.Width; ++x) {
      if (pattern.Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == 'O') plane.SetAlive(x, y);
    }
  }
  return plane;
}

CellList CellsOf(const LibraryEntry& entry) { return life::CellsOf(PlaneOf(entry)); }

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

const LibraryEntry* Find(std::string_view name) {
  for (const LibraryEntry& entry : PatternLibrary()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// Life-like rules: the census's table of names is Conway's Life's.
bool LifeLike(const LibraryEntry& entry) { return RuleOf(LibraryPattern(entry)).IsOuterTotalistic(); }

// Every cell's value (dying states too) within the box of the cells not dead.
struct Snapshot {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::int32_t> values;
  bool SameShape(const Snapshot& other) const {
    return width == other.width && height == other.height && values == other.values;
  }
};

Snapshot SnapshotOf(const World& world) {
  int left = world.Columns, top = world.Rows, right = -1, bottom = -1;
  for (int x = 0; x < world.Columns; ++x) {
    for (int y = 0; y < world.Rows; ++y) {
      if (world.CurrentWorld[x][y] == 0) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  Snapshot shot{left, top, right - left + 1, bottom - top + 1, {}};
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) shot.values.push_back(world.CurrentWorld[x][y]);
  }
  return shot;
}

// How a pattern of any rule family repeats, by the world's own pass on a
// torus far larger than the pattern: the first generation whose cells,
// dying states and all, come back (moved or not) within `mostPeriod`.
struct TorusRepeat {
  int from = 0, period = 0, dx = 0, dy = 0;
};
std::optional<TorusRepeat> RepeatOnTorus(const LibraryEntry& entry, int generations, int mostPeriod) {
  const Pattern pattern = LibraryPattern(entry);
  World world;
  world.SetGridSize(128, 128);
  world.TailLength = world.PreviousTailLength = 0;
  SetWorldRule(world, RuleOf(pattern));
  const std::vector<std::string_view> rows(pattern.Rows.begin(), pattern.Rows.end());
  StartFromPattern(world, rows);
  std::vector<Snapshot> shots{SnapshotOf(world)};
  for (int t = 1; t <= generations; ++t) {
    AdvanceGeneration(world);
    shots.push_back(SnapshotOf(world));
    for (int p = 1; p <= mostPeriod && p <= t; ++p) {
      if (!shots[t].SameShape(shots[t - p])) continue;
      // The earliest generation of the cycle.
      int from = t - p;
      while (from > 0 && shots[from - 1].SameShape(shots[from - 1 + p])) --from;
      return TorusRepeat{from, p, shots[t].left - shots[t - p].left, shots[t].top - shots[t - p].top};
    }
  }
  return std::nullopt;
}

bool Is(const LibraryEntry& entry, std::initializer_list<LibraryKind> kinds) {
  return std::find(kinds.begin(), kinds.end(), entry.kind) != kinds.end();
}

TEST(PatternLibraryTest, EveryEntryIsAPatternOfItsOwnRuleWithItsFacts) {
  std::set<std::string> names;
  for (const LibraryEntry& entry : PatternLibrary()) {
    SCOPED_TRACE(entry.name);
    const PatternRead read = ReadPattern(entry.rle, 4096, 4096);
    ASSERT_TRUE(read.pattern) << read.problem;
    EXPECT_GT(read.pattern->LiveCount(), 0);
    EXPECT_FALSE(read.pattern->Rule.empty());
    EXPECT_TRUE(ReadRule(read.pattern->Rule).ok());
    EXPECT_EQ(LibraryPattern(entry).Name, entry.name);
    EXPECT_TRUE(names.insert(Lower(entry.name)).second) << "named twice";
    EXPECT_FALSE(entry.history.empty());
    if (!Is(entry, {LibraryKind::StillLife, LibraryKind::Methuselah, LibraryKind::Spacefiller,
                    LibraryKind::Replicator})) {
      EXPECT_GT(entry.period, 0);
    }
    if (Is(entry, {LibraryKind::Gun, LibraryKind::Rake})) {
      EXPECT_FALSE(entry.makes.empty());
    }
  }
}

// Still lifes, oscillators and spaceships repeat from the generation they
// name (their first, but for ships drawn without their dying cells).
TEST(PatternLibraryTest, ObjectsRepeatWithTheirPeriodAndMotion) {
  for (const LibraryEntry& entry : PatternLibrary()) {
    if (!Is(entry, {LibraryKind::StillLife, LibraryKind::Oscillator, LibraryKind::Spaceship})) continue;
    SCOPED_TRACE(entry.name);
    const std::optional<Identification> id = Identify(PlaneOf(entry), 200);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->generation, entry.settles);
    switch (entry.kind) {
      case LibraryKind::StillLife: EXPECT_EQ(id->kind, Identification::Kind::Still); break;
      case LibraryKind::Oscillator:
        EXPECT_EQ(id->kind, Identification::Kind::Oscillates);
        EXPECT_EQ(id->period, entry.period);
        break;
      default:
        EXPECT_EQ(id->kind, Identification::Kind::Moves);
        EXPECT_EQ(id->period, entry.period);
        EXPECT_EQ(id->dx, entry.dx);
        EXPECT_EQ(id->dy, entry.dy);
    }
  }
}

// The other families (isotropic, hexagonal, Generations) again by the
// world's own pass, the one the window runs.
TEST(PatternLibraryTest, ObjectsOfTheOtherRuleFamiliesRepeatOnTheWorld) {
  int others = 0;
  for (const LibraryEntry& entry : PatternLibrary()) {
    if (LifeLike(entry)) continue;
    SCOPED_TRACE(entry.name);
    ++others;
    ASSERT_TRUE(Is(entry, {LibraryKind::Oscillator, LibraryKind::Spaceship}));
    const std::optional<TorusRepeat> repeat = RepeatOnTorus(entry, entry.settles + 3 * entry.period + 10, 30);
    ASSERT_TRUE(repeat);
    EXPECT_EQ(repeat->from, entry.settles);
    EXPECT_EQ(repeat->period, entry.period);
    EXPECT_EQ(repeat->dx, entry.dx);
    EXPECT_EQ(repeat->dy, entry.dy);
  }
  // Brian's Brain, Star Wars, tlife and a hexagonal rule at least.
  EXPECT_GE(others, 4);
}

// The census names objects from a table of its own: an entry it knows goes
// by the same name in both, in every orientation.
TEST(PatternLibraryTest, ObjectsTheCensusKnowsGoByTheSameName) {
  int known = 0;
  for (const LibraryEntry& entry : PatternLibrary()) {
    if (!Is(entry, {LibraryKind::StillLife, LibraryKind::Oscillator, LibraryKind::Spaceship}) || !LifeLike(entry)) {
      continue;
    }
    SCOPED_TRACE(entry.name);
    const Rule rule = RuleOf(LibraryPattern(entry));
    const std::optional<ObjectIdentity> object = RecogniseObject(CellsOf(entry), rule, kMostAnalysisPeriod);
    ASSERT_TRUE(object);
    if (!object->known) continue;
    ++known;
    EXPECT_EQ(Lower(object->name), Lower(entry.name));
  }
  // Most of the library's objects are common enough for the census to know.
  EXPECT_GT(known, 40);
}

// Identify's answer for an entry names it as a Life user says it, with the
// article its sound takes.
TEST(PatternLibraryTest, IdentifySaysWhatAnEntryIs) {
  const struct {
    std::string_view name;
    std::string ending;
  } cases[] = {
      {"Eater 1", "It is an eater 1."},       {"Unix", "It is a unix."},
      {"Half-bakery", "It is a half-bakery."}, {"Octagon 2", "It is an octagon 2."},
      {"Weekender", "speed 2c/7, orthogonal. It is a weekender."},
      {"Canada goose", "speed c/4, diagonal. It is a Canada goose."},
      {"Moose antlers", "It is moose antlers."},
  };
  for (const auto& c : cases) {
    const LibraryEntry* entry = Find(c.name);
    ASSERT_NE(entry, nullptr) << c.name;
    const std::optional<PatternReport> report = IdentifyWithObjects(PlaneOf(*entry), 100);
    ASSERT_TRUE(report) << c.name;
    const std::string said = Describe(*report);
    EXPECT_TRUE(said.ends_with(c.ending)) << said;
  }
}

// A methuselah that ends as still lifes and oscillators alone repeats as a
// whole, cell for cell, from the generation it names; one that sends
// gliders away is judged by its census.
TEST(PatternLibraryTest, MethuselahsSettleWhenAndIntoWhatTheySay) {
  for (const LibraryEntry& entry : PatternLibrary()) {
    if (entry.kind != LibraryKind::Methuselah) continue;
    SCOPED_TRACE(entry.name);
    const std::optional<Identification> id = Identify(PlaneOf(entry), entry.settles + 100);
    ASSERT_TRUE(id);
    if (entry.cells == 0) {
      EXPECT_EQ(id->kind, Identification::Kind::DiesOut);
      EXPECT_EQ(id->generation, entry.settles);
      continue;
    }
    const Analysis run = AnalysePattern(PlaneOf(entry), {entry.settles + 4 * kMostCensusLookAhead + 100});
    ASSERT_TRUE(run.census);
    EXPECT_EQ(run.census->population, entry.cells);
    if (id->kind == Identification::Kind::NoRepeat) {
      EXPECT_EQ(run.census->generation, entry.settles);
    } else {
      EXPECT_TRUE(id->kind == Identification::Kind::Still || id->kind == Identification::Kind::Oscillates);
      EXPECT_EQ(id->generation, entry.settles);
    }
  }
}

// A gun's period makes one spaceship of the kind it names; a puffer moves
// by its period's motion and sends nothing; a rake sends what it names.
TEST(PatternLibraryTest, GunsPuffersAndRakesRepeatTheirGrowth) {
  for (const LibraryEntry& entry : PatternLibrary()) {
    if (!Is(entry, {LibraryKind::Gun, LibraryKind::Puffer, LibraryKind::Rake})) continue;
    SCOPED_TRACE(entry.name);
    const Analysis run = AnalysePattern(PlaneOf(entry), {8 * entry.period + 400});
    ASSERT_TRUE(run.growth);
    const Growth& growth = *run.growth;
    EXPECT_EQ(growth.period, entry.period);
    EXPECT_EQ(growth.dx, entry.dx);
    EXPECT_EQ(growth.dy, entry.dy);
    switch (entry.kind) {
      case LibraryKind::Gun: EXPECT_EQ(growth.kind, Growth::Kind::Gun); break;
      case LibraryKind::Puffer:
        EXPECT_EQ(growth.kind, Growth::Kind::Puffer);
        EXPECT_TRUE(growth.sent.empty());
        break;
      default: EXPECT_EQ(growth.kind, Growth::Kind::Rake);
    }
    if (!entry.makes.empty()) {
      ASSERT_EQ(growth.sent.size(), 1u);
      EXPECT_EQ(growth.sent[0].object.name, entry.makes);
      EXPECT_EQ(growth.sent[0].count, 1);
    }
  }
}

// A spacefiller fills a diamond growing at a steady speed: twice the
// generations, four times the cells.
TEST(PatternLibraryTest, SpacefillersGrowAsTheSquareOfTheirAge) {
  for (const LibraryEntry& entry : PatternLibrary()) {
    if (entry.kind != LibraryKind::Spacefiller) continue;
    SCOPED_TRACE(entry.name);
    LivePlane plane = PlaneOf(entry);
    std::vector<int> population{plane.Population()};
    for (int t = 1; t <= 400; ++t) {
      ASSERT_TRUE(plane.Advance());
      population.push_back(plane.Population());
    }
    EXPECT_EQ(Identify(PlaneOf(entry), 400)->kind, Identification::Kind::NoRepeat);
    EXPECT_NEAR(static_cast<double>(population[400]) / population[200], 4, 0.5);
    EXPECT_NEAR(static_cast<double>(population[200]) / population[100], 4, 0.7);
  }
}

TEST(PatternLibraryTest, ReplicatorsBecomeTwoCopiesOfThemselves) {
  for (const LibraryEntry& entry : PatternLibrary()) {
    if (entry.kind != LibraryKind::Replicator) continue;
    SCOPED_TRACE(entry.name);
    LivePlane plane = PlaneOf(entry);
    for (int t = 0; t < entry.period; ++t) ASSERT_TRUE(plane.Advance());
    const CellList start = CellsOf(entry);
    CellList copies = Shifted(start, entry.dx, entry.dy);
    const CellList other = Shifted(start, -entry.dx, -entry.dy);
    copies.insert(copies.end(), other.begin(), other.end());
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(life::CellsOf(plane), copies);
  }
}

TEST(PatternLibraryTest, FactsAreWordedAsLifeUsersSayThem) {
  const struct {
    std::string_view name;
    std::string facts;
  } cases[] = {
      {"Gosper glider gun", "a glider every 30 generations"},
      {"Glider", "c/4 diagonal, period 4"},
      {"Weekender", "2c/7 orthogonal, period 7"},
      {"Brian's Brain spaceship", "c orthogonal, period 1, from generation 2"},
      {"Hexagonal ring", "period 3"},
      {"Pentadecathlon", "period 15"},
      {"R-pentomino", "settles at generation 1103 into 116 cells"},
      {"Diehard", "dies out at generation 130"},
      {"Puffer 1", "c/2 orthogonal, leaving debris every 128 generations"},
      {"Replicator", "two copies of itself every 12 generations"},
  };
  for (const auto& c : cases) {
    const LibraryEntry* entry = Find(c.name);
    ASSERT_NE(entry, nullptr) << c.name;
    EXPECT_EQ(FactsText(*entry), c.facts);
  }
}

TEST(PatternLibraryTest, SearchFindsNamesAndKindsInAnyCase) {
  const struct {
    std::string_view text;
    std::string_view entry;
    bool matches;
  } cases[] = {
      {"", "Block", true},          {"glider", "Gosper glider gun", true}, {"GLIDER", "Glider", true},
      {"gun", "Simkin glider gun", true}, {"gun", "Glider", false},     {"still", "Loaf", true},
      {"still life", "Blinker", false}, {"methuselah", "Acorn", true},   {"ACORN", "Acorn", true},
      {"oscillat", "Pulsar", true}, {"zzz", "Pulsar", false},
  };
  for (const auto& c : cases) {
    const LibraryEntry* entry = Find(c.entry);
    ASSERT_NE(entry, nullptr) << c.entry;
    EXPECT_EQ(LibraryEntryMatches(*entry, c.text), c.matches) << c.text << " / " << c.entry;
  }
}

TEST(PatternLibraryTest, EntriesOfAKindComeTogether) {
  const auto library = PatternLibrary();
  std::set<LibraryKind> finished;
  for (std::size_t i = 0; i < library.size(); ++i) {
    EXPECT_FALSE(finished.contains(library[i].kind)) << library[i].name;
    if (i + 1 < library.size() && library[i + 1].kind != library[i].kind) finished.insert(library[i].kind);
  }
}

}  // namespace
}  // namespace life
