// File names carried as text: any bytes the file system holds come back as
// the same bytes, and names that are UTF-8 read as their characters.

#include "ui/files/FileNames.h"

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace life {
namespace {

TEST(FileNamesTest, AnyBytesComeBackAsTheSameBytes) {
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  const std::vector<Case> cases = {
      {"ASCII", "/tmp/plain.txt"},
      {"UTF-8", "/tmp/caf\xc3\xa9 \xe2\x82\xac.rle"},
      {"UTF-8 outside the first plane", "\xf0\x9f\x98\x80\xf0\x90\x82\x80.rle"},
      {"Latin-1", "/tmp/caf\xe9.rle"},
      {"bytes no UTF-8 starts with", "\xff\xfe\x80\xbf"},
      {"a cut sequence", "a\xe2\x82"},
      {"a cut sequence before text", "\xe2\x82z.txt"},
      {"an overlong slash", "\xc0\xaf"},
      {"an encoded surrogate", "\xed\xa0\x80"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = PathFromFileSystem(c.bytes);
    EXPECT_EQ(FileSystemName(path).toHex(), c.bytes.toHex());
    if (c.bytes.isValidUtf8()) {
      EXPECT_EQ(path, QString::fromUtf8(c.bytes));
    } else {
      EXPECT_NE(QFile::encodeName(path), c.bytes) << "no longer needs its own decoding";
    }
  }
}

// Text typed in a dialog holds no lone surrogates and is encoded as Qt does.
TEST(FileNamesTest, TextFromTheUserIsEncodedAsQtEncodesIt) {
  for (const QString& path : {QString("/tmp/world.txt"), QString::fromUtf8("/tmp/\xc3\xa9t\xc3\xa9.rle"),
                              QString::fromUtf8("\xf0\x90\x82\x80")}) {
    EXPECT_EQ(FileSystemName(path), QFile::encodeName(path));
  }
}

}  // namespace
}  // namespace life
