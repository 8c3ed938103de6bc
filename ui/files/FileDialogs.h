#pragma once
// The window's open and save dialogs. One open dialog serves every open
// command and one save dialog every save command, each proposing the name
// last chosen in it, in the folder of the last file used (the home folder at
// first). They are built on first use, as building them is costly, and never
// block: a command chosen in one runs the moment the dialog is accepted,
// inside whichever event loop is dispatching then, even a run loop's. When a
// dialog closes the window takes the keyboard back.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;

namespace life {

// The file types the dialogs offer. What a file holds is told from its
// content, so on opening the types only sort the listing, the first showing
// every kind the viewer reads; on saving the RLE and macrocell types write a pattern.
QStringList OpenFileTypes();
QString PatternFileTypes();
QStringList SaveFileTypes();
// An unbounded universe has no world file: it saves as a pattern.
QStringList PatternSaveFileTypes();
QString RleFileType();
QString MacrocellFileType();

// What an open dialog is asked for: its type starts on the one last chosen
// for the same purpose (every readable kind for worlds, patterns for placing).
enum class OpenPurpose { World, PatternToPlace };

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
  void AskToOpen(Command command, OpenPurpose purpose = OpenPurpose::World);
  // `patternsOnly` offers the pattern types alone (RLE first), for a
  // universe that has no world file; each set of types keeps its last choice.
  void AskToSave(Command command, bool patternsOnly = false);

  // The dialogs, null until first used.
  QFileDialog* OpenDialog() const { return open_.dialog; }
  QFileDialog* SaveDialog() const { return save_.dialog; }

 private:
  struct Asker {
    QFileDialog* dialog = nullptr;
    Command pending;
    QString lastName;  // file name last chosen in this dialog
    QString* lastType = nullptr;  // where the type chosen on acceptance is kept
  };
  using Builder = QFileDialog* (FileDialogs::*)() const;

  // `types` replaces the dialog's types unless empty.
  void Ask(Asker& asker, Builder build, Command command, QString* lastType, const QStringList& types = {});
  void Accepted(Asker& asker);
  void Closed(Asker& asker);
  QFileDialog* BuildOpenDialog() const;
  QFileDialog* BuildSaveDialog() const;

  QWidget* window_;
  Asker open_;
  Asker save_;
  QString lastFolder_;
  QString lastWorldType_;
  QString lastPatternType_;
  QString lastSaveType_;
  QString lastPatternSaveType_;
};

}  // namespace life
