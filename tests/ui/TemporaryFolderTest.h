#pragma once
// A fixture with a folder of the test's own for the files it writes, removed
// with everything in it afterwards.

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace life {

class TemporaryFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString PathOf(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
};

}  // namespace life
