// Opening files that are not world files, against opening the largest world
// file the program writes: how long each takes to give its answer, and how
// much the reader holds. Opening must neither wait on a pipe or device nor
// grow with the file's size. Run through bench/run-benchmarks.sh.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/World.h"
#include "ui/files/FileReading.h"
#include "ui/window/MonitorSizing.h"
#include "ui/files/WorldFileIo.h"

namespace {

struct Files {
  QTemporaryDir dir;
  QString world = dir.filePath("world.txt");
  QString pipe = dir.filePath("pipe");
  QString sparse = dir.filePath("sparse");
  QString zero = QStringLiteral("/dev/zero");

  Files() {
    auto layer = std::make_unique<life::Layer>(life::kStartColumnsCap, life::kStartRowsCap);
    layer->Fill(-2147483647);  // the longest values
    life::SaveWorldFile(*layer, layer->Columns(), layer->Rows(), world);
    ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
    QFile file(sparse);
    if (file.open(QIODevice::WriteOnly)) file.resize(qint64{6} << 30);  // 6 GB, no blocks on disk
  }
};

Files& TheFiles() {
  static Files files;
  return files;
}

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void Open(benchmark::State& state, const QString& path) {
  auto layer = std::make_unique<life::Layer>(life::kStartColumnsCap, life::kStartRowsCap);
  const long peakBefore = PeakResidentKb();
  for (auto _ : state) {
    benchmark::DoNotOptimize(life::OpenWorldFile(*layer, layer->Columns(), layer->Rows(), path));
  }
  const life::FileRead read = life::ReadRegularFile(path, life::kWorldFileReadLimit);
  state.counters["buffered_kb"] = static_cast<double>(read.peakBuffered) / 1024;
  state.counters["file_kb"] = static_cast<double>(QFile(path).size()) / 1024;
  state.counters["peak_rss_growth_kb"] = static_cast<double>(PeakResidentKb() - peakBefore);
}

// The 6 GB file runs first, so the growth of the process's peak memory it
// reports is its own.
void BM_OpenSparse6GB(benchmark::State& state) { Open(state, TheFiles().sparse); }
void BM_OpenLargestWorld(benchmark::State& state) { Open(state, TheFiles().world); }
void BM_OpenDevZero(benchmark::State& state) { Open(state, TheFiles().zero); }
void BM_OpenPipe(benchmark::State& state) { Open(state, TheFiles().pipe); }

BENCHMARK(BM_OpenSparse6GB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenLargestWorld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenDevZero)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenPipe)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
