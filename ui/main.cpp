// Life Viewer: a full-screen viewer for Conway's Life and HighLife.
#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <exception>

#include "ui/MainWindow.h"
#include "ui/ProcessSetup.h"

int main(int argc, char** argv) {
  life::IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  try {
    auto form = std::make_unique<life::TForm1>();
    form->show();
    QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, "Life Viewer", QString::fromLocal8Bit(error.what()));
  } catch (...) {
    QMessageBox::critical(nullptr, "Life Viewer", QString());
  }
  return 0;
}
