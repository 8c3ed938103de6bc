#include "ui/startup/StartUp.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include "ui/window/MainWindow.h"

namespace life {

QString NoDisplayMessage() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!qEnvironmentVariableIsEmpty(variable)) return {};
  }
  return "lifeviewer: no graphical display found (DISPLAY is not set)\n";
}

QString ChooseScreen(TForm1& form, const StartOptions& options) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  QScreen* screen = QGuiApplication::primaryScreen();
  if (options.screen) {
    if (*options.screen >= screens.size()) {
      return QString("lifeviewer: there is no monitor %1; monitors are counted from 0 to %2\n")
          .arg(*options.screen)
          .arg(screens.size() - 1);
    }
    screen = screens[*options.screen];
  }
  if (screen != nullptr) {
    form.setScreen(screen);
    form.move(screen->geometry().topLeft());
  }
  return {};
}

void ApplyStartOptions(TForm1& form, const StartOptions& options) {
  ControlPanel& panel = form.Panel();
  // The file first: its cell values count on the tail it was saved with, and
  // a tail change then keeps its live cells.
  if (options.size) form.StartWithWorldSize(options.size->width(), options.size->height());
  // On the plane before the file, so the file's pattern opens there whole.
  if (options.plane) form.StartOnPlane();
  // --plane or --size says which universe the file opens on, else the file does.
  if (!options.file.isEmpty()) {
    form.OpenCurrentWorld(options.file, options.plane  ? FileCommands::OpenOn::Plane
                                        : options.size ? FileCommands::OpenOn::WrapAround
                                                       : FileCommands::OpenOn::WhatTheFileNames);
  }
  if (options.tail) form.MoveTailSlider(*options.tail);
  if (options.speed) panel.TrackBar1->setValue(*options.speed);
  if (options.rule) form.ChangeRule(*options.rule);
  if (options.nextWhenStill) {
    QAction* choice = form.findChild<QAction*>("NextSceneWhenStill1");
    if (!choice->isChecked()) choice->trigger();
  }
  if (options.tour) form.findChild<QAction*>("LibraryTour1")->trigger();
  if (options.autoRun || options.tour) form.findChild<QAction*>("AutoRun1")->trigger();
}

}  // namespace life
