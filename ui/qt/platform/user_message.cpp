// SPDX-License-Identifier: MIT
// The box that tells the user what went wrong.
#include "ui/qt/platform/user_message.h"

#include <QMessageBox>

namespace zelk {

QMessageBox* tellUser(QWidget* parent, const QString& sentence) {
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Model Zelk"), sentence,
                              QMessageBox::Ok, parent);
  box->setObjectName(QStringLiteral("zelkMessage"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Window-modal and opened, not executed: the caller goes on at once.
  box->setWindowModality(Qt::WindowModal);
  box->open();
  return box;
}

}  // namespace zelk
