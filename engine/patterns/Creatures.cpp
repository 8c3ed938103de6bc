#include "engine/patterns/Creatures.h"

#include <algorithm>
#include <array>

#include "engine/patterns/CellSpelling.h"

namespace life {

namespace {

// The twelve patterns, one string per row, top first: 'O' live, '.' dead.
constexpr std::string_view kNwGliderRows[] = {
    "OO.",
    "O.O",
    "O..",
};

constexpr std::string_view kSwGliderRows[] = {
    "O..",
    "O.O",
    "OO.",
};

constexpr std::string_view kSeGliderRows[] = {
    "..O",
    "O.O",
    ".OO",
};

constexpr std::string_view kNeGliderRows[] = {
    ".OO",
    "O.O",
    "..O",
};

constexpr std::string_view kRabbitsRows[] = {
    "O...OOO",
    "OOO..O.",
    ".O.....",
};

constexpr std::string_view kChemistRows[] = {
    ".......O.......",
    ".......OOO.....",
    "..........O....",
    ".....OOO..O..OO",
    "....O.O.O.O.O.O",
    "....O...O.O.O..",
    ".OO.O.O.O.O.OO.",
    "..O.O.O...O....",
    "O.O.O.O.O.O....",
    "OO..O..OOO.....",
    "....O..........",
    ".....OOO.......",
    ".......O.......",
};

constexpr std::string_view kRPentominoRows[] = {
    ".OO",
    "OO.",
    ".O.",
};

constexpr std::string_view kPeriod6StarRows[] = {
    ".............O.............",
    ".............O.............",
    "............OOO............",
    "...........................",
    "............OOO............",
    "............OOO............",
    "..........OO.O.OO..........",
    "...........OO.OO...........",
    ".........O.......O.........",
    "........O..OO.OO..O........",
    "......O.....O.O.....O......",
    "......OO.O..O.O..O.OO......",
    "..O.OO.O.OOO...OOO.O.OO.O..",
    "OOO.OOO.............OOO.OOO",
    "..O.OO.O.OOO...OOO.O.OO.O..",
    "......OO.O..O.O..O.OO......",
    "......O.....O.O.....O......",
    "........O..OO.OO..O........",
    ".........O.......O.........",
    "...........OO.OO...........",
    "..........OO.O.OO..........",
    "............OOO............",
    "............OOO............",
    "...........................",
    "............OOO............",
    ".............O.............",
    ".............O.............",
};

constexpr std::string_view kBlinkerShipRows[] = {
    "...........O..O...............",
    "..........O...................",
    "..........O...O...............",
    "..OO......OOOO................",
    ".OOOO.........................",
    "OO.OO.........................",
    ".OO.....OO.OOO................",
    ".......O.....OO.......O....OOO",
    "......OO.......O......O....O.O",
    ".......O.....OO.......O....OOO",
    ".OO.....OO.OOO................",
    "OO.OO.........................",
    ".OOOO.........................",
    "..OO......OOOO................",
    "..........O...O...............",
    "..........O...................",
    "...........O..O...............",
};

constexpr std::string_view kPulsarPufferTrainRows[] = {
    "...........OOOO..........",
    ".OOOOO....OOOOOO.........",
    "O....O....OOOO.OO........",
    ".....O........OO.........",
    "O...O....................",
    "..O......................",
    ".....................OOOO",
    "....................O...O",
    "........................O",
    "................OO..O..O.",
    "................OOO......",
    "................OO..O..O.",
    "........................O",
    "....................O...O",
    ".....................OOOO",
    "..O......................",
    "O...O....................",
    ".....O........OO.........",
    "O....O....OOOO.OO........",
    ".OOOOO....OOOOOO.........",
    "...........OOOO..........",
};

constexpr std::string_view kSpacefiller187Rows[] = {
    "...................O........",
    "..................OOO.......",
    ".............OOO....OO......",
    "............O..OOO..O.OO....",
    "...........O...O.O..O.O.....",
    "...........O....O.O.O.O.OO..",
    ".............O....O.O...OO..",
    ".OOOO.....O.O....O...O.OOO..",
    ".O...OO.O.OOO.OO.........OO.",
    ".O.....OO.....O.............",
    "..O..OO.O..O..O.OO..........",
    "........O.O.O.O.O.O.....OOOO",
    "..O..OO.O..O..O..OO.O.OO...O",
    ".O.....OO...O.O.O...OO.....O",
    ".O...OO.O.OO..O..O..O.OO..O.",
    ".OOOO.....O.O.O.O.O.O.......",
    "...........OO.O..O..O.OO..O.",
    "..............O.....OO.....O",
    "..OO.........OO.OOO.O.OO...O",
    "...OOO.O...O....O.O.....OOOO",
    "...OO...O.O....O............",
    "...OO.O.O.O.O....O..........",
    "......O.O..O.O...O..........",
    ".....OO.O..OOO..O...........",
    ".......OO....OOO............",
    "........OOO.................",
    ".........O..................",
};

constexpr std::string_view kHighLifeReplicatorRows[] = {
    ".OOO.",
    "....O",
    "....O",
    "....O",
};

constexpr std::array<Creature, kCreatureCount> kCatalogue{{
    {"NW Glider", kNwGliderRows},
    {"SW Glider", kSwGliderRows},
    {"SE Glider", kSeGliderRows},
    {"NE Glider", kNeGliderRows},
    {"Rabbits", kRabbitsRows},
    {"Chemist", kChemistRows},
    {"R-Pentomino", kRPentominoRows},
    {"Period 6 Star", kPeriod6StarRows},
    {"Blinker Ship", kBlinkerShipRows},
    {"Pulsar Puffer Train", kPulsarPufferTrainRows},
    {"187 Spacefiller", kSpacefiller187Rows},
    {"High Life Replicator", kHighLifeReplicatorRows},
    {"Dot", {}},
    {"Horizontal Line", {}},
    {"Vertical Line", {}},
    {"Crossed Lines", {}},
}};

// Writes spelled cells as the world's values. Stamped into CurrentWorld, a
// cell whose fade matters (a dying or fading one, or any under Generations,
// where a dead cell must not die on from what NextWorld held) writes NextWorld
// too, from which the next generation steps it.
class CellStamp {
 public:
  CellStamp(World& world, Layer& layer)
      : meaning_(MeaningOf(world)), layer_(layer), next_(&layer == &world.CurrentWorld ? &world.NextWorld : nullptr) {}

