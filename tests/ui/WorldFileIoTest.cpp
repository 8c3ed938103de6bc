/*
 * Saves layers as text and opens them back, checking the exact bytes, the cells, the message and
 * what is left in the folder. An empty message means success; on failure it has to name the file.
 * Opened layers are prefilled with a marker value, so a cell the reader wrote can be told from one
 * it left alone. The tests of an interrupted save first write old contents, then make the save
 * fail through a size limit, a tiny disk or injected faults, and demand the old bytes back. Limits
 * and mounts set in the test process are undone before the results are checked.
 */
#include "ui/files/WorldFileIo.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <cstdint>
#include <memory>
#include <vector>

#include <sys/stat.h>

#ifdef __unix__
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/startup/ProcessSetup.h"
#include "tests/ui/TemporaryFolderTest.h"
#endif

namespace life {
namespace {

constexpr std::int32_t kUntouched = -777;

// Larger than the 192 by 108 worlds saved and opened here, so cells outside the region exist and
// can be checked.
std::unique_ptr<Layer> FilledLayer(std::int32_t value) {
  auto layer = std::make_unique<Layer>(200, 150);
  layer->Fill(value);
  return layer;
}

// A 192 x 108 world with every kind of value a file can carry.
std::unique_ptr<Layer> VariedWorld() {
  // The formula below gives -1 to 51: at column 1, row 1 it is 48 % 53 - 1 = 47. Three single
  // cells then take the extremes of a 32-bit integer and 1000.
  auto layer = FilledLayer(0);
  for (int x = 0; x < 192; ++x) {
    for (int y = 0; y < 108; ++y) (*layer)[x][y] = (x * 31 + y * 17) % 53 - 1;
  }
  (*layer)[0][0] = INT_MIN;
  (*layer)[191][107] = INT_MAX;
  (*layer)[96][54] = 1000;
  return layer;
}

bool SameRegion(const Layer& a, const Layer& b, int columns, int rows) {
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      if (a[x][y] != b[x][y]) return false;
    }
  }
  return true;
}

class WorldFileIoTest : public TemporaryFolderTest {};

TEST_F(WorldFileIoTest, SavedWorldOpensBackUnderAnyFileName) {
  const auto saved = VariedWorld();
  for (const QString& name : {QStringLiteral("world.txt"), QStringLiteral("мир-世界.txt")}) {
    SCOPED_TRACE(name.toStdString());
    const QString path = PathOf(name);
    ASSERT_EQ(SaveWorldFile(*saved, 192, 108, path), QString());
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).contains(name));

    auto opened = FilledLayer(kUntouched);
    ASSERT_EQ(OpenWorldFile(*opened, 192, 108, path), QString());
    EXPECT_TRUE(SameRegion(*opened, *saved, 192, 108));
    // Column 192 and row 108 are the first outside the opened region, so a reader that ran over
    // would show here.
    EXPECT_EQ((*opened)[192][0], kUntouched);
    EXPECT_EQ((*opened)[0][108], kUntouched);
  }
}

TEST_F(WorldFileIoTest, SaveReplacesAnExistingFileWithExactBytes) {
  const QString path = PathOf("small.txt");
  // The old contents are far longer than the new, so a leftover byte would break the exact
  // comparison below.
  WriteBytes(path, QByteArray(5000, 'z'));
  auto layer = FilledLayer(4);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < layer->Rows(); ++y) (*layer)[x][y] = 0;
  }
  (*layer)[1][0] = 51;

  ASSERT_EQ(SaveWorldFile(*layer, 3, 2, path), QString());
  // One line per column, with a space after each value and CR LF at the end: column 1 holds 51 and
  // 0, hence the second line.
  EXPECT_EQ(ReadBytes(path), QByteArray("0 0 \r\n51 0 \r\n0 0 \r\n"));
}

