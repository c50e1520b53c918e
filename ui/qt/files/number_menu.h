// SPDX-License-Identifier: MIT
// Copy Number and Paste Number: X to and from other programs through the
// clipboard, whatever the display shows.
#pragma once

#include <QString>

class QWidget;

namespace zelk {

class CalcWidget;

// Puts X on the clipboard as plain text at full precision.
void copyNumber(CalcWidget& calc);

// Enters the clipboard's number as if typed and ended. Anything else is
// refused, the calculator untouched, and the returned sentence says why
// (empty when the number went in).
QString pasteNumber(CalcWidget& calc);

// pasteNumber, telling the user when it was refused.
void pasteNumberOrTell(QWidget* parent, CalcWidget& calc);

}  // namespace zelk
