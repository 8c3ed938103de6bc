#include "engine/analysis/PatternReport.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/analysis/PatternAnalysis.h"
#include "engine/analysis/TorusObjects.h"

namespace life {

namespace {

// "a glider", "an eater 1", "a unix" (said "you-nix"); "moose antlers",
// a plural name, takes none.
std::string WithArticle(const std::string& name) {
  if (name.ends_with("antlers")) return name;
  const bool vowel = !name.empty() && std::string_view("aeiou").find(name[0]) != std::string_view::npos &&
                     !name.starts_with("uni");
  return (vowel ? "an " : "a ") + name;
}

std::string GenerationText(int generation, int start) {
  std::string text = "generation " + std::to_string(start + generation);
  if (start != 0) text += generation == 0 ? " (now)" : " (" + std::to_string(generation) + " from now)";
  return text;
}

}  // namespace

std::optional<PatternReport> IdentifyWithObjects(IdentifyCells cells, int generations,
                                                 const IdentifyProgress& progress) {
  std::optional<LivePlane> plane;
  AnalysisLimits limits{generations, 0, 0};
  LiveGrid* torus = std::get_if<LiveGrid>(&cells);
  if (const LiveGrid* grid = torus) {
    if (std::optional<TorusCut> cut = CutTorus(*grid)) plane = std::move(cut->plane);
    limits.width = grid->Columns();
    limits.height = grid->Rows();
  } else {
    plane = std::get<LivePlane>(cells);
  }
  // On a torus a gun's stream comes round and wrecks the gun: its growth
  // shows only before anything wraps.
  std::optional<Growth> growthBeforeWrap;
  if (plane && limits.width > 0) {
    Analysis analysis = AnalysePattern(*plane, limits, progress);
    if (analysis.cancelled) return std::nullopt;
    growthBeforeWrap = std::move(analysis.growth);
  }
  // The torus is run in place, so its cells where a cycle was found are at hand.
  const std::optional<Identification> id =
      torus ? IdentifyInPlace(*torus, generations, progress) : Identify(std::move(cells), generations, progress);
  if (!id) return std::nullopt;
  PatternReport report{*id, std::nullopt, std::move(growthBeforeWrap)};
  if (!plane || report.growth || id->outOfMemory) return report;
  using Kind = Identification::Kind;
  if (id->kind == Kind::Still || id->kind == Kind::Oscillates || id->kind == Kind::Moves) {
    // On a torus, the cycle found may be one the wrap made: then the
    // torus's own cells in the cycle are looked at instead.
    const auto outgrew = [&] {
      const LivePlane::Box box = plane->LiveBox();
      return (limits.width > 0 && box.right - box.left + 1 > limits.width) ||
             (limits.height > 0 && box.bottom - box.top + 1 > limits.height);
    };
    bool wrapped = false;
    for (int t = 0; t < id->generation && !wrapped; ++t) {
      wrapped = !plane->Advance() || (torus && t % 16 == 0 && outgrew());
    }
    wrapped = wrapped || outgrew();
    if (!wrapped) {
      report.census = CensusNow(*plane, id->period);
    } else if (torus) {
      report.census = CensusOfTorusCycle(*torus, id->period);
    }
    if (report.census) report.census->generation = id->generation;
  } else if (id->kind == Kind::NoRepeat) {
    Analysis analysis = AnalysePattern(std::move(*plane), limits, progress);
    if (analysis.cancelled) return std::nullopt;
    report.census = std::move(analysis.census);
    report.growth = std::move(analysis.growth);
  }
  return report;
}

std::string Describe(const PatternReport& report, int start) {
  const Identification& id = report.identification;
  if (report.growth) {
    return "Grows as " + report.growth->Text() + ", from " + GenerationText(report.growth->generation, start) + ".";
  }
  if (!report.census) return Describe(id, start);
  const Census& census = *report.census;
  if (id.kind == Identification::Kind::NoRepeat) {
    if (census.objects.empty()) return "Dies out at " + GenerationText(census.generation, start) + ".";
    return "Settles at " + GenerationText(census.generation, start) + " into " + std::to_string(census.population) +
           " cells: " + census.ObjectsText() + ".";
  }
  const bool one = census.objects.size() == 1 && census.objects.front().count == 1;
  return Describe(id, start) + (one ? " It is " + WithArticle(census.objects.front().object.name)
                                    : " It is made of " + census.ObjectsText()) +
         ".";
}

}  // namespace life
