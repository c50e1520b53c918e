// SPDX-License-Identifier: MIT
// What the window tests share: the main window as zelk opens it, over
// settings and state folders of the test program's own, with the usual
// ways in (the picture widget, the calculator, typing, the tape, the menu
// items by name, the messages shown to the user, pictures for the
// documentation).
#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "ui/qt/window/main_window.h"

class QAction;
class QMessageBox;
class QWidget;

namespace zelk {
class CalcWidget;
class CalculatorDocument;
struct Calculator;
}  // namespace zelk

class WindowFixture {
 public:
  enum class Wait { Active, Exposed };

  // Points XDG_CONFIG_HOME and XDG_STATE_HOME into a temporary folder, the
  // same one for the whole program (Qt reads the settings folder once), and
  // empties it: call it in init(), before the first window.
  void useEmptyFolders();
  // That folder, and a path inside it.
  QString folderRoot() const;
  QString folder(const QString& path) const;

  // A new main window, not yet shown; then shown and waited for.
  void makeWindow();
  void showWindow(Wait wait = Wait::Active);
  void openWindow(Wait wait = Wait::Active) {
    makeWindow();
    showWindow(wait);
  }
  // Closes the message boxes, then destroys the window.
  void closeWindow();

  zelk::CalcWidget& widget();
  zelk::CalculatorDocument& document();
  zelk::Calculator& engine();
  // Key characters typed on the keypad.
  void type(const char* keys);
  // The tape's text, lines broken by '\n'; its lines as the tape's
  // algorithms count them.
  QString tape();
  QStringList tapeLines();
  // The window's menu item of that object name, or null.
  QAction* action(const char* name);

  // The messages zelk shows the user, open now, and the text of the first.
  static QList<QMessageBox*> messages();
  static QString lastMessage();

  // With ZELK_SHEET_SHOTS set to a folder, `window` as the test leaves it is
  // saved there as `file`, a picture for the documentation.
  static void shoot(QWidget* window, const char* file);

  std::unique_ptr<zelk::MainWindow> w;

 private:
  std::unique_ptr<QTemporaryDir> folders_;
};
