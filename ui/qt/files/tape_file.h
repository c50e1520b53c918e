// SPDX-License-Identifier: MIT
// The tape to a plain text file.
#pragma once

#include <QString>

class QWidget;

namespace zelk {

class CalculatorDocument;
class LastFolder;

// The tape's text (lines broken by '\n') as UTF-8, one tape line per line,
// each ended by a line break.
QByteArray tapeFileContents(const QString& tapeText);

// Writes the tape to `path` atomically: an existing file is replaced only
// by a complete new one. Returns false with the reason in `why`.
bool saveTapeFile(const QString& path, const QString& tapeText, QString& why);

// "Save Tape As...": asks for a file with the desktop's file dialog,
// opened in `folder`, then writes the tape there; a failed write tells the
// user why.
void saveTapeAs(QWidget* parent, CalculatorDocument& doc, LastFolder& folder);

}  // namespace zelk
