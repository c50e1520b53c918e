// SPDX-License-Identifier: MIT
// Sending results to X and placing the worksheet windows.
#include "ui/qt/sheets/sheet_window.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "engine/number_entry.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/platform/user_message.h"

namespace zelk {

bool sendToX(QWidget* parent, CalculatorDocument& doc, double value) {
  // The same path as Paste Number, so that both are undone alike.
  if (!enterNumber(doc.calculator(), value)) {
    tellUser(parent, QCoreApplication::translate("SheetWindow",
                                                 "The result could not be entered: the calculator "
                                                 "is waiting for a register number."));
    return false;
  }
  doc.notifyChanged();
  return true;
}

void showBeside(QWidget& window, const QWidget& main) {
  if (!window.isVisible()) {
    const QRect frame = main.frameGeometry();
    QPoint at(frame.right() + 8, frame.top());
    if (const QScreen* s = main.screen()) {
      const QRect room = s->availableGeometry();
      if (at.x() + window.width() > room.right())
        at.setX(std::max(room.left(), frame.left() - 8 - window.width()));
    }
    window.move(at);
  }
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace zelk
