// The yardstick for the viewer's start-up: the least a Qt Widgets program
// does to cover the screen with a black window. Reports how long after exec
// its first frame was painted and its peak resident memory, then exits.
//
// Usage: minimal_window [exec time in ns since the epoch]

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "bench/ExecClock.h"

namespace {

class BlackWindow : public QWidget {
 public:
  explicit BlackWindow(const bench::ExecClock& clock) : clock_(clock) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  }
  double FirstPaintMs() const { return firstPaintMs_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (firstPaintMs_ < 0) {
      firstPaintMs_ = clock_.MillisecondsSinceExec();
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    QPainter(this).fillRect(rect(), Qt::black);
  }

 private:
  const bench::ExecClock& clock_;
  double firstPaintMs_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  const bench::ExecClock clock(argc > 1 ? argv[1] : nullptr);
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  BlackWindow window(clock);
  window.setGeometry(QGuiApplication::primaryScreen()->geometry());
  window.show();
  QTimer::singleShot(5000, qApp, &QApplication::quit);
  QApplication::exec();
  std::printf("minimal_window: platform %s\n", qPrintable(QGuiApplication::platformName()));
  std::printf("first_frame_ms %.1f\n", window.FirstPaintMs());
  std::printf("peak_resident_kb %ld\n", bench::PeakResidentKb());
  return 0;
}