  void Put(int x, int y, char cell) {
    // Live and dead cells, nearly all of any pattern, without the lookup.
    if (cell == kLiveCell || cell == kDeadCell) {
      const std::int32_t value = cell == kLiveCell ? meaning_.alive : 0;
      layer_[x][y] = value;
      if (next_ != nullptr && meaning_.generations) (*next_)[x][y] = value;
      return;
    }
    const std::int32_t value = meaning_.Value(cell);
    layer_[x][y] = value;
    if (next_ != nullptr) (*next_)[x][y] = value;
  }

 private:
  CellMeaning meaning_;
  Layer& layer_;
  Layer* next_;
};

// Column by column, as the layer keeps its cells: a large pattern's rows would
// each touch every column. x, y are never negative here.
bool StampByColumns(World& world, Layer& layer, int x, int y, std::span<const std::string_view> rows) {
  std::size_t width = 0;
  for (const std::string_view line : rows) width = std::max(width, line.size());
  // Wrapping both ways, a cell is written more than once, and the order by
  // rows decides which write stays.
  if (width > static_cast<std::size_t>(world.Columns) && rows.size() > static_cast<std::size_t>(world.Rows)) {
    return false;
  }
  CellStamp stamp(world, layer);
  // A band of rows at a time, so the part of each row read stays in cache.
  constexpr std::size_t kBand = 256;
  for (std::size_t top = 0; top < rows.size(); top += kBand) {
    const std::span<const std::string_view> band = rows.subspan(top, std::min(kBand, rows.size() - top));
    const int bandRow = static_cast<int>((static_cast<std::size_t>(y) + top) % static_cast<std::size_t>(world.Rows));
    int column = x % world.Columns;
    for (std::size_t j = 0; j < width; ++j) {
      int row = bandRow;
      for (const std::string_view line : band) {
        if (j < line.size()) stamp.Put(column, row, line[j]);
        if (++row == world.Rows) row = 0;
      }
      if (++column == world.Columns) column = 0;
    }
  }
  return true;
}

void StampPattern(World& world, Layer& layer, int x, int y, std::span<const std::string_view> rows) {
  if (StampByColumns(world, layer, x, y, rows)) return;
  CellStamp stamp(world, layer);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    // Full modulo rather than the one-step wrap: a pattern larger than the
    // grid must still land inside it. x, y, i and j are never negative here.
    const int row = (y + i) % world.Rows;
    const std::string_view line = rows[static_cast<std::size_t>(i)];
    for (int j = 0; j < static_cast<int>(line.size()); ++j) stamp.Put((x + j) % world.Columns, row, line[static_cast<std::size_t>(j)]);
  }
}

void FillRow(World& world, int y) {
  for (int c = 0; c < world.Columns; ++c) world.CurrentWorld[c][y] = world.AliveValue();
}

void FillColumn(World& world, int x) {
  for (int r = 0; r < world.Rows; ++r) world.CurrentWorld[x][r] = world.AliveValue();
}

}  // namespace

