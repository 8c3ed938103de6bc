// The real window hyper-running the Gosper gun with Fit Pattern pressed
// every 200 ms, so each refresh draws the whole stream from the tree:
// screen refreshes (paints of the plane's panel) and generations per
// second, beside the same window running the gun a generation at a time
// on the plane with the tail, measured in the same run. With steps of 2^36
// the stream passes 10^12 live cells within the run. Target: at least 30
// refreshes a second at hyper speed. Run through bench/run-benchmarks.sh
// (offscreen, one 1920 x 1080 screen).
//
// Go to Generation 10^9 of the gun through the real dialog, from the plane
// with the tail as the gun opens there: seconds until the window shows that
// generation, against the hashed plane's own jump of 10^9 on a fresh tree
// in the same run. Target: under a second. And the jump to 5,990,000, the
// gun then just under the 1,000,000 live cells the tail comes back for.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/view/PlanePanel.h"
#include "engine/hashlife/HashedPlane.h"
#include "engine/rules/NeighbourhoodTable.h"
#include "ui/commands/HyperSpeed.h"
#include "ui/dialogs/GoToGeneration.h"
#include "ui/window/MainWindow.h"

namespace {

constexpr int kRunMilliseconds = 3000;
constexpr int kFitEveryMilliseconds = 200;

const std::vector<std::string_view> kGosperGun = {
    "........................O...........", "......................O.O...........",
    "............OO......OO............OO", "...........O...O....OO............OO",
    "OO........O.....O...OO..............", "OO........O...O.OO....O.O...........",
    "..........O.....O.......O...........", "...........O...O....................",
    "............OO......................"};

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

struct Figures {
  double refreshesPerSecond = 0;
  double generationsPerSecond = 0;
  std::uint64_t population = 0;
};

// Runs the gun for kRunMilliseconds on the plane, at hyper speed with steps
// of 2^exponent, or a generation at a time with the tail (exponent < 0).
Figures RunGun(int exponent) {
  life::TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return {};
  form.findChild<QAction*>("SwitchUniverse1")->trigger();
  form.GetSimulation().Reset(life::ResetKind::Dead);
  form.GetSimulation().PlacePattern(0, 0, kGosperGun);
  if (exponent >= 0) {
    form.Hyper().MoveOntoHashedPlane();
    while (form.Hyper().Exponent() < exponent) form.Hyper().BiggerSteps();
    while (form.Hyper().Exponent() > exponent) form.Hyper().SmallerSteps();
  }
  QAction* fit = form.findChild<QAction*>("FitWorld1");
  fit->trigger();
  auto* panel = form.findChild<life::PlanePanel*>("PlanePanel1");
  PaintCounter counter;
  panel->installEventFilter(&counter);
  QTimer fitting;
  QObject::connect(&fitting, &QTimer::timeout, fit, &QAction::trigger);
  fitting.start(kFitEveryMilliseconds);
  QTimer::singleShot(kRunMilliseconds, &form, [&form] { form.GetSimulation().Stop(); });
  const std::uint64_t start = form.GetUniverse().Generation();
  QElapsedTimer clock;
  clock.start();
  form.GetSimulation().Run();
  const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
  fitting.stop();
  panel->removeEventFilter(&counter);
  return {counter.paints / seconds, static_cast<double>(form.GetUniverse().Generation() - start) / seconds,
          form.GetUniverse().Population()};
}

double& TailedRefreshes() {
  static double refreshes = 0;
  return refreshes;
}

void BM_GunOnTheTailedPlane(benchmark::State& state) {
  Figures figures;
  for (auto _ : state) figures = RunGun(-1);
  TailedRefreshes() = figures.refreshesPerSecond;
  state.counters["refreshes_per_s"] = figures.refreshesPerSecond;
  state.counters["generations_per_s"] = figures.generationsPerSecond;
}

void BM_GunAtHyperSpeed(benchmark::State& state) {
  Figures figures;
  for (auto _ : state) figures = RunGun(static_cast<int>(state.range(0)));
  state.counters["refreshes_per_s"] = figures.refreshesPerSecond;
  state.counters["generations_per_s"] = figures.generationsPerSecond;
  state.counters["live_cells_at_end"] = static_cast<double>(figures.population);
  state.counters["refreshes_vs_30"] = figures.refreshesPerSecond / 30.0;
  if (TailedRefreshes() > 0) state.counters["refreshes_vs_tailed"] = figures.refreshesPerSecond / TailedRefreshes();
}

constexpr std::uint64_t kJumpTarget = 1'000'000'000;

double& EngineJumpSeconds() {
  static double seconds = 0;
  return seconds;
}

void BM_GunJumpOnTheHashedPlaneAlone(benchmark::State& state) {
  const std::vector<std::string> rows(kGosperGun.begin(), kGosperGun.end());
  double seconds = 0;
  for (auto _ : state) {
    life::hashlife::HashedPlane plane(life::NeighbourhoodTable::Of(life::kConwayRule));
    plane.LoadRows(rows, 0, 0);
    QElapsedTimer clock;
    clock.start();
    plane.Step(kJumpTarget);
    seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    benchmark::DoNotOptimize(plane.Population());
  }
  EngineJumpSeconds() = seconds;
  state.counters["seconds"] = seconds;
}

// Go to Generation `target` of the gun through the real dialog, from the
// plane with the tail: seconds from the Return until the counter shows it,
// or a negative figure when it never does.
double GoToGenerationOfTheGun(std::uint64_t target) {
  life::TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return -1;
  form.findChild<QAction*>("SwitchUniverse1")->trigger();
  form.GetSimulation().Reset(life::ResetKind::Dead);
  form.GetSimulation().PlacePattern(0, 0, kGosperGun);
  form.findChild<QAction*>("GoToGeneration1")->trigger();
  auto* dialog = form.findChild<life::GoToDialog*>("GoToDialog");
  if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) return -1;
  dialog->EditGeneration->setText(QString::number(target));
  const QString shown = life::GroupedDigits(target);
  QElapsedTimer clock;
  clock.start();
  QTest::keyClick(dialog->EditGeneration, Qt::Key_Return);
  const bool arrived = QTest::qWaitFor(
      [&] { return form.Panel().EditIterations->text() == shown || form.Panel().EditIterations->text() == QString::number(target); },
      60000);
  return arrived ? static_cast<double>(clock.nsecsElapsed()) / 1e9 : -1;
}

