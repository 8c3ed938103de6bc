#include "ui/library/LibraryWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/library/PatternThumbnail.h"

namespace life {

namespace {

// Each item keeps its entry's place in the library.
constexpr int kEntryRole = Qt::UserRole;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString RuleOf(const LibraryEntry& entry) {
  const Pattern pattern = LibraryPattern(entry);
  return QString::fromStdString(pattern.Rule);
}

QString DetailsOf(const LibraryEntry& entry) {
  return QStringLiteral("<b>%1</b> &mdash; %2, %3 (rule %4)<br>%5")
      .arg(Text(entry.name).toHtmlEscaped(), Text(KindName(entry.kind)),
           QString::fromStdString(FactsText(entry)).toHtmlEscaped(), RuleOf(entry).toHtmlEscaped(),
           Text(entry.history).toHtmlEscaped());
}

}  // namespace

LibraryWindow::LibraryWindow(QWidget* parent, Choice open, Choice place)
    : QDialog(parent), open_(std::move(open)), place_(std::move(place)) {
  setObjectName("LibraryWindow");
  setWindowTitle(tr("Pattern Library"));

  EditSearch = new QLineEdit(this);
  EditSearch->setObjectName("EditSearch");
  EditSearch->setPlaceholderText(tr("Search by name or kind"));
  EditSearch->setClearButtonEnabled(true);
  ComboKind = new QComboBox(this);
  ComboKind->setObjectName("ComboKind");
  ComboKind->addItem(tr("All kinds"), -1);
  for (int kind = 0; kind < kLibraryKindCount; ++kind) {
    ComboKind->addItem(Text(KindHeading(static_cast<LibraryKind>(kind))), kind);
  }

  ListPatterns = new QListWidget(this);
  ListPatterns->setObjectName("ListPatterns");
  ListPatterns->setViewMode(QListView::IconMode);
  ListPatterns->setIconSize(QSize(kThumbnailSide, kThumbnailSide));
  // Room under each picture for a name of two lines.
  const QSize grid(kThumbnailSide + 48, kThumbnailSide + 3 * fontMetrics().height());
  ListPatterns->setGridSize(grid);
  ListPatterns->setTextElideMode(Qt::ElideNone);
  ListPatterns->setResizeMode(QListView::Adjust);
  ListPatterns->setMovement(QListView::Static);
  ListPatterns->setWordWrap(true);
  ListPatterns->setSelectionMode(QAbstractItemView::SingleSelection);
  ListPatterns->setMinimumSize(7 * grid.width() + 24, 4 * grid.height() + 8);

  LabelDetails = new QLabel(this);
  LabelDetails->setObjectName("LabelDetails");
  LabelDetails->setWordWrap(true);
  LabelDetails->setTextFormat(Qt::RichText);
  LabelDetails->setMinimumHeight(3 * fontMetrics().height());
  LabelDetails->setAlignment(Qt::AlignTop | Qt::AlignLeft);

  ButtonOpen = new QPushButton(tr("&Open"), this);
  ButtonOpen->setObjectName("ButtonOpen");
  ButtonOpen->setToolTip(tr("Start the world afresh from this pattern"));
  ButtonOpen->setDefault(true);
  ButtonPlace = new QPushButton(tr("&Place"), this);
  ButtonPlace->setObjectName("ButtonPlace");
  ButtonPlace->setToolTip(tr("Put the pattern on the pointer: each left click places it"));
  ButtonClose = new QPushButton(tr("Close"), this);
  ButtonClose->setObjectName("ButtonClose");

  auto* search = new QHBoxLayout;
  search->addWidget(EditSearch, 1);
  search->addWidget(ComboKind);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ButtonOpen);
  buttons->addWidget(ButtonPlace);
  buttons->addWidget(ButtonClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(search);
  layout->addWidget(ListPatterns, 1);
  layout->addWidget(LabelDetails);
  layout->addLayout(buttons);

  Fill();
  connect(EditSearch, &QLineEdit::textChanged, this, &LibraryWindow::ShowMatching);
  connect(ComboKind, &QComboBox::currentIndexChanged, this, &LibraryWindow::ShowMatching);
  connect(ListPatterns, &QListWidget::currentItemChanged, this, &LibraryWindow::ShowChosen);
  connect(ListPatterns, &QListWidget::itemActivated, this, [this] { Choose(open_); });
  connect(ButtonOpen, &QPushButton::clicked, this, [this] { Choose(open_); });
  connect(ButtonPlace, &QPushButton::clicked, this, [this] { Choose(place_); });
  connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
  // Arrows in the search field move through the pictures, so typing and
  // choosing go together.
  EditSearch->installEventFilter(this);
  ShowMatching();
}

void LibraryWindow::Fill() {
  const auto library = PatternLibrary();
  const qreal scale = devicePixelRatioF();
  const QSize pixels(qRound(kThumbnailSide * scale), qRound(kThumbnailSide * scale));
  for (std::size_t i = 0; i < library.size(); ++i) {
    const LibraryEntry& entry = library[i];
    QImage picture = PatternThumbnail(LibraryPattern(entry), pixels);
    picture.setDevicePixelRatio(scale);
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(picture)), Text(entry.name), ListPatterns);
    item->setData(kEntryRole, static_cast<int>(i));
    item->setToolTip(QStringLiteral("%1: %2").arg(Text(KindName(entry.kind)), QString::fromStdString(FactsText(entry))));
  }
}

