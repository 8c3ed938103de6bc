#include "ui/startup/ProcessSetup.h"

#include <csignal>

namespace life {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace life
