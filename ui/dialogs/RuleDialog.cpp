#include "ui/dialogs/RuleDialog.h"

#include <QFont>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/rules/GridSuffix.h"
#include "engine/rules/WellKnownRules.h"
#include "engine/wraparound/World.h"

namespace life {

namespace {

// The list entry's rule string, kept apart from the text shown.
constexpr int kRuleRole = Qt::UserRole;

}  // namespace

RuleDialog::RuleDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("RuleDialog");
  setWindowTitle("Rule");
  EditRule = new QLineEdit(this);
  EditRule->setObjectName("EditRule");
  LabelProblem = new QLabel(this);
  LabelProblem->setObjectName("LabelProblem");
  LabelProblem->setWordWrap(true);
  ListRules = new QListWidget(this);
  ListRules->setObjectName("ListRules");
  // Named rules under a heading for each family, in the table's order.
  const char* family = nullptr;
  for (const NamedRule& known : WellKnownRules()) {
    if (const char* name = RuleFamilyName(known.family); name != family) {
      family = name;
      auto* heading = new QListWidgetItem(family, ListRules);
      heading->setFlags(Qt::NoItemFlags);
      QFont bold = heading->font();
      bold.setBold(true);
      heading->setFont(bold);
      // Not choosable, but read as a title rather than greyed out.
      heading->setForeground(ListRules->palette().brush(QPalette::Active, QPalette::Text));
    }
    auto* item = new QListWidgetItem(QString("%1    %2").arg(known.name, known.rule), ListRules);
    item->setData(kRuleRole, QString(known.rule));
  }
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->setObjectName("Buttons");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("A rule, such as B3/S23, B2n3/S23-q, B2/S34H or 345/2/4 (:T200,150 after it sizes the world):", this));
  layout->addWidget(EditRule);
  layout->addWidget(LabelProblem);
  layout->addWidget(ListRules);
  layout->addWidget(Buttons);

  connect(EditRule, &QLineEdit::textChanged, this, &RuleDialog::ReadField);
  connect(ListRules, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { EditRule->setText(item->data(kRuleRole).toString()); });
  connect(ListRules, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    EditRule->setText(item->data(kRuleRole).toString());
    accept();
  });
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  ReadField();
}

void RuleDialog::ShowRule(const Rule& rule) {
  const QString text = QString::fromStdString(RuleString(rule));
  EditRule->setText(text);
  ListRules->setCurrentRow(-1);
  for (int row = 0; row < ListRules->count(); ++row) {
    if (ListRules->item(row)->data(kRuleRole).toString() == text) ListRules->setCurrentRow(row);
  }
  EditRule->setFocus();
  EditRule->selectAll();
}

void RuleDialog::ReadField() {
  const RuleWithGrid reading = ReadRuleWithGrid(EditRule->text().toStdString());
  std::string problem = reading.error;
  if (reading.ok() && reading.grid) problem = TorusGridProblem(*reading.grid, kMaxColumns, kMaxRows).value_or("");
  if (problem.empty()) {
    chosen_ = reading.rule;
    grid_.reset();
    if (reading.grid) grid_ = QSize(static_cast<int>(reading.grid->width), static_cast<int>(reading.grid->height));
  }
  LabelProblem->setText(QString::fromStdString(problem));
  LabelProblem->setVisible(!problem.empty());
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.empty());
}

}  // namespace life
