// Painting the population graph with a full record (the last 4,096
// generations of a churning soup): the time per paint, and that time at the
// display's pace (60 paints a second) as a share of a second of running;
// processor time of the painting thread, not the clock's. With cold=1, 16 MB
// are written between paints, as the run loop's work would, so the graph's
// memory is mostly out of the caches when it paints.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <ctime>
#include <vector>
#include <algorithm>

#include "control/PopulationRecord.h"
#include "ui/view/PopulationGraph.h"

namespace {

constexpr double kPaintsPerSecond = 60;

// Processor time of this thread: other work on the machine stays out of it.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Populations that wander and births and deaths that swing, so every column differs.
void FillRecord(life::PopulationRecord& record, int first) {
  for (int g = first; g < first + record.Capacity(); ++g) {
    const int population = 3000 + static_cast<int>(1500 * std::sin(g * 0.003)) + (g * 7919) % 200;
    const int births = 100 + (g * 104729) % 300;
    record.Add({g, population, births, births + (g % 41) - 20});
  }
}

void BM_PaintPopulationGraph(benchmark::State& state) {
  life::PopulationRecord record;
  FillRecord(record, 1);
  QWidget window;
  window.resize(1200, 800);
  life::PopulationGraph graph(record, &window);
  QImage target(graph.size(), QImage::Format_ARGB32_Premultiplied);
  int next = record.Newest().generation + 1;
  double painting = 0;
  const bool cold = state.range(0) != 0;
  std::vector<char> other(cold ? 16 << 20 : 0);
  for (auto _ : state) {
    // A present's worth of new generations between paints.
    for (int i = 0; i < 3000; ++i, ++next) record.Add({next, 3000 + next % 977, next % 300, next % 290});
    // and the run's own work, which leaves little of the graph's memory in the caches.
    if (cold) {
      std::fill(other.begin(), other.end(), static_cast<char>(next));
      benchmark::DoNotOptimize(other.data());
    }
    const double start = ThreadSeconds();
    graph.render(&target);
    painting += ThreadSeconds() - start;
    benchmark::DoNotOptimize(target.constBits());
  }
  const double perPaint = painting / static_cast<double>(state.iterations());
  state.counters["paint_us"] = perPaint * 1e6;
  state.counters["share_at_60_per_second"] = perPaint * kPaintsPerSecond;
}
BENCHMARK(BM_PaintPopulationGraph)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
