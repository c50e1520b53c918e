// SPDX-License-Identifier: MIT
// Save Tape As: the desktop's file dialog, then an atomic write.
#include "ui/qt/files/tape_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "ui/files/atomic_file.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/platform/file_dialogs.h"
#include "ui/qt/platform/user_message.h"

namespace zelk {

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
  why = QString::fromStdString(error);
  return false;
}

void saveTapeAs(QWidget* parent, CalculatorDocument& doc, LastFolder& folder) {
  // Read the tape before the dialog: nothing can change it while the
  // dialog is open, but the text saved is the text the user saw.
  const QString text = doc.tapeEdit().toPlainText();
  const QString path = askFileToSave(
      parent, folder,
      {QStringLiteral("saveTapeDialog"), QCoreApplication::translate("TapeFile", "Save Tape As"),
       QStringLiteral("tape.txt"),
       QCoreApplication::translate("TapeFile", "Text files (*.txt);;All files (*)"),
       QStringLiteral("txt")});
  if (path.isEmpty()) return;
  QString why;
  if (!saveTapeFile(path, text, why)) {
    tellUser(parent,
             QCoreApplication::translate("TapeFile", "The tape could not be saved in %1: %2.")
                 .arg(QDir::toNativeSeparators(path), why));
  }
}

}  // namespace zelk
