#include "ui/files/FileDialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <utility>

namespace life {

namespace {

QLineEdit* NameBox(const QFileDialog* dialog) { return dialog->findChild<QLineEdit*>("fileNameEdit"); }

// Selecting the proposed name lets typing replace it at once.
void SelectProposedName(QFileDialog* dialog) {
  if (QLineEdit* box = NameBox(dialog)) {
    box->setFocus();
    box->selectAll();
  }
}

}  // namespace

QStringList OpenFileTypes() {
  return {QObject::tr("World and pattern files (*.txt *.rle *.cells *.lif *.life *.mc *.mcl *.gz)"), QObject::tr("World files (*.txt)"),
          PatternFileTypes(), QObject::tr("All files (*)")};
}

QString PatternFileTypes() { return QObject::tr("Patterns (*.rle *.cells *.lif *.life *.mc *.mcl *.gz)"); }

QStringList SaveFileTypes() { return {QObject::tr("World files (*.txt)"), RleFileType(), MacrocellFileType()}; }

QStringList PatternSaveFileTypes() { return {RleFileType(), MacrocellFileType()}; }

QString RleFileType() { return QObject::tr("RLE pattern (*.rle)"); }

QString MacrocellFileType() { return QObject::tr("Macrocell pattern (*.mc)"); }

FileDialogs::FileDialogs(QWidget* window)
    : window_(window),
      lastWorldType_(OpenFileTypes().first()),
      lastPatternType_(PatternFileTypes()),
      lastSaveType_(SaveFileTypes().first()),
      lastPatternSaveType_(PatternSaveFileTypes().first()) {}

void FileDialogs::AskToOpen(Command command, OpenPurpose purpose) {
  QString* type = purpose == OpenPurpose::PatternToPlace ? &lastPatternType_ : &lastWorldType_;
  Ask(open_, &FileDialogs::BuildOpenDialog, std::move(command), type);
}

void FileDialogs::AskToSave(Command command, bool patternsOnly) {
  Ask(save_, &FileDialogs::BuildSaveDialog, std::move(command), patternsOnly ? &lastPatternSaveType_ : &lastSaveType_,
      patternsOnly ? PatternSaveFileTypes() : SaveFileTypes());
}

// File types (name filters) for either dialog are set where it is built.
QFileDialog* FileDialogs::BuildOpenDialog() const {
  auto* dialog = new QFileDialog(window_);
  dialog->setObjectName("OpenDialog1");
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setNameFilters(OpenFileTypes());
  return dialog;
}

QFileDialog* FileDialogs::BuildSaveDialog() const {
  auto* dialog = new QFileDialog(window_);
  dialog->setObjectName("SaveDialog1");
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  // Saving onto an existing file replaces it without asking.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setNameFilters(SaveFileTypes());
  return dialog;
}

void FileDialogs::Ask(Asker& asker, Builder build, Command command, QString* lastType, const QStringList& types) {
  if (asker.dialog == nullptr) {
    asker.dialog = (this->*build)();
    connect(asker.dialog, &QDialog::accepted, this, [this, &asker] { Accepted(asker); });
    connect(asker.dialog, &QDialog::rejected, this, [this, &asker] {
      asker.pending = nullptr;
      Closed(asker);
    });
    // When the folder's listing arrives the dialog writes the proposed name
    // into its box again, dropping the selection; select it once more unless
    // the user has typed something else meanwhile.
    if (auto* listing = asker.dialog->findChild<QFileSystemModel*>()) {
      connect(listing, &QFileSystemModel::directoryLoaded, this, [&asker] {
        const QLineEdit* box = NameBox(asker.dialog);
        if (asker.dialog->isVisible() && box != nullptr && box->text() == asker.lastName) {
          SelectProposedName(asker.dialog);
        }
      });
    }
  }
  if (asker.dialog->isVisible()) return;
  asker.pending = std::move(command);
  asker.lastType = lastType;
  asker.dialog->setDirectory(lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_);
  if (!types.isEmpty() && asker.dialog->nameFilters() != types) asker.dialog->setNameFilters(types);
  asker.dialog->selectNameFilter(*asker.lastType);
  asker.dialog->selectFile(asker.lastName);
  // Window-modal and without a loop of its own: the caller returns now, and
  // whatever loop runs (the main one or a run loop) delivers the answer.
  asker.dialog->open();
  SelectProposedName(asker.dialog);
}

void FileDialogs::Accepted(Asker& asker) {
  // The keyboard goes back first, so a message the command shows keeps it.
  Closed(asker);
  const Command command = std::exchange(asker.pending, nullptr);
  const QStringList chosen = asker.dialog->selectedFiles();
  if (!command || chosen.isEmpty()) return;
  const QFileInfo file(chosen.first());
  asker.lastName = file.fileName();
  lastFolder_ = file.absolutePath();
  *asker.lastType = asker.dialog->selectedNameFilter();
  command({chosen.first(), asker.dialog->selectedNameFilter()});
}

// Under a window manager that hands the focus to no window once the dialog
// has gone, keys would reach nothing until a click. The name box's
// completion list is a window of its own and would outlive the dialog.
void FileDialogs::Closed(Asker& asker) {
  if (const QLineEdit* box = NameBox(asker.dialog); box != nullptr && box->completer() != nullptr) {
    box->completer()->popup()->hide();
  }
  window_->activateWindow();
  window_->setFocus(Qt::OtherFocusReason);
}

}  // namespace life
