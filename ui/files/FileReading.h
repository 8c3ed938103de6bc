#pragma once
// One careful way to read a file the user named. Only regular files are read:
// a named pipe, a device, a folder or a socket is refused by name before
// anything is read from it, opening never waits, and at most maxBytes are
// held in memory however large the file is.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace life {

// Files are read in blocks of this size.
inline constexpr qint64 kReadBlockBytes = 64 * 1024;

struct FileRead {
  QByteArray bytes;
  // Empty when the read succeeded; otherwise a sentence for the user that
  // names the file and the reason (the system's own wording where it has one).
  QString problem;
  // The errno of the call that failed, 0 when none did.
  int systemError = 0;
  // The file holds more than maxBytes; `bytes` holds its first maxBytes.
  bool cutShort = false;
  // The most memory the read held for the file's contents at any moment,
  // its one block of scratch space included.
  qint64 peakBuffered = 0;
};

// Called after each block is read with the number of bytes read so far; lets a
// test change the file in the middle of a read.
using ReadProgress = std::function<void(qint64 bytesSoFar)>;

// Reads up to maxBytes of the regular file at `path`. A file that changes
// size, or is deleted or replaced, while it is being read is refused too, so
// a caller never works from a torn copy.
FileRead ReadRegularFile(const QString& path, qint64 maxBytes, const ReadProgress& progress = {});

// What a file of the given st_mode that is not a regular file is, as the
// reason a message gives ("it is a named pipe (FIFO), not a regular file").
QString DescribeSpecialFile(unsigned int mode);

}  // namespace life