// Only the entries that match stay in sight. The one named exactly is
// chosen; else the first of a kind whose name begins with what is typed
// (a gun for "gun", though an oscillator named after one comes first);
// else the one chosen stays chosen while it matches, else the first that
// does is.
void LibraryWindow::ShowMatching() {
  const QString typed = EditSearch->text().trimmed();
  const std::string text = typed.toStdString();
  const int kind = ComboKind->currentData().toInt();
  const auto library = PatternLibrary();
  // A letter or two begins too many words to mean a kind.
  constexpr int kShortestKindStart = 3;
  QListWidgetItem* first = nullptr;
  QListWidgetItem* named = nullptr;
  QListWidgetItem* ofKind = nullptr;
  for (int row = 0; row < ListPatterns->count(); ++row) {
    QListWidgetItem* item = ListPatterns->item(row);
    const LibraryEntry& entry = library[static_cast<std::size_t>(item->data(kEntryRole).toInt())];
    const bool shown = LibraryEntryMatches(entry, text) && (kind < 0 || static_cast<int>(entry.kind) == kind);
    item->setHidden(!shown);
    if (!shown) continue;
    if (first == nullptr) first = item;
    if (!typed.isEmpty() && item->text().compare(typed, Qt::CaseInsensitive) == 0) named = item;
    if (ofKind == nullptr && typed.size() >= kShortestKindStart &&
        Text(KindName(entry.kind)).startsWith(typed, Qt::CaseInsensitive)) {
      ofKind = item;
    }
  }
  QListWidgetItem* current = ListPatterns->currentItem();
  if (named != nullptr) {
    ListPatterns->setCurrentItem(named);
  } else if (ofKind != nullptr) {
    ListPatterns->setCurrentItem(ofKind);
  } else if (current == nullptr || current->isHidden()) {
    ListPatterns->setCurrentItem(first);
  }
  if (first == nullptr) ListPatterns->setCurrentItem(nullptr);
  ShowChosen();
}

const LibraryEntry* LibraryWindow::Chosen() const {
  const QListWidgetItem* item = ListPatterns->currentItem();
  if (item == nullptr || item->isHidden()) return nullptr;
  return &PatternLibrary()[static_cast<std::size_t>(item->data(kEntryRole).toInt())];
}

void LibraryWindow::ShowChosen() {
  const LibraryEntry* entry = Chosen();
  LabelDetails->setText(entry != nullptr ? DetailsOf(*entry) : tr("No pattern matches."));
  ButtonOpen->setEnabled(entry != nullptr);
  ButtonPlace->setEnabled(entry != nullptr);
}

void LibraryWindow::Choose(const Choice& choice) {
  const LibraryEntry* entry = Chosen();
  if (entry == nullptr) return;
  accept();
  choice(*entry);
}

bool LibraryWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == EditSearch && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
      QCoreApplication::sendEvent(ListPatterns, event);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace life
