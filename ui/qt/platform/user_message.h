// SPDX-License-Identifier: MIT
// One sentence for the user in a small box that does not stop the window.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace zelk {

// Shows `sentence` in a box over `parent`, without waiting for it to be
// closed. Returns the box (it deletes itself when closed).
QMessageBox* tellUser(QWidget* parent, const QString& sentence);

}  // namespace zelk
