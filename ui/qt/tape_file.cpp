// Save Tape As: the desktop's file dialog, then an atomic write.
#include "ui/qt/tape_file.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "ui/qt/calc_widget.h"
#include "ui/qt/edit_control_qt.h"
#include "ui/qt/user_message.h"
#include "ui/state_file.h"

namespace zelk {

// Saves the tape as a UTF-8 text file. saveTapeAs() takes the text, asks for a path and hands both
// to saveTapeFile(), which writes the bytes made by tapeFileContents() and passes back a reason on
// failure. The bytes end in a line break, so an empty tape gives a file of one line break.
QByteArray tapeFileContents(const QString& tapeText) {
  QByteArray out = tapeText.toUtf8();
  if (!out.endsWith('\n')) out += '\n';
  return out;
}

bool saveTapeFile(const QString& path, const QString& tapeText, QString& why) {
  const QByteArray bytes = tapeFileContents(tapeText);
  std::string error;
  if (writeFileAtomically(QFile::encodeName(path).toStdString(),
                          std::string(bytes.constData(), static_cast<size_t>(bytes.size())),
                          error)) {
    return true;
  }
  // `why` is set on failure only; on success the caller's string is left as it was.
  why = QString::fromStdString(error);
  return false;
}

void saveTapeAs(QWidget* parent, CalcWidget& calc) {
  // Read the tape before the dialog: nothing can change it while the
  // dialog is open, but the text saved is the text the user saw.
  const QString text = calc.edit().toPlainText();
  // Kept for the life of the process, so the next save opens in the folder last chosen.
  static QString lastFolder;
  if (lastFolder.isEmpty()) {
    lastFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(lastFolder).isDir()) lastFolder = QDir::homePath();
  }
  QFileDialog dialog(parent, QStringLiteral("Save Tape As"),
                     QDir(lastFolder).filePath(QStringLiteral("tape.txt")),
                     QStringLiteral("Text files (*.txt);;All files (*)"));
  dialog.setObjectName(QStringLiteral("saveTapeDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  // Remembered before the write, so a failed save still reopens in this folder; a cancelled dialog
  // returns above and changes nothing.
  lastFolder = QFileInfo(path).absolutePath();
  QString why;
  if (!saveTapeFile(path, text, why)) {
    tellUser(parent, QStringLiteral("The tape could not be saved in %1: %2.")
                         .arg(QDir::toNativeSeparators(path), why));
  }
}

}  // namespace zelk
