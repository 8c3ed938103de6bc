// Life Viewer: a full-screen viewer for Life-like cellular automata.
#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <cstdio>
#include <exception>

#include "ui/startup/CommandLine.h"
#include "ui/startup/HeadlessTasks.h"
#include "ui/window/MainWindow.h"
#include "ui/startup/ProcessSetup.h"
#include "ui/startup/StartUp.h"

namespace {

int Print(const QString& text, int status) {
  std::fputs(text.toLocal8Bit().constData(), status == 0 ? stdout : stderr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  life::IgnoreFileSizeSignal();
  const QStringList arguments = life::CommandLineArguments(argc, argv);
  // Read before Qt starts, so --help and --version need no display.
  const life::CommandLine command = life::ParseCommandLine(arguments);
  if (command.exitStatus) return Print(command.message, *command.exitStatus);
  if (const auto task = life::RunHeadlessTask(command.options)) return Print(task->output, task->status);
  if (const QString missing = life::NoDisplayMessage(); !missing.isEmpty()) return Print(missing, 1);

  // Qt sees only the program name: every argument was read above.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  try {
    auto form = std::make_unique<life::TForm1>();
    if (const QString error = life::ChooseScreen(*form, command.options); !error.isEmpty()) return Print(error, 2);
    form->show();
    life::ApplyStartOptions(*form, command.options);
    QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, "Life Viewer", QString::fromLocal8Bit(error.what()));
    return 1;
  } catch (...) {
    QMessageBox::critical(nullptr, "Life Viewer", QString());
    return 1;
  }
  return 0;
}
