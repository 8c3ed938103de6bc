#include "ui/FileDialogs.h"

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
  return {QObject::tr("World files (*.txt)"), QObject::tr("Patterns (*.rle *.cells *.lif *.life)"),
          QObject::tr("All files (*)")};
}

QStringList SaveFileTypes() { return {QObject::tr("World files (*.txt)"), RleFileType()}; }

QString RleFileType() { return QObject::tr("RLE pattern (*.rle)"); }

FileDialogs::FileDialogs(QWidget* window) : window_(window) {}

void FileDialogs::AskToOpen(Command command) { Ask(open_, &FileDialogs::BuildOpenDialog, std::move(command)); }

void FileDialogs::AskToSave(Command command) { Ask(save_, &FileDialogs::BuildSaveDialog, std::move(command)); }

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

void FileDialogs::Ask(Asker& asker, Builder build, Command command) {
  if (asker.dialog == nullptr) {
    asker.dialog = (this->*build)();
    connect(asker.dialog, &QDialog::accepted, this, [this, &asker] { Accepted(asker); });
    connect(asker.dialog, &QDialog::rejected, this, [&asker] { asker.pending = nullptr; });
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
  asker.dialog->setDirectory(lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_);
  asker.dialog->selectFile(asker.lastName);
  // Window-modal and without a loop of its own: the caller returns now, and
  // whatever loop runs (the main one or a run loop) delivers the answer.
  asker.dialog->open();
  SelectProposedName(asker.dialog);
}

void FileDialogs::Accepted(Asker& asker) {
  const Command command = std::exchange(asker.pending, nullptr);
  const QStringList chosen = asker.dialog->selectedFiles();
  if (!command || chosen.isEmpty()) return;
  const QFileInfo file(chosen.first());
  asker.lastName = file.fileName();
  lastFolder_ = file.absolutePath();
  command({chosen.first(), asker.dialog->selectedNameFilter()});
}

}  // namespace life
