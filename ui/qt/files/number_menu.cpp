// SPDX-License-Identifier: MIT
// The clipboard side of Copy Number and Paste Number.
#include "ui/qt/files/number_menu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "engine/number_entry.h"
#include "ui/calculator/undo_history.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/platform/user_message.h"
#include "ui/text/number_exchange.h"
#include "ui/text/pasted_number.h"

namespace zelk {

// Both directions run through the text clipboard and the document's calculator. Copying puts the
// number there as text; pasting parses the text first and only then enters the value. A refusal at
// either step comes back as a sentence, so an empty string means success, and one wrapper shows
// that sentence to the user.
void copyNumber(CalculatorDocument& doc) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(copyNumberText(doc.calculator())));
}

QString pasteNumber(CalculatorDocument& doc) {
  const QString text = QGuiApplication::clipboard()->text();
  std::string why;
  const std::optional<double> value = parsePastedNumber(text.toStdString(), why);
  if (!value) {
    return QCoreApplication::translate("NumberMenu",
                                       "The clipboard could not be entered as a number: %1.")
        .arg(QString::fromStdString(why));
  }
  // Parsing has changed nothing yet. False here means the calculator refused a well-formed number,
  // and the return skips notifyChanged().
  if (!doc.history().enterNumber(*value,
                                 QCoreApplication::translate("Steps", "Paste").toStdString())) {
    return QCoreApplication::translate(
        "NumberMenu",
        "The number could not be entered: the calculator is waiting for a register number.");
  }
  // Wakes the document's change observers, such as the one with which StateKeeper schedules a
  // write.
  doc.notifyChanged();
  return {};
}

void pasteNumberOrTell(QWidget* parent, CalculatorDocument& doc) {
  const QString why = pasteNumber(doc);
  if (!why.isEmpty()) tellUser(parent, why);
}

}  // namespace zelk