TEST_F(WorldFileIoTest, OpenFillsAsFarAsTheFileGoesOrReportsWhy) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
  struct Case {
    const char* name;
    QByteArray content;     // written to the file unless it is missing or a folder
    bool createFile;
    bool expectMessage;
    std::vector<std::int32_t> column0;  // first 3 cells of column 0 afterwards
  };
  constexpr std::int32_t U = kUntouched;
  // Values fill a column downwards and a line break is only white space: with four rows, "1 2 \n3
  // 4 \n" puts 3 in row 2 and 4 in row 3 of column 0, not in column 1. Reading stops at the first
  // thing that is not a number, and a file that yields no number gives a message.
  const std::vector<Case> cases = {
      {"partly readable", "1 2 x 3", true, false, {1, 2, U}},
      {"shorter than the grid", "7 -8 \r\n", true, false, {7, -8, U}},
      {"bare LF lines", "1 2 \n3 4 \n", true, false, {1, 2, 3}},
      {"empty", "", true, true, {U, U, U}},
      {"text", "a world of words", true, true, {U, U, U}},
      {"binary", QByteArray("\x89PNG\r\n\x1A\n\0\0", 10), true, true, {U, U, U}},
      {"missing", {}, false, true, {U, U, U}},
      {"folder", {}, false, true, {U, U, U}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = PathOf(QString::fromLatin1(c.name));
    if (c.createFile) WriteBytes(path, c.content);
    auto layer = FilledLayer(kUntouched);

    const QString message = OpenWorldFile(*layer, 5, 4, path);

    if (c.expectMessage) {
      EXPECT_TRUE(message.contains(QString::fromLatin1(c.name))) << message.toStdString();
    } else {
      EXPECT_EQ(message, QString());
    }
    EXPECT_EQ((std::vector<std::int32_t>{(*layer)[0][0], (*layer)[0][1], (*layer)[0][2]}), c.column0);
    EXPECT_EQ((*layer)[1][0], U);  // no case reaches column 1
  }
}

TEST_F(WorldFileIoTest, FailedSaveReportsAndCreatesNothing) {
  WriteBytes(PathOf("plain"), "keep");
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
  // Opening a pipe for writing normally waits for a reader, and there is none here.
  ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf("pipe")).constData(), 0600), 0);
  const auto layer = FilledLayer(1);
  // Failures that hold for every user, the superuser included.
  const std::vector<QString> paths = {
      PathOf("plain/world.txt"),    // the parent is a regular file
      PathOf("absent/world.txt"),   // the parent does not exist
      PathOf("folder"),             // the name is a folder
      PathOf("pipe"),               // the name is a named pipe, which must not be waited on
  };
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    const QString message = SaveWorldFile(*layer, 4, 4, path);
    EXPECT_TRUE(message.contains(QFileInfo(path).fileName())) << message.toStdString();
    EXPECT_FALSE(QFileInfo(path).isFile());
  }
  EXPECT_EQ(ReadBytes(PathOf("plain")), QByteArray("keep"));
  EXPECT_TRUE(QFileInfo(PathOf("folder")).isDir());
  struct stat pipe {};
  ASSERT_EQ(::stat(QFile::encodeName(PathOf("pipe")).constData(), &pipe), 0);
  EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
}

#ifdef __unix__
// A file-size limit makes the writes fail part way, as a full disk would.
TEST_F(WorldFileIoTest, SaveThatRunsOutOfSpaceKeepsTheOldFile) {
  const QString path = PathOf("world.txt");
  WriteBytes(path, "old world");

  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  // By default the first write past the limit would end the process by this signal; with it
  // ignored, the write fails with EFBIG.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  // Only the soft limit drops, so it can be raised again without privileges. The world has 20736
  // values of at least two bytes each, 41472 in all, far beyond 1000.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

  const QString message = SaveWorldFile(*VariedWorld(), 192, 108, path);

  // Restored before the checks, so that later writes, the checks' own output among them, are not
  // limited.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_TRUE(message.contains("world.txt")) << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << message.toStdString();
  EXPECT_EQ(ReadBytes(path), QByteArray("old world"));
  // Hidden files are listed as well, so a temporary file whose name begins with a dot would be
  // seen.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"world.txt"});
}

