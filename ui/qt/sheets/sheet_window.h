// SPDX-License-Identifier: MIT
// What the worksheet windows beside the calculator share: a result sent
// to X as if typed, and the window placed beside the calculator (the
// placement is the platform room's).
#pragma once

#include "ui/qt/platform/window_placement.h"

class QWidget;

namespace zelk {

class CalculatorDocument;

// Enters `value` into X as a number typed and ended, and tells the
// calculator's followers; while a register prompt is open nothing changes
// and the user is told why (false).
bool sendToX(QWidget* parent, CalculatorDocument& doc, double value);

}  // namespace zelk
