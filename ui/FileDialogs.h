#pragma once
// The window's open and save dialogs. One open dialog serves every open
// command and one save dialog every save command, each proposing the name
// last chosen in it, in the folder of the last file used (the home folder at
// first). They are built on first use, as building them is costly, and never
// block: a command chosen in one runs the moment the dialog is accepted,
// inside whichever event loop is dispatching then, even a run loop's.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;

namespace life {

// The file types the dialogs offer, world files first and chosen at first.
// What a file holds is told from its content, so on opening the types only
// sort the listing; on saving the RLE type writes a pattern.
QStringList OpenFileTypes();
QStringList SaveFileTypes();
QString RleFileType();

struct ChosenFile {
  QString path;
  QString nameFilter;  // the file type selected in the dialog, if it offers any
};

class FileDialogs : public QObject {
 public:
  using Command = std::function<void(const ChosenFile&)>;

  explicit FileDialogs(QWidget* window);

  // Shows the dialog and returns at once. While a dialog is already showing,
  // a second request for it is ignored: the one on the screen keeps its command.
  void AskToOpen(Command command);
  void AskToSave(Command command);

  // The dialogs, null until first used.
  QFileDialog* OpenDialog() const { return open_.dialog; }
  QFileDialog* SaveDialog() const { return save_.dialog; }

 private:
  struct Asker {
    QFileDialog* dialog = nullptr;
    Command pending;
    QString lastName;  // file name last chosen in this dialog
  };
  using Builder = QFileDialog* (FileDialogs::*)() const;

  void Ask(Asker& asker, Builder build, Command command);
  void Accepted(Asker& asker);
  QFileDialog* BuildOpenDialog() const;
  QFileDialog* BuildSaveDialog() const;

  QWidget* window_;
  Asker open_;
  Asker save_;
  QString lastFolder_;
};

}  // namespace life
