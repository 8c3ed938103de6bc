// The real window running flat out: shows it (which starts a random world
// with tail 50), presses Run with the speed at 0, presses Stop after a fixed
// time and reports generations and screen refreshes (paints of the world
// panel) per second, and how long after start the first frame was painted.
//
// Usage: viewer_bench [seconds]   (default 5; runs on whatever platform Qt is given)

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ui/MainWindow.h"

namespace {

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(const QElapsedTimer& sinceStart) : sinceStart_(sinceStart) {}
  int Paints() const { return paints_; }
  qint64 FirstPaintMs() const { return firstPaintMs_; }
  void Reset() { paints_ = 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      if (firstPaintMs_ < 0) firstPaintMs_ = sinceStart_.elapsed();
      ++paints_;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& sinceStart_;
  int paints_ = 0;
  qint64 firstPaintMs_ = -1;
};

// The process's peak resident memory in kB, from the kernel's own accounting.
long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// Lets the window system map and expose the window before timing starts.
void WaitUntilExposed(QWidget& window) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 5000 && !(window.windowHandle() != nullptr && window.windowHandle()->isExposed())) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  if (!(seconds > 0)) {
    std::fprintf(stderr, "usage: viewer_bench [seconds > 0]\n");
    return 2;
  }

  life::TForm1 form;
  PaintCounter counter(sinceStart);
  QWidget* paintBox = form.findChild<QWidget*>("PaintBox1");
  if (paintBox == nullptr) {
    std::fprintf(stderr, "viewer_bench: no PaintBox1 in the window\n");
    return 1;
  }
  paintBox->installEventFilter(&counter);
  form.show();
  WaitUntilExposed(form);
  counter.Reset();

  const life::World& world = form.GetWorld();
  const int firstIteration = world.Iterations;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &form, [&form] { form.Panel().ButtonStop->click(); });
  QElapsedTimer clock;
  clock.start();
  form.Panel().ButtonRun->click();  // the run loop returns after Stop
  const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  const int generations = world.Iterations - firstIteration;
  const int paints = counter.Paints();
  const int columns = world.Columns;
  const int rows = world.Rows;
  form.close();

  std::printf("viewer_bench: platform %s, grid %d x %d, cell %d px, tail %d, %.2f s\n",
              qPrintable(QGuiApplication::platformName()), columns, rows, form.CellSize(), world.TailLength,
              elapsed);
  std::printf("generations_per_second %.0f\n", generations / elapsed);
  std::printf("refreshes_per_second %.1f\n", paints / elapsed);
  std::printf("first_frame_ms %lld\n", static_cast<long long>(counter.FirstPaintMs()));
  std::printf("peak_resident_kb %ld\n", PeakResidentKb());
  return 0;
}
