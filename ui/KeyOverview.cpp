#include "ui/KeyOverview.h"

#include <QAction>
#include <QMessageBox>
#include <QWidget>

#include "ui/Commands.h"

namespace life {

namespace {

QString KeysText(const QList<QKeySequence>& keys) {
  QStringList names;
  for (const QKeySequence& key : keys) names << key.toString(QKeySequence::NativeText).toHtmlEscaped();
  return names.join(" or ");
}

}  // namespace

QString KeyOverviewText(const QList<QAction*>& actions) {
  QString rows;
  for (const QAction* action : actions) {
    const QList<QKeySequence> keys = CommandKeys(action);
    if (keys.isEmpty()) continue;
    rows += QString("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr>")
                .arg(KeysText(keys), action->text().remove('&').toHtmlEscaped());
  }
  return "<table>" + rows + "</table><p>Right-click anywhere for the menu; a left click places the chosen creature.</p>";
}

void ShowKeyOverview(QWidget* window) {
  // Shown without a nested event loop, so a running simulation goes on.
  auto* box = new QMessageBox(QMessageBox::NoIcon, "Life Viewer keys", KeyOverviewText(window->actions()),
                              QMessageBox::Close, window);
  box->setObjectName("KeyOverview");
  box->setTextFormat(Qt::RichText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace life
