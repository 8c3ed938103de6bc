#include "engine/Identify.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <sstream>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace life {

namespace {

// How often the progress callback hears from a run.
constexpr int kProgressEvery = 64;
// A torus whose widest empty bands tie gives several corners; each is
// tried and the smallest hash kept, so the choice does not depend on where
// the cells sit. Beyond this many ties the first ones stand for all.
constexpr std::size_t kMostCorners = 4;

std::uint64_t Mix(std::uint64_t v) {
  v += 0x9e3779b97f4a7c15ULL;
  v = (v ^ (v >> 30)) * 0xbf58476d1ce4e5b9ULL;
  v = (v ^ (v >> 27)) * 0x94d049bb133111ebULL;
  return v ^ (v >> 31);
}

// Two independent sums of per-cell keys: the order of cells does not
// matter, and two different shapes agree only by a rare accident.
struct ShapeHash {
  std::uint64_t first = 0;
  std::uint64_t second = 0;
  int population = 0;

  void Add(std::uint64_t x, std::uint64_t y) {
    const std::uint64_t cell = (x << 32) | y;
    first += Mix(cell);
    second += Mix(cell ^ 0x5851f42d4c957f2dULL);
  }
  bool operator==(const ShapeHash&) const = default;
  auto Order() const { return std::tie(first, second); }
};

struct ShapeHashKey {
  std::size_t operator()(const ShapeHash& h) const { return static_cast<std::size_t>(h.first ^ (h.second * 31)); }
};

struct Corner {
  int x = 0, y = 0;
};

// Along one axis of a torus: the positions just after the widest runs of
// empty lines, going round. A full axis has no such run and keeps 0.
std::vector<int> CornersAlong(const std::vector<int>& counts) {
  const int n = static_cast<int>(counts.size());
  const auto occupied = std::find_if(counts.begin(), counts.end(), [](int c) { return c > 0; });
  const int start = static_cast<int>(occupied - counts.begin());
  std::vector<int> corners;
  int widest = 0;
  int run = 0;
  for (int i = 1; i <= n; ++i) {
    const int position = (start + i) % n;
    if (counts[position] == 0) {
      ++run;
      continue;
    }
    if (run > widest) {
      widest = run;
      corners.assign(1, position);
    } else if (run == widest && run > 0 && corners.size() < kMostCorners) {
      corners.push_back(position);
    }
    run = 0;
  }
  if (corners.empty()) corners.push_back(0);
  return corners;
}

struct Shape {
  ShapeHash hash;
  Corner corner;  // plane coordinates on a growing grid, grid ones on a torus
};

Shape ShapeOnPlane(const LivePlane& plane) {
  const LivePlane::Box box = plane.LiveBox();
  Shape shape;
  shape.corner = {box.left, box.top};
  plane.ForEachLive([&shape, &box](int x, int y) {
    shape.hash.Add(static_cast<std::uint64_t>(x - box.left), static_cast<std::uint64_t>(y - box.top));
  });
  shape.hash.population = plane.Population();
  return shape;
}

Shape ShapeOnTorus(const LiveGrid& grid) {
  const int columns = grid.Columns();
  const int rows = grid.Rows();
  std::vector<int> perColumn(static_cast<std::size_t>(columns), 0);
  std::vector<int> perRow(static_cast<std::size_t>(rows), 0);
  std::vector<Corner> cells;
  cells.reserve(static_cast<std::size_t>(grid.Population()));
  for (int y = 0; y < rows; ++y) {
    const std::uint8_t* row = grid.Row(y);
    for (int x = 0; x < columns; ++x) {
      if (row[x] == 0) continue;
      ++perColumn[x];
      ++perRow[y];
      cells.push_back({x, y});
    }
  }
  std::optional<Shape> best;
  for (int cx : CornersAlong(perColumn)) {
    for (int cy : CornersAlong(perRow)) {
      Shape shape;
      shape.corner = {cx, cy};
      shape.hash.population = grid.Population();
      for (const Corner& cell : cells) {
        const int x = cell.x >= cx ? cell.x - cx : cell.x - cx + columns;
        const int y = cell.y >= cy ? cell.y - cy : cell.y - cy + rows;
        shape.hash.Add(static_cast<std::uint64_t>(x), static_cast<std::uint64_t>(y));
      }
      if (!best || shape.hash.Order() < best->hash.Order()) best = shape;
    }
  }
  return *best;
}

// The shorter way round a torus of `size` from a to b.
int ShortestShift(int shift, int size) {
  shift %= size;
  if (shift > size / 2) shift -= size;
  if (shift <= -((size + 1) / 2)) shift += size;
  return shift;
}

// Cells runs generations; shapeOf(cells) is a generation's shape; `torus`
// gives the torus's size for shifts the short way round, if it is one.
template <typename Cells, typename ShapeOf>
std::optional<Identification> RunAndCompare(Cells& grid, int generations, const IdentifyProgress& progress,
                                            ShapeOf shapeOf, std::optional<std::pair<int, int>> torus) {
  std::unordered_map<ShapeHash, int, ShapeHashKey> seen;
  std::vector<Corner> corners;
  Identification result;
  for (int t = 0;; ++t) {
    if (grid.Population() == 0) {
      result.kind = Identification::Kind::DiesOut;
      result.generation = t;
      return result;
    }
    const Shape shape = shapeOf(grid);
    if (const auto earlier = seen.find(shape.hash); earlier != seen.end()) {
      const int k = earlier->second;
      result.generation = k;
      result.period = t - k;
      result.dx = shape.corner.x - corners[k].x;
      result.dy = shape.corner.y - corners[k].y;
      if (torus) {
        result.dx = ShortestShift(result.dx, torus->first);
        result.dy = ShortestShift(result.dy, torus->second);
      }
      if (result.dx != 0 || result.dy != 0) {
        result.kind = Identification::Kind::Moves;
      } else {
        result.kind = result.period == 1 ? Identification::Kind::Still : Identification::Kind::Oscillates;
      }
      return result;
    }
    seen.emplace(shape.hash, t);
    corners.push_back(shape.corner);
    if (t == generations) break;
    if (progress && t % kProgressEvery == 0 && !progress(t)) return std::nullopt;
    // A torus always advances; the plane gives up past its largest size.
    if constexpr (std::is_void_v<decltype(grid.Advance())>) {
      grid.Advance();
    } else if (!grid.Advance()) {
      result.outgrew = true;
      result.generation = t;
      return result;
    }
  }
  result.kind = Identification::Kind::NoRepeat;
  result.generation = generations;
  return result;
}

}  // namespace

