#pragma once
// The steps of starting the viewer that depend on the command line and the
// environment, kept out of main so each can be tested.

#include <QString>

#include "ui/startup/CommandLine.h"

namespace life {

class TForm1;

// Empty when a display is named (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM);
// otherwise the one line to print instead of letting Qt abort.
QString NoDisplayMessage();

// Before the window is shown: which monitor it fills (the primary unless
// asked). Returns an error line when that monitor does not exist.
QString ChooseScreen(TForm1& form, const StartOptions& options);

// After the start-up world is built: sliders, the file to open, Auto Run.
void ApplyStartOptions(TForm1& form, const StartOptions& options);

}  // namespace life
