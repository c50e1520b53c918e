// SPDX-License-Identifier: MIT
// The file and print dialogs and the folders they open in.
#include "ui/qt/platform/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace zelk {

// The system may name a documents folder that does not exist, so it is checked first.
QString documentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
  return folder;
}

// Looked up at the first call and kept from then on, until remember() replaces it.
QString LastFolder::path() {
  if (folder_.isEmpty()) folder_ = documentsFolder();
  return folder_;
}

void LastFolder::remember(const QString& file) { folder_ = QFileInfo(file).absolutePath(); }

// Blocks until the dialog closes. A cancelled dialog leaves `folder` as it was.
QString askFileToSave(QWidget* parent, LastFolder& folder, const SaveRequest& request) {
  QFileDialog dialog(parent, request.title, QDir(folder.path()).filePath(request.fileName),
                     request.filter);
  dialog.setObjectName(request.objectName);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  QString path = dialog.selectedFiles().constFirst();
  folder.remember(path);
  return path;
}

// `printer` is changed before the user answers: the document name and any PDF name stay set after
// a cancel.
bool askToPrint(QWidget* parent, QPrinter& printer, const PrintRequest& request,
                const std::function<void(QPrintDialog&)>& options) {
  printer.setDocName(request.docName);
  // With no printer installed the dialog offers a PDF file; give it a name.
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
    printer.setOutputFileName(QDir(documentsFolder()).filePath(request.pdfName));
  }
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(request.objectName);
  dialog.setWindowTitle(request.title);
  // Must run before exec(), which returns only once the user has answered.
  if (options) options(dialog);
  return dialog.exec() == QDialog::Accepted;
}

// The output file name decides the wording, so pass the same printer that askToPrint set up: with
// a name the file is blamed, without one the printer.
QString printFailure(const QPrinter& printer) {
  if (printer.outputFileName().isEmpty())
    return QCoreApplication::translate("FileDialogs", "the printer could not be opened");
  return QCoreApplication::translate("FileDialogs", "%1 could not be written")
      .arg(QDir::toNativeSeparators(printer.outputFileName()));
}

}  // namespace zelk