std::optional<Identification> Identify(LiveGrid grid, int generations, const IdentifyProgress& progress) {
  return RunAndCompare(grid, generations, progress, [](const LiveGrid& g) { return ShapeOnTorus(g); },
                       std::pair{grid.Columns(), grid.Rows()});
}

std::optional<Identification> Identify(LivePlane plane, int generations, const IdentifyProgress& progress) {
  return RunAndCompare(plane, generations, progress, [](const LivePlane& p) { return ShapeOnPlane(p); }, std::nullopt);
}

std::optional<Identification> Identify(IdentifyCells cells, int generations, const IdentifyProgress& progress) {
  return std::visit([&](auto& held) { return Identify(std::move(held), generations, progress); }, cells);
}

IdentifyCells SelectedCells(const World& world, const GridRect& rect) {
  const Rule& rule = world.ConwayRules.rule;
  const std::int32_t alive = world.AliveValue();
  const auto forEachLive = [&](auto visit) {
    for (int dy = 0; dy < rect.height; ++dy) {
      const int y = (rect.y + dy) % world.Rows;
      for (int dx = 0; dx < rect.width; ++dx) {
        if (world.CurrentWorld[(rect.x + dx) % world.Columns][y] == alive) visit(dx, dy);
      }
    }
  };
  if (LivePlane::CanRunUnder(rule)) {
    LivePlane plane(rule);
    forEachLive([&plane](int x, int y) { plane.SetAlive(x, y); });
    return plane;
  }
  std::vector<std::string> rows(static_cast<std::size_t>(rect.height), std::string(rect.width, '.'));
  forEachLive([&rows](int x, int y) { rows[y][x] = 'O'; });
  const std::vector<std::string_view> views(rows.begin(), rows.end());
  return LiveGrid::CentredOnTorus(views, rule, world.Columns, world.Rows);
}

std::string SpeedText(const Identification& id) {
  const int cells = std::max(std::abs(id.dx), std::abs(id.dy));
  if (cells == 0 || id.period == 0) return "0";
  const int common = std::gcd(cells, id.period);
  const int numerator = cells / common;
  const int denominator = id.period / common;
  std::ostringstream text;
  if (numerator != 1) text << numerator;
  text << 'c';
  if (denominator != 1) text << '/' << denominator;
  return text.str();
}

std::string DirectionText(const Identification& id) {
  if (id.dx == 0 || id.dy == 0) return "orthogonal";
  if (std::abs(id.dx) == std::abs(id.dy)) return "diagonal";
  return "oblique";
}

std::string Describe(const Identification& id, int start) {
  std::ostringstream text;
  const auto at = [&text, start](int generation) {
    text << "generation " << start + generation;
    if (start != 0) {
      if (generation == 0) {
        text << " (now)";
      } else {
        text << " (" << generation << " from now)";
      }
    }
  };
  switch (id.kind) {
    case Identification::Kind::DiesOut:
      if (id.generation == 0) return "There are no live cells.";
      text << "Dies out at ";
      at(id.generation);
      break;
    case Identification::Kind::Still:
      if (id.generation == 0) return "Still: nothing changes (a still life).";
      text << "Becomes still at ";
      at(id.generation);
      break;
    case Identification::Kind::Oscillates:
      text << "Oscillates with period " << id.period << " from ";
      at(id.generation);
      break;
    case Identification::Kind::Moves:
      text << "Moves as a spaceship of period " << id.period << " by (" << id.dx << ", " << id.dy << ") from ";
      at(id.generation);
      text << ": speed " << SpeedText(id) << ", " << DirectionText(id);
      break;
    case Identification::Kind::NoRepeat:
      text << "No repeat within " << id.generation << " generations";
      if (id.outgrew) text << "; then it grew too large to follow further";
      break;
  }
  text << '.';
  return text.str();
}

}  // namespace life
