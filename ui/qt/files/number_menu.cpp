// SPDX-License-Identifier: MIT
// The clipboard side of Copy Number and Paste Number.
#include "ui/qt/files/number_menu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "engine/number_entry.h"
#include "ui/key_history.h"
#include "ui/number_exchange.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/platform/user_message.h"

namespace zelk {

void copyNumber(CalcWidget& calc) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(copyNumberText(calc.calculator())));
}

QString pasteNumber(CalcWidget& calc) {
  const QString text = QGuiApplication::clipboard()->text();
  std::string why;
  const std::optional<double> value = parsePastedNumber(text.toStdString(), why);
  if (!value) {
    return QCoreApplication::translate("NumberMenu",
                                       "The clipboard could not be entered as a number: %1.")
        .arg(QString::fromStdString(why));
  }
  if (!calc.history().enterNumber(*value,
                                  QCoreApplication::translate("Steps", "Paste").toStdString())) {
    return QCoreApplication::translate(
        "NumberMenu",
        "The number could not be entered: the calculator is waiting for a register number.");
  }
  calc.notifyChanged();
  return {};
}

void pasteNumberOrTell(QWidget* parent, CalcWidget& calc) {
  const QString why = pasteNumber(calc);
  if (!why.isEmpty()) tellUser(parent, why);
}

}  // namespace zelk
