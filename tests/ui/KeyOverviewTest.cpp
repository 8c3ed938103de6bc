// The key overview (F1) on the real window: every command key is listed, each
// on exactly one row, and keys two commands share (Space: Run and Stop; H:
// Show and Hide Controls) name both commands on that row.

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "ui/window/Commands.h"
#include "ui/window/MainWindow.h"

namespace life {
namespace {

struct ShownRow {
  QStringList keys;
  QString commands;
};

// The rows as the box shows them: the bold keys, then the commands.
QList<ShownRow> Rows(const QString& html) {
  QList<ShownRow> rows;
  static const QRegularExpression row("<tr><td><b>(.*?)</b></td><td>(?:&nbsp;)*(.*?)</td></tr>");
  for (const QRegularExpressionMatch& match : row.globalMatch(html)) {
    rows.append({match.captured(1).split(" or "), match.captured(2)});
  }
  return rows;
}

TEST(KeyOverviewTest, EveryKeyHasOneRowNamingEachCommandItTriggers) {
  TForm1 form;
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  auto* box = form.findChild<QMessageBox*>("KeyOverview");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box));

  const QList<ShownRow> rows = Rows(box->text());
  std::map<QString, int> rowsPerKey;
  for (const ShownRow& row : rows) {
    for (const QString& key : row.keys) ++rowsPerKey[key];
  }
  std::map<QString, int> expected;
  for (const QAction* action : form.actions()) {
    for (const QKeySequence& key : CommandKeys(action)) expected[key.toString(QKeySequence::NativeText).toHtmlEscaped()] = 1;
  }
  EXPECT_EQ(rowsPerKey, expected);

  auto rowOf = [&rows](const QString& key) {
    for (const ShownRow& row : rows) {
      if (row.keys.contains(key)) return row.commands;
    }
    return QString();
  };
  EXPECT_EQ(rowOf("Space"), "Run / Stop");
  EXPECT_EQ(rowOf("H"), "Show Controls / Hide Controls");
  EXPECT_EQ(rowOf("Ctrl+Z"), "Undo");
  box->close();
}

}  // namespace
}  // namespace life
