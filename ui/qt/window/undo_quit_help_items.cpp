// SPDX-License-Identifier: MIT
// Undo, Redo, Quit and Help > Keys: menu rows and the texts that follow
// the undo history.
#include "ui/qt/window/undo_quit_help_items.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "ui/calculator/undo_history.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/calculator/keys_window.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/platform/menu_items.h"

namespace zelk {

namespace {

// "&Undo CLX\tCtrl+Z", or "&Undo" with nothing to undo; the step's name
// is the keys' own and stays as it is.
QString undoText(const std::string& step) {
  const QString text =
      step.empty()
          ? QCoreApplication::translate("Habits", "&Undo")
          : QCoreApplication::translate("Habits", "&Undo %1").arg(QString::fromStdString(step));
  return withShortcut(text, "Ctrl+Z");
}

QString redoText(const std::string& step) {
  const QString text =
      step.empty()
          ? QCoreApplication::translate("Habits", "&Redo")
          : QCoreApplication::translate("Habits", "&Redo %1").arg(QString::fromStdString(step));
  return withShortcut(text, "Ctrl+Shift+Z");
}

}  // namespace

void addUndoItems(QMenu& edit, QMainWindow& window, CalcWidget& widget) {
  QAction* undo = addMenuItem(
      edit, window,
      {QStringLiteral("undoAction"), undoText({}), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [&widget] {
         widget.undo();
       }});
  QAction* redo = addMenuItem(
      edit, window,
      {QStringLiteral("redoAction"),
       redoText({}),
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
       [&widget] { widget.redo(); }});
  addMenuItem(edit, window, kMenuSeparator);
  // The Keys window lists these two by their plain names, not by the step
  // they would undo now.
  undo->setProperty(kListedNameProperty, undo->text());
  redo->setProperty(kListedNameProperty, redo->text());

  auto follow = [undo, redo, &widget] {
    const UndoHistory& h = widget.document().history();
    undo->setText(undoText(h.undoName()));
    undo->setEnabled(h.canUndo());
    redo->setText(redoText(h.redoName()));
    redo->setEnabled(h.canRedo());
  };
  follow();
  widget.document().addChangeObserver(undo, follow);
  // The user's own edits of the tape end what can be undone.
  QObject::connect(&widget.edit(), &QPlainTextEdit::textChanged, undo, follow);
  QObject::connect(&edit, &QMenu::aboutToShow, undo, follow);
}

void addQuitItem(QMenu& menu, QMainWindow& window) {
  addMenuItems(menu, window,
               {
                   kMenuSeparator,
                   {QStringLiteral("quitAction"),
                    withShortcut(QCoreApplication::translate("Habits", "&Quit"), "Ctrl+Q"),
                    {QKeySequence(Qt::CTRL | Qt::Key_Q)},
                    [] { QApplication::closeAllWindows(); }},
               });
}

void addHelpMenu(QMainWindow& window) {
  QMenu* help = window.menuBar()->addMenu(QCoreApplication::translate("Habits", "&Help"));
  addMenuItem(*help, window,
              {QStringLiteral("keysHelpAction"),
               withShortcut(QCoreApplication::translate("Habits", "&Keys..."), "F1"),
               {QKeySequence(Qt::Key_F1)},
               [&window] { showKeysWindow(window); }});
}

}  // namespace zelk
