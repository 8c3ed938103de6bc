#pragma once
// Replacing a file's contents so that a failure part way never costs the old
// file: the new contents go to a temporary file beside it, which takes the
// old one's name only once all of it is safely on disk.

#include <QByteArray>
#include <QString>

namespace life {

struct FileWrite {
  // Empty on success; otherwise the system's own reason, from the call that failed.
  QString reason;
  int systemError = 0;
};

// Lets a test make one step fail with the given errno, as a full disk or a
// failing rename would; 0 leaves the step alone.
struct WriteFaults {
  int atWrite = 0;
  int atCommit = 0;
};

FileWrite ReplaceFile(const QString& path, const QByteArray& bytes, const WriteFaults& faults = {});

}  // namespace life
