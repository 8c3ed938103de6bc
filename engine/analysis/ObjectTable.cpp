#include "engine/analysis/ObjectTable.h"

#include <algorithm>
#include <vector>

namespace life {

namespace {

// Each drawn in one phase; every entry's period and motion is checked by running it.
constexpr KnownObject kObjects[] = {
    {"block", nullptr, ObjectKind::StillLife, 1, 0, 0, "OO$OO"},
    {"beehive", nullptr, ObjectKind::StillLife, 1, 0, 0, ".OO.$O..O$.OO."},
    {"loaf", "loaves", ObjectKind::StillLife, 1, 0, 0, ".OO.$O..O$.O.O$..O."},
    {"boat", nullptr, ObjectKind::StillLife, 1, 0, 0, "OO.$O.O$.O."},
    {"ship", nullptr, ObjectKind::StillLife, 1, 0, 0, "OO.$O.O$.OO"},
    {"tub", nullptr, ObjectKind::StillLife, 1, 0, 0, ".O.$O.O$.O."},
    {"pond", nullptr, ObjectKind::StillLife, 1, 0, 0, ".OO.$O..O$O..O$.OO."},
    {"long boat", nullptr, ObjectKind::StillLife, 1, 0, 0, "OO..$O.O.$.O.O$..O."},
    {"barge", nullptr, ObjectKind::StillLife, 1, 0, 0, ".O..$O.O.$.O.O$..O."},
    {"long barge", nullptr, ObjectKind::StillLife, 1, 0, 0, ".O...$O.O..$.O.O.$..O.O$...O."},
    {"very long barge", nullptr, ObjectKind::StillLife, 1, 0, 0, ".O....$O.O...$.O.O..$..O.O.$...O.O$....O."},
    {"long ship", nullptr, ObjectKind::StillLife, 1, 0, 0, "OO..$O.O.$.O.O$..OO"},
    {"very long boat", nullptr, ObjectKind::StillLife, 1, 0, 0, "OO...$O.O..$.O.O.$..O.O$...O."},
    {"very long ship", nullptr, ObjectKind::StillLife, 1, 0, 0, "OO...$O.O..$.O.O.$..O.O$...OO"},
    {"eater 1", "eaters 1", ObjectKind::StillLife, 1, 0, 0, "OO..$O.O.$..O.$..OO"},
    {"snake", nullptr, ObjectKind::StillLife, 1, 0, 0, "OO.O$O.OO"},
    {"aircraft carrier", nullptr, ObjectKind::StillLife, 1, 0, 0, "OO..$O..O$..OO"},
    {"mango", nullptr, ObjectKind::StillLife, 1, 0, 0, ".OO..$O..O.$.O..O$..OO."},
    {"hat", nullptr, ObjectKind::StillLife, 1, 0, 0, "..O..$.O.O.$.O.O.$OO.OO"},
    {"integral sign", nullptr, ObjectKind::StillLife, 1, 0, 0, "...OO$..O.O$..O..$O.O..$OO..."},
    {"shillelagh", nullptr, ObjectKind::StillLife, 1, 0, 0, "OO...$O..OO$.OO.O"},
    {"canoe", nullptr, ObjectKind::StillLife, 1, 0, 0, "...OO$....O$...O.$O.O..$OO..."},
    {"ship-tie", nullptr, ObjectKind::StillLife, 1, 0, 0, "OO....$O.O...$.OO...$...OO.$...O.O$....OO"},
    {"boat-tie", nullptr, ObjectKind::StillLife, 1, 0, 0, ".O....$O.O...$.OO...$...OO.$...O.O$....O."},
    {"tub with tail", "tubs with tail", ObjectKind::StillLife, 1, 0, 0, ".O...$O.O..$.O.O.$...O.$...OO"},
    {"beehive with tail", "beehives with tail", ObjectKind::StillLife, 1, 0, 0, ".OO...$O..O..$.OO.O.$....O.$....OO"},
    {"honeycomb", nullptr, ObjectKind::StillLife, 1, 0, 0, "..OO..$.O..O.$O.OO.O$.O..O.$..OO.."},
    {"table on table", "tables on table", ObjectKind::StillLife, 1, 0, 0, "O..O$OOOO$....$OOOO$O..O"},
    {"long shillelagh", nullptr, ObjectKind::StillLife, 1, 0, 0, "OO..OO$O.O..O$...OO."},
    {"cis-boat with tail", "cis-boats with tail", ObjectKind::StillLife, 1, 0, 0, ".O..$O.O.$OO.O$...O$...OO"},
    {"trans-boat with tail", "trans-boats with tail", ObjectKind::StillLife, 1, 0, 0, "OO..$O.O.$.O.O$...O$...OO"},
    {"paperclip", nullptr, ObjectKind::StillLife, 1, 0, 0, "..OO.$.O..O$.O.OO$OO.O.$O..O.$.OO.."},
    {"big S", "big S's", ObjectKind::StillLife, 1, 0, 0, "....OO.$...O..O$...O.OO$OO.O...$O..O...$.OO...."},
    {"moose antlers", "moose antlers", ObjectKind::StillLife, 1, 0, 0, "OO.....OO$O.......O$.OOO.OOO.$...O.O...$....O...."},
    {"block on table", "blocks on table", ObjectKind::StillLife, 1, 0, 0, "..OO$..OO$....$OOOO$O..O"},
    {"dead spark coil", nullptr, ObjectKind::StillLife, 1, 0, 0, "OO...OO$O.O.O.O$..O.O..$O.O.O.O$OO...OO"},
    {"half-bakery", "half-bakeries", ObjectKind::StillLife, 1, 0, 0, "....OO.$...O..O$...O.O.$.OO.O..$O..O...$O.O....$.O....."},
    {"blinker", nullptr, ObjectKind::Oscillator, 2, 0, 0, "OOO"},
    {"toad", nullptr, ObjectKind::Oscillator, 2, 0, 0, ".OOO$OOO."},
    {"beacon", nullptr, ObjectKind::Oscillator, 2, 0, 0, "OO..$OO..$..OO$..OO"},
    {"clock", nullptr, ObjectKind::Oscillator, 2, 0, 0, "..O.$O.O.$.O.O$.O.."},
    {"pulsar", nullptr, ObjectKind::Oscillator, 3, 0, 0, "..OOO...OOO..$.............$O....O.O....O$O....O.O....O$O....O.O....O$..OOO...OOO..$.............$..OOO...OOO..$O....O.O....O$O....O.O....O$O....O.O....O$.............$..OOO...OOO.."},
    {"pentadecathlon", nullptr, ObjectKind::Oscillator, 15, 0, 0, "..O....O..$OO.OOOO.OO$..O....O.."},
    {"figure eight", nullptr, ObjectKind::Oscillator, 8, 0, 0, "OOO...$OOO...$OOO...$...OOO$...OOO$...OOO"},
    {"octagon 2", "octagons 2", ObjectKind::Oscillator, 5, 0, 0, "...OO...$..O..O..$.O....O.$O......O$O......O$.O....O.$..O..O..$...OO..."},
    {"tumbler", nullptr, ObjectKind::Oscillator, 14, 0, 0, ".O.....O.$O.O...O.O$O..O.O..O$..O...O..$..OO.OO.."},
    {"Kok's galaxy", "Kok's galaxies", ObjectKind::Oscillator, 8, 0, 0, "OOOOOO.OO$OOOOOO.OO$.......OO$OO.....OO$OO.....OO$OO.....OO$OO.......$OO.OOOOOO$OO.OOOOOO"},
    {"bipole", nullptr, ObjectKind::Oscillator, 2, 0, 0, "OO...$O.O..$.....$..O.O$...OO"},
    {"spark coil", nullptr, ObjectKind::Oscillator, 2, 0, 0, "OO....OO$O.O..O.O$..O..O..$O.O..O.O$OO....OO"},
    {"caterer", nullptr, ObjectKind::Oscillator, 3, 0, 0, "..O.....$O...OOOO$O...O...$O.......$...O....$.OO....."},
    {"cross", "crosses", ObjectKind::Oscillator, 3, 0, 0, "..OOOO..$..O..O..$OOO..OOO$O......O$O......O$OOO..OOO$..O..O..$..OOOO.."},
    {"mold", nullptr, ObjectKind::Oscillator, 4, 0, 0, "...OO.$..O..O$O..O.O$....O.$O.OO..$.O...."},
    {"jam", nullptr, ObjectKind::Oscillator, 3, 0, 0, "...OO.$..O..O$O..O.O$O...O.$O.....$...O..$.OO..."},
    {"queen bee shuttle", nullptr, ObjectKind::Oscillator, 30, 0, 0, ".........O............$.......O.O............$......O.O.............$OO...O..O...........OO$OO....O.O...........OO$.......O.O............$.........O............"},
    {"unix", "unixes", ObjectKind::Oscillator, 6, 0, 0, ".OO.....$.OO.....$........$.O......$O.O.....$O..O..OO$....O.OO$..OO...."},
    {"test tube baby", "test tube babies", ObjectKind::Oscillator, 2, 0, 0, "OO....OO$O.O..O.O$..O..O..$..O..O..$...OO..."},
    {"fumarole", nullptr, ObjectKind::Oscillator, 5, 0, 0, "...OO...$.O....O.$.O....O.$.O....O.$..O..O..$O.O..O.O$OO....OO"},
    {"pinwheel", nullptr, ObjectKind::Oscillator, 4, 0, 0, "......OO....$......OO....$............$....OOOO....$OO.O....O...$OO.O..O.O...$...O...OO.OO$...O.O..O.OO$....OOOO....$............$....OO......$....OO......"},
    {"glider", nullptr, ObjectKind::Spaceship, 4, 1, 1, ".O.$..O$OOO"},
    {"lightweight spaceship", nullptr, ObjectKind::Spaceship, 4, -2, 0, ".O..O$O....$O...O$OOOO."},
    {"middleweight spaceship", nullptr, ObjectKind::Spaceship, 4, -2, 0, "...O..$.O...O$O.....$O....O$OOOOO."},
    {"heavyweight spaceship", nullptr, ObjectKind::Spaceship, 4, -2, 0, "...OO..$.O....O$O......$O.....O$OOOOOO."},
    {"copperhead", nullptr, ObjectKind::Spaceship, 10, 0, -1, ".OO..OO.$...OO...$...OO...$O.O..O.O$O......O$........$O......O$.OO..OO.$..OOOO..$........$...OO...$...OO..."},
    {"loafer", nullptr, ObjectKind::Spaceship, 7, -1, 0, ".OO..O.OO$O..O..OO.$.O.O.....$..O......$........O$......OOO$.....O...$......O..$.......OO"},
    {"weekender", nullptr, ObjectKind::Spaceship, 7, 0, -2, ".O............O.$.O............O.$O.O..........O.O$.O............O.$.O............O.$..O...OOOO...O..$......OOOO......$..OOOO....OOOO..$................$....O......O....$.....OO..OO....."},
    {"Canada goose", "Canada geese", ObjectKind::Spaceship, 4, -1, -1, "OOO..........$O.........OO.$.O......OOO.O$...OO..OO....$....O........$........O....$....OO...O...$...O.O.OO....$...O.O..O.OO.$..O....OO....$..OO.........$..OO........."},
};

// Every phase's key of every entry, to its entry.
class ObjectIndex {
 public:
  ObjectIndex() {
    for (const KnownObject& object : kObjects) {
      std::vector<CellList> phases{CellsFromRows(object.rows)};
      for (int k = 0; k < object.period; ++k) phases.push_back(NextGeneration(phases.back(), kConwayRule));
      byKey_.emplace(ObjectKey(phases, object.period), &object);
    }
  }
  const KnownObject* Find(const std::string& key) const {
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<std::string, const KnownObject*> byKey_;
};

const ObjectIndex& Index() {
  static const ObjectIndex index;
  return index;
}

std::string Plural(const std::string& noun) { return noun + "s"; }

// Whether the entry runs under `rule` as under Conway's, generation for
// generation over its period: then an object of its shape is the same
// object there, turned any way, as such a rule treats every turn alike.
bool RunsAsUnderConway(const KnownObject& object, const Rule& rule) {
  if (rule == kConwayRule) return true;
  if (!rule.IsOuterTotalistic() || rule.Births(0)) return false;
  CellList conway = CellsFromRows(object.rows);
  CellList other = conway;
  for (int k = 0; k < object.period; ++k) {
    conway = NextGeneration(conway, kConwayRule);
    other = NextGeneration(other, rule);
    if (other != conway) return false;
  }
  return true;
}

// Whether `later` is `first` moved, and by how much.
std::optional<Repeat> MovedCopy(const CellList& first, const CellList& later) {
  if (first.empty() || later.size() != first.size()) return std::nullopt;
  const int dx = BoxOf(later).left - BoxOf(first).left;
  const int dy = later.front().y - first.front().y;
  if (Shifted(first, dx, dy) != later) return std::nullopt;
  return Repeat{0, dx, dy};
}

}  // namespace

std::span<const KnownObject> KnownObjects() { return kObjects; }

std::optional<Repeat> RepeatOf(std::span<const CellList> phases) {
  for (std::size_t k = 1; k < phases.size(); ++k) {
    if (std::optional<Repeat> repeat = MovedCopy(phases.front(), phases[k])) {
      repeat->period = static_cast<int>(k);
      return repeat;
    }
  }
  return std::nullopt;
}

std::string ObjectKey(std::span<const CellList> phases, int period) {
  std::string smallest;
  for (int k = 0; k < period; ++k) {
    std::string key = TurnFreeKey(phases[k]);
    if (k == 0 || key < smallest) smallest = std::move(key);
  }
  return smallest;
}

std::string ObjectIdentity::Counted(int count) const {
  return std::to_string(count) + " " + (count == 1 ? name : plural);
}

ObjectIdentity IdentifyObject(std::span<const CellList> phases, const Repeat& repeat, const Rule& rule) {
  ObjectIdentity identity;
  identity.period = repeat.period;
  identity.dx = repeat.dx;
  identity.dy = repeat.dy;
  identity.kind = repeat.dx != 0 || repeat.dy != 0 ? ObjectKind::Spaceship
                  : repeat.period == 1             ? ObjectKind::StillLife
                                                   : ObjectKind::Oscillator;
  identity.cells = static_cast<int>(phases.front().size());
  for (int k = 1; k < repeat.period; ++k) identity.cells = std::min(identity.cells, static_cast<int>(phases[k].size()));
  const KnownObject* known = Index().Find(ObjectKey(phases, repeat.period));
  if (known != nullptr && RunsAsUnderConway(*known, rule)) {
    identity.name = known->name;
    identity.plural = known->plural != nullptr ? known->plural : Plural(known->name);
    identity.known = true;
    return identity;
  }
  const std::string cells = " of " + std::to_string(identity.cells) + " cells";
  const std::string period = " and period " + std::to_string(repeat.period);
  switch (identity.kind) {
    case ObjectKind::StillLife:
      identity.name = "still life" + cells;
      identity.plural = "still lifes" + cells;
      break;
    case ObjectKind::Oscillator:
      identity.name = "oscillator" + cells + period;
      identity.plural = "oscillators" + cells + period;
      break;
    case ObjectKind::Spaceship:
      identity.name = "spaceship" + cells + period;
      identity.plural = "spaceships" + cells + period;
      break;
  }
  return identity;
}

std::optional<ObjectIdentity> RecogniseObject(const CellList& cells, const Rule& rule, int mostPeriod) {
  std::vector<CellList> phases{cells};
  for (int k = 1; k <= mostPeriod; ++k) {
    phases.push_back(NextGeneration(phases.back(), rule));
    if (std::optional<Repeat> repeat = MovedCopy(phases.front(), phases.back())) {
      repeat->period = k;
      return IdentifyObject(phases, *repeat, rule);
    }
  }
  return std::nullopt;
}

}  // namespace life