// The viewer's own start-up setting, in a child so the test program keeps its
// own: past the size limit the save reports "File too large" and the child
// lives on to say so, where the default signal would have ended it.
TEST_F(WorldFileIoTest, AFileSizeLimitGivesAMessageInsteadOfEndingTheProgram) {
  const QString path = PathOf("world.txt");
  WriteBytes(path, "old world");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child has to leave by _exit: returning would run the rest of the test program a second
  // time and delete the temporary folder under the parent. Its exit code carries the result, as a
  // failed EXPECT in the child would not reach the parent.
  if (child == 0) {
    IgnoreFileSizeSignal();
    rlimit small{};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    const QString message = SaveWorldFile(*VariedWorld(), 192, 108, path);
    _exit(message.contains(QString::fromLocal8Bit(std::strerror(EFBIG))) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the message lacks the system's reason";
  EXPECT_EQ(ReadBytes(path), QByteArray("old world"));
}

// A real full disk: a tmpfs too small for the world (needs the right to mount).
TEST_F(WorldFileIoTest, AFullDiskIsReportedInTheSystemsWordsAndKeepsTheOldFile) {
  const QString mountPoint = PathOf("small-disk");
  ASSERT_TRUE(QDir(dir_.path()).mkdir("small-disk"));
  const QByteArray point = QFile::encodeName(mountPoint);
  if (mount("tmpfs", point.constData(), "tmpfs", 0, "size=16k") != 0) {
    GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
  }
  const QString path = mountPoint + "/world.txt";
  WriteBytes(path, "old world");

  const QString message = SaveWorldFile(*VariedWorld(), 192, 108, path);
  const QByteArray kept = ReadBytes(path);
  const QStringList left = QDir(mountPoint).entryList(QDir::Files | QDir::Hidden);
  // The message, the bytes and the listing are taken before this, because the files vanish with
  // the mount. The checks come after it, so the disk is gone whatever they find.
  umount2(point.constData(), MNT_DETACH);

  EXPECT_TRUE(message.contains("world.txt")) << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << message.toStdString();
  EXPECT_EQ(kept, QByteArray("old world"));
  EXPECT_EQ(left, QStringList{"world.txt"});
}

// Whichever step fails, the message gives that step's own reason, no
// temporary file stays behind and the old file keeps its contents. (Steps
// that real calls can be made to fail are also failed that way in
// FileWritingTest.)
TEST_F(WorldFileIoTest, AFailingStepIsReportedWithItsReasonAndKeepsTheOldFile) {
  struct Case {
    const char* step;
    WriteFaults faults;
    int error;
  };
  // Two different errors for each step, so a message with a fixed reason could not pass for both.
  const std::vector<Case> cases = {
      {"create", {.atCreate = ENOSPC}, ENOSPC},
      {"create", {.atCreate = EROFS}, EROFS},
      {"write", {.atWrite = ENOSPC}, ENOSPC},
      {"write", {.atWrite = EIO}, EIO},
      {"fsync", {.atSync = EIO}, EIO},
      {"fsync", {.atSync = EDQUOT}, EDQUOT},
      {"close", {.atClose = EIO}, EIO},
      {"close", {.atClose = ENOSPC}, ENOSPC},
      {"commit", {.atCommit = EIO}, EIO},
      {"commit", {.atCommit = EXDEV}, EXDEV},
  };
  const QString path = PathOf("world.txt");
  WriteBytes(path, "old world");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.step) + ": " + std::strerror(c.error));
    const QString message = SaveWorldFile(*VariedWorld(), 192, 108, path, c.faults);
    EXPECT_TRUE(message.contains("world.txt")) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::strerror(c.error)))) << message.toStdString();
    EXPECT_EQ(ReadBytes(path), QByteArray("old world"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"world.txt"});
  }
}

TEST_F(WorldFileIoTest, SaveKeepsTheReplacedFilesPermissionsAndWritesThroughALink) {
  const QString path = PathOf("world.txt");
  WriteBytes(path, "old world");
  // Mode 0600 is stricter than the usual default, so a file created anew without copying the mode
  // would show in the final check.
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
  ASSERT_TRUE(QFile::link(path, PathOf("link.txt")));
  auto layer = FilledLayer(3);

  ASSERT_EQ(SaveWorldFile(*layer, 1, 2, PathOf("link.txt")), QString());
  // Replacing the link itself with a file would leave the target with its old text, so both the
  // link and the target are looked at.
  EXPECT_TRUE(QFileInfo(PathOf("link.txt")).isSymLink());
  EXPECT_EQ(ReadBytes(path), QByteArray("3 3 \r\n"));
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
  // The mask drops the file type bits: 0100600 for a regular file becomes 0600.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}
#endif

}  // namespace
}  // namespace life