double& FarJumpSeconds() {
  static double seconds = 0;
  return seconds;
}

void BM_GoToGenerationOfTheGun(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) seconds = GoToGenerationOfTheGun(kJumpTarget);
  if (seconds < 0) return state.SkipWithError("the window never showed generation 10^9");
  FarJumpSeconds() = seconds;
  state.counters["seconds"] = seconds;
  state.counters["seconds_vs_1"] = seconds;
  if (EngineJumpSeconds() > 0) state.counters["vs_hashed_plane_alone"] = seconds / EngineJumpSeconds();
}

// The largest pattern the tail comes back for: the gun at 5,990,000 holds
// 998,384 live cells, stepped its last 50 generations on the plane with the
// tail. Against the jump to 10^9, which stays on the hashed plane.
void BM_GoToGenerationWithTheTailAtItsBound(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) seconds = GoToGenerationOfTheGun(5'990'000);
  if (seconds < 0) return state.SkipWithError("the window never showed generation 5,990,000");
  state.counters["seconds"] = seconds;
  if (FarJumpSeconds() > 0) state.counters["vs_jump_without_tail"] = seconds / FarJumpSeconds();
}

BENCHMARK(BM_GunJumpOnTheHashedPlaneAlone)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoToGenerationOfTheGun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoToGenerationWithTheTailAtItsBound)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GunOnTheTailedPlane)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GunAtHyperSpeed)->Arg(10)->Arg(36)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
