#pragma once
// Process-wide settings the viewer makes before anything else.

namespace life {

// A write past the user's file-size limit (ulimit -f) then fails with "File
// too large", which the save reports, instead of the signal ending the program.
void IgnoreFileSizeSignal();

}  // namespace life
