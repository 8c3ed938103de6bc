// Files a user can name that are not ordinary world files: none may block the
// program, fill its memory or change the world; each gives its own message.

#include <algorithm>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "ui/files/FileReading.h"
#include "ui/files/WorldFileIo.h"

namespace life {
namespace {

constexpr std::int32_t kUntouched = -777;
// What a read may hold beyond the limit: one block of scratch space, and
// allocator rounding and a terminator.
constexpr qint64 kSlack = kReadBlockBytes + 4096;

// A grid of the size a large monitor starts with.
constexpr int kLayerColumns = 200;
constexpr int kLayerRows = 150;

std::unique_ptr<Layer> UntouchedLayer() {
  auto layer = std::make_unique<Layer>(kLayerColumns, kLayerRows);
  layer->Fill(kUntouched);
  return layer;
}

bool AllUntouched(const Layer& layer) {
  return std::ranges::all_of(layer.Values(), [](std::int32_t value) { return value == kUntouched; });
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Several blocks of valid world text, so a read takes more than one step.
QByteArray ManyValues() { return QByteArray(300 * 1024, '1').replace(QByteArray("11"), QByteArray("1 ")); }

class UnusualFilesTest : public ::testing::Test {
 public:
  QString PathOf(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QString Folder() const { return dir_.path(); }

 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QTemporaryDir dir_;
};

struct SpecialFile {
  const char* name;
  // Makes the file and returns its path, or an empty string when this system cannot.
  std::function<QString(const UnusualFilesTest&)> make;
  // What the reader says (empty: it reads the file) and what opening a world says.
  const char* readerProblem;
  const char* worldMessage;
  // Changes the file part way through the read.
  std::function<void(const QString& path)> duringRead;
};

TEST_F(UnusualFilesTest, EachIsRefusedOrBoundedAndLeavesTheWorldAlone) {
  const std::vector<SpecialFile> cases = {
      {"named pipe",
       [](const UnusualFilesTest& t) {
         const QString path = t.PathOf("pipe");
         return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
       },
       "named pipe", "named pipe", {}},
      {"endless device", [](const UnusualFilesTest&) { return QStringLiteral("/dev/zero"); }, "character device",
       "character device", {}},
      {"folder",
       [](const UnusualFilesTest& t) { return QDir(t.Folder()).mkdir("folder") ? t.PathOf("folder") : QString(); },
       "folder", "folder", {}},
      {"socket",
       [](const UnusualFilesTest& t) {
         const QString path = t.PathOf("socket");
         const QByteArray name = QFile::encodeName(path);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return QString();
         std::copy(name.begin(), name.end(), address.sun_path);
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         if (fd >= 0) ::close(fd);
         return bound ? path : QString();
       },
       "socket", "socket", {}},
      {"sparse file of 6 GB",
       [](const UnusualFilesTest& t) {
         QFile file(t.PathOf("huge"));
         return file.open(QIODevice::WriteOnly) && file.resize(qint64{6} << 30) ? file.fileName() : QString();
       },
       "", "holds neither world values nor a pattern", {}},
      {"missing", [](const UnusualFilesTest& t) { return t.PathOf("missing"); }, "No such file or directory",
       "No such file or directory", {}},
      {"deleted while read",
       [](const UnusualFilesTest& t) { return WriteFile(t.PathOf("deleted"), ManyValues()) ? t.PathOf("deleted") : ""; },
       "deleted or replaced", "deleted or replaced",
       [](const QString& path) { QFile::remove(path); }},
      {"replaced by another while read, the old one kept under a second name",
       [](const UnusualFilesTest& t) {
         QFile::remove(t.PathOf("replaced~"));
         return WriteFile(t.PathOf("replaced"), ManyValues()) ? t.PathOf("replaced") : "";
       },
       "deleted or replaced", "deleted or replaced",
       [](const QString& path) {
         // As an editor saves with a backup: the old file keeps a link, so
         // only its name tells that it is no longer the file named.
         ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(path + "~").constData()), 0);
         ASSERT_TRUE(WriteFile(path + ".new", ManyValues()));
         ASSERT_EQ(::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData()), 0);
       }},
      {"cut short while read",
       [](const UnusualFilesTest& t) { return WriteFile(t.PathOf("cut"), ManyValues()) ? t.PathOf("cut") : ""; },
       "changed while", "changed while", [](const QString& path) { QFile::resize(path, 10); }},
  };
  for (const SpecialFile& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = c.make(*this);
    if (path.isEmpty()) {
      ADD_FAILURE() << "could not make the file";
      continue;
    }
    // Each read below changes the file once, after its first block.
    bool changed = false;
    const ReadProgress midway = [&](qint64) {
      if (c.duringRead && !changed) c.duringRead(path);
      changed = true;
    };
    const FileRead read = ReadRegularFile(path, kWorldFileReadLimit, midway);
    EXPECT_LE(read.peakBuffered, kWorldFileReadLimit + kSlack);
    EXPECT_LE(read.bytes.size(), kWorldFileReadLimit);
    if (*c.readerProblem == '\0') {
      EXPECT_EQ(read.problem, QString());
      EXPECT_TRUE(read.cutShort);
      EXPECT_EQ(read.bytes.size(), kWorldFileReadLimit);
    } else {
      EXPECT_TRUE(read.problem.contains(QFileInfo(path).fileName())) << read.problem.toStdString();
      EXPECT_TRUE(read.problem.contains(QString::fromLatin1(c.readerProblem))) << read.problem.toStdString();
      EXPECT_TRUE(read.bytes.isEmpty());
    }

    if (c.duringRead) {
      ASSERT_EQ(c.make(*this), path);
    }
    changed = false;
    auto layer = UntouchedLayer();
    const QString message = OpenWorldFile(*layer, kLayerColumns, kLayerRows, path, midway);
    EXPECT_TRUE(message.contains(QString::fromLatin1(c.worldMessage))) << message.toStdString();
    EXPECT_TRUE(AllUntouched(*layer));
  }
}

TEST_F(UnusualFilesTest, AMissingFileKeepsTheSystemsReason) {
  const FileRead read = ReadRegularFile(PathOf("absent"), 100);
  EXPECT_EQ(read.systemError, ENOENT);
  EXPECT_TRUE(read.problem.contains("absent"));
}

TEST_F(UnusualFilesTest, AWorldFileIsHeldOnceWithoutRegrowing) {
  auto layer = UntouchedLayer();
  layer->Fill(-2147483647);
  ASSERT_EQ(SaveWorldFile(*layer, kLayerColumns, kLayerRows, PathOf("largest")), QString());
  const FileRead read = ReadRegularFile(PathOf("largest"), kWorldFileReadLimit);
  ASSERT_EQ(read.bytes.size(), LargestWorldFile(kLayerColumns, kLayerRows));
  EXPECT_LE(read.peakBuffered, LargestWorldFile(kLayerColumns, kLayerRows) + kSlack);
}

TEST_F(UnusualFilesTest, ALongFileIsReadUpToTheLimitWithoutANumberCutInTwo) {
  // A value, spaces up to three bytes before the limit, then a number the limit cuts.
  QByteArray text = "5 ";
  text.append(QByteArray(kWorldFileReadLimit - 3 - text.size(), ' '));
  text.append("12345 6 ");
  ASSERT_TRUE(WriteFile(PathOf("long"), text));

  const FileRead read = ReadRegularFile(PathOf("long"), kWorldFileReadLimit);
  EXPECT_TRUE(read.cutShort);
  EXPECT_EQ(read.bytes, text.left(kWorldFileReadLimit));

  auto layer = UntouchedLayer();
  EXPECT_EQ(OpenWorldFile(*layer, 5, 4, PathOf("long")), QString());
  EXPECT_EQ((*layer)[0][0], 5);
  EXPECT_EQ((*layer)[0][1], kUntouched);
}

}  // namespace
}  // namespace life
