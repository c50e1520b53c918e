// SPDX-License-Identifier: MIT
// The main window's menus, each a table of its items.
#include "ui/qt/calculator/main_window.h"

#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "ui/edit_control.h"
#include "ui/qt/calculator/about_dialog.h"
#include "ui/qt/calculator/accessible_calc.h"
#include "ui/qt/calculator/app_icon.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/habit_items.h"
#include "ui/qt/calculator/view_menu.h"
#include "ui/qt/calculator/window_centring.h"
#include "ui/qt/files/number_menu.h"
#include "ui/qt/files/tape_file.h"
#include "ui/qt/files/tape_printer.h"
#include "ui/qt/money/cash_flow_window.h"
#include "ui/qt/money/schedule_window.h"
#include "ui/qt/platform/menu_items.h"
#include "ui/qt/sheets/sheet_menu.h"

namespace zelk {

// Assembles the calculator's main window: one CalcWidget in the centre and menus whose items call
// into it. Most items are table rows of object name, text, shortcuts and a callback, which
// addMenuItems turns into actions. The order in the constructor matters: calc_ must exist before
// any menu refers to it, and view_ before the money and sheet items, which are added to its menu.
// The order of the calls also fixes the order of the menus and their items.
MainWindow::MainWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("Model Zelk"));
  setWindowIcon(quendralIcon());
  calc_ = new CalcWidget(this);
  setCentralWidget(calc_);

  addEditMenu();
  setUpAccessibility(*calc_);
  // Restores the remembered zoom as it is built, so the picture already has its starting size when
  // the layout is fixed below.
  view_ = new ViewMenu(*this, *calc_);
  menuBar()->addMenu(view_->menu());
  addMoneyItems();
  addSheetItems(*view_->menu(), *this, *calc_, cashFlows_);
  addAboutMenu();
  addHelpMenu(*this);

  // Holds the window at its layout's size hint: the user cannot drag it larger, and it follows
  // when a zoom step changes the size of the central widget.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::addEditMenu() {
  // Makes the callback for one tape command. The inner lambda copies cmd and the window pointer,
  // so it stays valid after this function returns and the local `tape` is gone.
  auto tape = [this](EditCommand cmd) { return [this, cmd] { calc_->tapeCommand(cmd); }; };
  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  addUndoItems(*edit, *this, *calc_);
  // Cut, copy and paste each carry two shortcuts, while the text names just the first: Ctrl+X cuts
  // as well, though the menu shows Shift+Del. A key changed here must be changed in the text
  // beside it too.
  addMenuItems(*edit, *this,
               {
                   {QStringLiteral("cutAction"),
                    withShortcut(tr("Cu&t"), "Shift+Del"),
                    {QKeySequence(Qt::SHIFT | Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_X)},
                    tape(EditCommand::Cut)},
                   {QStringLiteral("copyAction"),
                    withShortcut(tr("&Copy"), "Ctrl+Ins"),
                    {QKeySequence(Qt::CTRL | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_C)},
                    tape(EditCommand::Copy)},
                   {QStringLiteral("pasteAction"),
                    withShortcut(tr("&Paste"), "Shift+Ins"),
                    {QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_V)},
                    tape(EditCommand::Paste)},
                   kMenuSeparator,
                   {QStringLiteral("clearAction"),
                    withShortcut(tr("C&lear"), "Del"),
                    {QKeySequence(Qt::Key_Delete)},
                    tape(EditCommand::Clear)},
                   kMenuSeparator,
                   {QStringLiteral("copyNumberAction"),
                    withShortcut(tr("Copy &Number"), "Ctrl+Shift+C"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                    [this] { copyNumber(*calc_); }},
                   {QStringLiteral("pasteNumberAction"),
                    withShortcut(tr("Paste N&umber"), "Ctrl+Shift+V"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
                    [this] { pasteNumberOrTell(this, *calc_); }},
                   kMenuSeparator,
                   {QStringLiteral("saveTapeAction"),
                    withShortcut(tr("Save Tape &As..."), "Ctrl+S"),
                    {QKeySequence(Qt::CTRL | Qt::Key_S)},
                    [this] { saveTapeAs(this, *calc_, tapeFolder_); }},
                   {QStringLiteral("printTapeAction"),
                    withShortcut(tr("&Print Tape..."), "Ctrl+P"),
                    {QKeySequence(Qt::CTRL | Qt::Key_P)},
                    [this] { printTapeWithDialog(this, *calc_); }},
               });
  addQuitItem(*edit, *this);
}

void MainWindow::addMoneyItems() {
  // The leading separator divides these items from the zoom and indicator items that ViewMenu has
  // already put in the same menu.
  addMenuItems(*view_->menu(), *this,
               {
                   kMenuSeparator,
                   {QStringLiteral("cashFlowAction"),
                    tr("&Cash-Flow Diagram"),
                    {QKeySequence(Qt::CTRL | Qt::Key_D)},
                    [this] { showCashFlowWindow(*this, *calc_); }},
                   {QStringLiteral("scheduleAction"),
                    tr("&Amortization Schedule..."),
                    {QKeySequence(Qt::CTRL | Qt::Key_M)},
                    [this] { showScheduleWindow(*this, *calc_); }},
               });
}

void MainWindow::addAboutMenu() {
  QMenu* about = menuBar()->addMenu(tr("&About"));
  addMenuItems(*about, *this,
               {
                   {QStringLiteral("aboutAction"),
                    tr("&About Calculator..."),
                    {},
                    [this] {
                      // The dialog lives on the stack: exec() returns only once it is closed, and
                      // it is destroyed right after.
                      AboutDialog box(this);
                      box.exec();
                    }},
                   kMenuSeparator,
                   {QStringLiteral("keyMapAction"), tr("&Show Key Assignments"),
                    [this](bool on) { calc_->setKeyMapOn(on); }},
               });
}

QMenu* MainWindow::viewMenu() const { return view_->menu(); }

// The qualifier is needed: inside the class the bare name finds this member, which takes no
// argument, and hides the free function.
void MainWindow::centreOnScreen() { zelk::centreOnScreen(*this); }

}  // namespace zelk
