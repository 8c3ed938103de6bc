#include "ui/files/FileReading.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/files/FileNames.h"

namespace life {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("FileReading", text); }

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

class Reader {
 public:
  Reader(const QString& path, qint64 maxBytes, const ReadProgress& progress)
      : path_(path), name_(FileSystemName(path)), maxBytes_(std::max<qint64>(maxBytes, 0)), progress_(progress) {}
  ~Reader() {
    if (fd_ >= 0) ::close(fd_);
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  FileRead Read() {
    struct stat before {};
    if (!OpenRegular(before) || !ReadAll() || !Unchanged(before)) result_.bytes.clear();
    return std::move(result_);
  }

 private:
  bool Fail(const char* sentence, const QString& reason, int error = 0) {
    result_.problem = Tr(sentence).arg(QDir::toNativeSeparators(path_), reason);
    result_.systemError = error;
    return false;
  }
  bool FailOpen(const QString& reason, int error = 0) { return Fail("Could not open \"%1\": %2.", reason, error); }
  // The reason of the call that just failed, taken before anything else can change errno.
  bool FailOpenWithErrno() {
    const int error = errno;
    return FailOpen(SystemReason(error), error);
  }
  bool FailReadWithErrno() {
    const int error = errno;
    return Fail("Could not read \"%1\": %2.", SystemReason(error), error);
  }

  // Looks before opening, so a pipe or device is never opened at all, and
  // again after, in case the name was swapped meanwhile. Opening without
  // waiting means even a swapped-in pipe cannot hold the program.
  bool OpenRegular(struct stat& info) {
    if (::stat(name_.constData(), &info) != 0) return FailOpenWithErrno();
    if (!S_ISREG(info.st_mode)) return FailOpen(DescribeSpecialFile(info.st_mode));
    do {
      fd_ = ::open(name_.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) return FailOpenWithErrno();
    if (::fstat(fd_, &info) != 0) return FailOpenWithErrno();
    if (!S_ISREG(info.st_mode)) return FailOpen(DescribeSpecialFile(info.st_mode));
    // The size is only a hint (some files report 0), but it saves regrowing.
    if (info.st_size > 0) Reserve(std::min<qint64>(info.st_size, maxBytes_));
    return true;
  }

  // Blocks are read into a scratch buffer and appended, so the contents
  // buffer grows only by what arrived: a file read to its end in one
  // reservation (from its size) never needs a second one.
  bool ReadAll() {
    QByteArray& bytes = result_.bytes;
    QByteArray block(kReadBlockBytes, Qt::Uninitialized);
    while (true) {
      const qint64 held = bytes.size();
      const qint64 room = maxBytes_ - held;
      // With no room left, one byte more tells whether the file goes on.
      const qint64 want = room > 0 ? std::min(kReadBlockBytes, room) : 1;
      const ssize_t got = ReadSome(block.data(), static_cast<std::size_t>(want));
      if (got < 0) return FailReadWithErrno();
      if (got == 0) return true;
      if (room == 0) {
        result_.cutShort = true;
        return true;
      }
      if (bytes.capacity() < held + got) Reserve(std::min(maxBytes_, std::max(held + got, 2 * held)));
      bytes.append(block.constData(), got);
      result_.peakBuffered = std::max<qint64>(result_.peakBuffered, bytes.capacity() + block.capacity());
      if (progress_) progress_(bytes.size());
    }
  }

  ssize_t ReadSome(char* into, std::size_t count) const {
    ssize_t got = 0;
    do {
      got = ::read(fd_, into, count);
    } while (got < 0 && errno == EINTR);
    return got;
  }

  void Reserve(qint64 bytes) {
    result_.bytes.reserve(bytes);
    result_.peakBuffered = std::max<qint64>(result_.peakBuffered, result_.bytes.capacity());
  }

  // A file cut, grown, rewritten or removed during the read may have given a
  // torn mixture of old and new contents.
  bool Unchanged(const struct stat& before) {
    struct stat after {};
    if (::fstat(fd_, &after) != 0) return FailReadWithErrno();
    struct stat named {};
    const bool stillNamed = ::stat(name_.constData(), &named) == 0 && named.st_dev == after.st_dev &&
                            named.st_ino == after.st_ino;
    if (after.st_nlink == 0 || !stillNamed) {
      return Fail("Could not read \"%1\": %2.", Tr("it was deleted or replaced while it was being read"));
    }
    if (after.st_size != before.st_size || after.st_mtim.tv_sec != before.st_mtim.tv_sec ||
        after.st_mtim.tv_nsec != before.st_mtim.tv_nsec) {
      return Fail("Could not read \"%1\": %2.", Tr("it changed while it was being read"));
    }
    return true;
  }

  const QString path_;
  const QByteArray name_;
  const qint64 maxBytes_;
  const ReadProgress& progress_;
  int fd_ = -1;
  FileRead result_;
};

}  // namespace

QString DescribeSpecialFile(unsigned int mode) {
  if (S_ISDIR(mode)) return Tr("it is a folder, not a file");
  if (S_ISFIFO(mode)) return Tr("it is a named pipe (FIFO), not a regular file");
  if (S_ISCHR(mode)) return Tr("it is a character device, not a regular file");
  if (S_ISBLK(mode)) return Tr("it is a block device, not a regular file");
  if (S_ISSOCK(mode)) return Tr("it is a socket, not a regular file");
  return Tr("it is not a regular file");
}

FileRead ReadRegularFile(const QString& path, qint64 maxBytes, const ReadProgress& progress) {
  return Reader(path, maxBytes, progress).Read();
}

}  // namespace life
