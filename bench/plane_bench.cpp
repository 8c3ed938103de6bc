// The unbounded plane against the wrap-around pass on the same dense soup:
// a 1024 x 1024 50 % soup's first 100 generations, per cell and generation,
// with no tail, the default one and the longest. The torus runs on one thread, as
// the plane does. The gun's headless run is timed against bgolly by
// bench/plane-figures.sh.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "engine/wraparound/Generation.h"
#include "engine/rules/NeighbourhoodTable.h"
#include "engine/wraparound/World.h"
#include "engine/plane/TailedPlane.h"

namespace {

constexpr int kSide = 1024;
constexpr int kGenerations = 100;

// The same soup for both: each cell alive with probability one half.
std::vector<bool> Soup() {
  std::mt19937 random(1024);
  std::vector<bool> cells(static_cast<std::size_t>(kSide) * kSide);
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = (random() & 1u) != 0;
  return cells;
}

void Report(benchmark::State& state) {
  state.counters["ns_per_cell_generation"] = benchmark::Counter(
      static_cast<double>(kSide) * kSide * kGenerations, benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}

void BM_PlaneSoup(benchmark::State& state) {
  const int tail = static_cast<int>(state.range(0));
  const std::vector<bool> soup = Soup();
  life::TailedPlane start(life::NeighbourhoodTable::Of(life::kConwayRule), tail);
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      if (soup[static_cast<std::size_t>(x) * kSide + y]) start.SetCell(x, y, start.AliveValue());
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto plane = std::make_unique<life::TailedPlane>(start);
    state.ResumeTiming();
    for (int generation = 0; generation < kGenerations; ++generation) plane->Step();
    benchmark::DoNotOptimize(plane->Population());
  }
  Report(state);
}
BENCHMARK(BM_PlaneSoup)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TorusSoup(benchmark::State& state) {
  const int tail = static_cast<int>(state.range(0));
  const std::vector<bool> soup = Soup();
  auto start = std::make_unique<life::World>();
  start->SetGridSize(kSide, kSide);
  start->TailLength = start->PreviousTailLength = tail;
  start->PassThreads = 1;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      const std::int32_t value = soup[static_cast<std::size_t>(x) * kSide + y] ? start->AliveValue() : 0;
      start->CurrentWorld[x][y] = start->NextWorld[x][y] = value;
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<life::World>(*start);
    world->PassThreads = 1;
    state.ResumeTiming();
    for (int generation = 0; generation < kGenerations; ++generation) life::AdvanceGeneration(*world);
    benchmark::DoNotOptimize(world->Population);
  }
  Report(state);
}
BENCHMARK(BM_TorusSoup)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
