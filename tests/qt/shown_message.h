// The text of the message box zelk shows the user, if one is up.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>

inline QString lastMessage() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box != nullptr && box->objectName() == QLatin1String("zelkMessage") && box->isVisible()) {
      return box->text();
    }
  }
  return {};
}
