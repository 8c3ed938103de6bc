#include "ui/FileWriting.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/FileReading.h"

namespace life {

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The permissions a new file gets: those of the file it replaces, otherwise
// what the user's umask allows.
mode_t PermissionsFor(const struct stat* existing) {
  if (existing != nullptr) return existing->st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

class Replacement {
 public:
  Replacement(const QString& path, const WriteFaults& faults) : faults_(faults) {
    // Saving through a link replaces the file it points to, not the link.
    const QFileInfo info(path);
    target_ = QFile::encodeName(info.isSymLink() ? info.symLinkTarget() : path);
  }
  ~Replacement() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
  }
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  FileWrite Write(const QByteArray& bytes) {
    if (Create() && WriteAll(bytes) && Commit()) temporary_.clear();
    return result_;
  }

 private:
  bool Fail(int error) {
    result_ = {SystemReason(error), error};
    return false;
  }
  bool FailWith(const QString& reason) {
    result_ = {reason, 0};
    return false;
  }

  bool Create() {
    struct stat existing {};
    const bool exists = ::stat(target_.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return FailWith(DescribeSpecialFile(existing.st_mode));
    const int slash = target_.lastIndexOf('/');
    temporary_ = target_.left(slash + 1) + '.' + target_.mid(slash + 1) + ".XXXXXX";
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
      const int error = errno;
      temporary_.clear();
      return Fail(error);
    }
    if (::fchmod(fd_, PermissionsFor(exists ? &existing : nullptr)) != 0) return Fail(errno);
    return true;
  }

  bool WriteAll(const QByteArray& bytes) {
    if (faults_.atWrite != 0) return Fail(faults_.atWrite);
    const char* next = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
      const ssize_t wrote = ::write(fd_, next, static_cast<std::size_t>(left));
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote < 0) return Fail(errno);
      next += wrote;
      left -= wrote;
    }
    // Some file systems report a full disk only here or at close.
    if (::fsync(fd_) != 0 && errno != EINVAL) return Fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Fail(errno);
    return true;
  }

  bool Commit() {
    if (faults_.atCommit != 0) return Fail(faults_.atCommit);
    if (::rename(temporary_.constData(), target_.constData()) != 0) return Fail(errno);
    return true;
  }

  const WriteFaults faults_;
  QByteArray target_;
  QByteArray temporary_;
  int fd_ = -1;
  FileWrite result_;
};

}  // namespace

FileWrite ReplaceFile(const QString& path, const QByteArray& bytes, const WriteFaults& faults) {
  return Replacement(path, faults).Write(bytes);
}

}  // namespace life