std::span<const Creature> CreatureCatalogue() { return kCatalogue; }

void PlaceCreature(World& world, int x, int y, int index) {
  // A click beyond the grid (the panel can be wider than Columns cells) is ignored.
  if (world.Contains(x, y)) {
    switch (index) {
      case kDot: {
        Layer::Cell cell = world.CurrentWorld[x][y];
        cell = cell == world.AliveValue() ? 0 : world.AliveValue();
        break;
      }
      case kHorizontalLine: FillRow(world, y); break;
      case kVerticalLine: FillColumn(world, x); break;
      case kCrossedLines:
        FillRow(world, y);
        FillColumn(world, x);
        break;
      default:
        if (index >= 0 && index < kCreatureCount) {
          StampPattern(world, world.CurrentWorld, x, y, kCatalogue[static_cast<std::size_t>(index)].Pattern);
        }
        break;
    }
  }
  world.Population = world.CountLiveCells();
}

void PlacePattern(World& world, int x, int y, std::span<const std::string_view> rows) {
  if (world.Contains(x, y)) StampPattern(world, world.CurrentWorld, x, y, rows);
  world.Population = world.CountLiveCells();
}

void CentrePattern(World& world, std::span<const std::string_view> rows) {
  CentrePattern(world, world.CurrentWorld, rows);
}

void CentrePattern(World& world, Layer& layer, std::span<const std::string_view> rows) {
  layer.Fill(0);
  std::size_t width = 0;
  for (const std::string_view row : rows) width = std::max(width, row.size());
  // A pattern larger than the grid keeps its top-left corner on the grid.
  const int x = std::max(0, (world.Columns - static_cast<int>(width)) / 2);
  const int y = std::max(0, (world.Rows - static_cast<int>(rows.size())) / 2);
  StampPattern(world, layer, x, y, rows);
  if (&layer == &world.CurrentWorld) world.Population = world.CountLiveCells();
}

void StartFromPattern(World& world, std::span<const std::string_view> rows) {
  CentrePattern(world, world.CurrentWorld, rows);
  CopyActiveRegion(world, world.CurrentWorld, world.NextWorld);
  CopyActiveRegion(world, world.CurrentWorld, world.BeginningWorld);
  world.Iterations = 0;
}

}  // namespace life
