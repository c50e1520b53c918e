// SPDX-License-Identifier: MIT
// The save and print dialogs of the windows, made one way: a file of each
// kind is offered where the last one of that kind went (the documents
// folder at first), and printing to a PDF offers a name there too.
#pragma once

#include <QString>
#include <functional>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace zelk {

// The user's documents folder, or the home folder when there is none.
QString documentsFolder();

// Where the save dialog for one kind of file opens: the folder of the
// last file chosen, the documents folder until then. The window that
// offers the file keeps one.
class LastFolder {
 public:
  QString path();
  void remember(const QString& file);

 private:
  QString folder_;
};

struct SaveRequest {
  QString objectName;
  QString title;
  QString fileName;  // offered in the folder
  QString filter;
  QString suffix;  // added when the user types none
};

// The desktop's save dialog; the path chosen (remembered in `folder`), or
// empty when the user cancelled.
QString askFileToSave(QWidget* parent, LastFolder& folder, const SaveRequest& request);

struct PrintRequest {
  QString objectName;
  QString title;
  QString docName;
  QString pdfName;  // in the documents folder, when printing goes to a file
};

// Names the document, offers the PDF name when there is no printer, and
// opens the print dialog (`options` may set its options first). False when
// the user cancelled.
bool askToPrint(QWidget* parent, QPrinter& printer, const PrintRequest& request,
                const std::function<void(QPrintDialog&)>& options = {});

// Why printing to `printer` failed, to end a sentence with.
QString printFailure(const QPrinter& printer);

}  // namespace zelk
