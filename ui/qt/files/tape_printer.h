// SPDX-License-Identifier: MIT
// The tape on paper: a strip of paper in the tape's font, the lines
// right-aligned as on screen, dated, over as many pages as it needs.
#pragma once

#include <QDateTime>
#include <QFont>
#include <QString>

class QPrinter;
class QWidget;

namespace zelk {

class CalculatorDocument;

// Prints `tapeText` (lines broken by '\n') on `printer`. Returns the number
// of pages, or 0 when the printer could not be opened.
int printTape(QPrinter& printer, const QString& tapeText, const QFont& tapeFont,
              const QDateTime& when);

// "Print Tape...": the print dialog (a PDF file when no printer is
// installed), then the tape; a failure tells the user why.
void printTapeWithDialog(QWidget* parent, CalculatorDocument& doc);

}  // namespace zelk
