#pragma once
// What the command line asks to be done without a window: the answer is
// printed (or written to a file) and the program ends. Needs no display and
// no application object.

#include <QString>
#include <optional>

#include "ui/startup/CommandLine.h"

namespace life {

inline constexpr int kDefaultGifGenerations = 100;
// The world a GIF is recorded on, without --size: a 1920 x 1080 monitor's grid.
inline constexpr int kGifColumns = 192;
inline constexpr int kGifRows = 108;

struct TaskOutcome {
  int status = 0;
  QString output;  // for standard output when status is 0, else for standard error
};

// Nothing when the options ask for the window.
std::optional<TaskOutcome> RunHeadlessTask(const StartOptions& options);

}  // namespace life
