// SPDX-License-Identifier: MIT
// Copy Number and Paste Number: X to and from other programs through the
// clipboard, whatever the display shows.
#pragma once

#include <QString>

class QWidget;

namespace zelk {

class CalculatorDocument;

// Puts X on the clipboard as plain text at full precision.
void copyNumber(CalculatorDocument& doc);

// Enters the clipboard's number as if typed and ended. Anything else is
// refused, the calculator untouched, and the returned sentence says why
// (empty when the number went in).
QString pasteNumber(CalculatorDocument& doc);

// pasteNumber, telling the user when it was refused.
void pasteNumberOrTell(QWidget* parent, CalculatorDocument& doc);

}  // namespace zelk
