// SPDX-License-Identifier: MIT
// What the worksheet windows beside the calculator share: a result sent
// to X as if typed, and the window placed beside the calculator.
#pragma once

class QWidget;

namespace zelk {

class CalculatorDocument;

// Enters `value` into X as a number typed and ended, and tells the
// calculator's followers; while a register prompt is open nothing changes
// and the user is told why (false).
bool sendToX(QWidget* parent, CalculatorDocument& doc, double value);

// Shows `window` beside `main` the first time (on its left when the screen
// has no room on its right), or brings it to the top.
void showBeside(QWidget& window, const QWidget& main);

}  // namespace zelk
