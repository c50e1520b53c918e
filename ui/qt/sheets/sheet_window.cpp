// SPDX-License-Identifier: MIT
// Sending results to X.
#include "ui/qt/sheets/sheet_window.h"

#include <QCoreApplication>
#include <QWidget>

#include "ui/calculator/undo_history.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/platform/user_message.h"

namespace zelk {

bool sendToX(QWidget* parent, CalculatorDocument& doc, double value) {
  // The same path as Paste Number, so that both are undone alike.
  if (!doc.history().enterNumber(value,
                                 QCoreApplication::translate("Steps", "To X").toStdString())) {
    tellUser(parent, QCoreApplication::translate("SheetWindow",
                                                 "The result could not be entered: the calculator "
                                                 "is waiting for a register number."));
    return false;
  }
  doc.notifyChanged();
  return true;
}

}  // namespace zelk
