// SPDX-License-Identifier: MIT
// The main window's menus, each a table of its items.
#include "ui/qt/window/main_window.h"

#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "ui/platform/edit_control.h"
#include "ui/qt/calculator/accessible_calc.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/calculator/view_menu.h"
#include "ui/qt/files/number_menu.h"
#include "ui/qt/files/tape_file.h"
#include "ui/qt/files/tape_printer.h"
#include "ui/qt/money/diagram_window.h"
#include "ui/qt/money/schedule_window.h"
#include "ui/qt/platform/after_first_paint.h"
#include "ui/qt/platform/menu_items.h"
#include "ui/qt/sheets/sheet_menu.h"
#include "ui/qt/window/about_dialog.h"
#include "ui/qt/window/app_icon.h"
#include "ui/qt/window/undo_quit_help_items.h"
#include "ui/qt/window/window_centring.h"

namespace zelk {

// Builds the main window around one document and the calculator widget that shows it, then fills
// the menu bar. Most menus are tables of items given to addMenuItems(), whose callbacks act on
// doc_ or widget_ when an item is chosen. The View menu is made first and then extended with the
// money and worksheet items. Once the menus are in place, each is hooked so that the keyboard
// focus returns to where it was when the menu closes.
MainWindow::MainWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("Model Zelk"));
  // The widget holds on to this document, so it is made first. The destructor deletes the widget
  // by hand for the same reason: as a mere child it would go in the base class's destructor, after
  // doc_ was already gone.
  doc_ = std::make_unique<CalculatorDocument>();
  widget_ = new CalcWidget(*doc_, this);
  // Decoding the icon's sizes takes longer than the rest of the first
  // picture: it follows that picture.
  afterFirstPaint(*widget_, [this] { setWindowIcon(quendralIcon()); });
  setCentralWidget(widget_);

  addEditMenu();
  setUpAccessibility(*widget_);
  // view_ must exist before addMoneyItems() and addSheetItems(), which append to its menu. The
  // order of the calls is also the order of the menus in the bar.
  view_ = new ViewMenu(*this, *widget_);
  menuBar()->addMenu(view_->menu());
  addMoneyItems();
  addSheetItems(*view_->menu(), *this, *doc_, cashFlows_, bond_);
  addAboutMenu();
  addHelpMenu(*this);
  // This loops over the menus the bar has now, so it must follow the last one added; a later menu
  // would not give the focus back.
  giveTheKeysBackAfterMenus();

  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::giveTheKeysBackAfterMenus() {
  for (QAction* item : menuBar()->actions()) {
    QMenu* menu = item->menu();
    if (menu == nullptr) continue;
    connect(menu, &QMenu::aboutToShow, this, [this] {
      QWidget* now = QApplication::focusWidget();
      // The menu bar and widgets of other windows are not remembered. When the user moves from one
      // open menu to the next while the bar has the focus, the widget noted earlier therefore
      // stays.
      if (now != nullptr && now != menuBar() && now->window() == this) focusBeforeMenu_ = now;
    });
    // Escape closes the menu but leaves the keyboard with the menu bar or
    // with no widget at all, where typed digits vanish; once no menu is
    // open, the keys go back to where they went before.
    connect(menu, &QMenu::aboutToHide, this, [this] {
      // aboutToHide comes just before the menu disappears, so the check waits for the next turn of
      // the event loop. By then a neighbouring menu may have opened, and the popup test below
      // leaves the focus alone.
      QTimer::singleShot(0, this, [this] {
        if (QApplication::activePopupWidget() != nullptr) return;
        QWidget* now = QApplication::focusWidget();
        // Another widget already has the focus, for example in a window the chosen item opened,
        // and it keeps it.
        if (now != nullptr && now != menuBar()) return;
        // With nothing remembered, the calculator widget gets the keys, so typed digits still
        // arrive.
        QWidget* back = focusBeforeMenu_ ? focusBeforeMenu_.data() : widget_;
        back->setFocus(Qt::PopupFocusReason);
      });
    });
  }
}

// The keypad widget goes before the document it shows.
MainWindow::~MainWindow() { delete widget_; }

void MainWindow::addEditMenu() {
  // Makes the callback for one tape command. The command is captured by value because the argument
  // is gone by the time the item is chosen; widget_ is read through `this` at that moment.
  auto tape = [this](EditCommand cmd) { return [this, cmd] { widget_->tapeCommand(cmd); }; };
  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  // The undo items go in before the table and the quit item after it, which puts them at the top
  // and the bottom of the menu.
  addUndoItems(*edit, *this, *widget_);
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
                    [this] { copyNumber(*doc_); }},
                   {QStringLiteral("pasteNumberAction"),
                    withShortcut(tr("Paste N&umber"), "Ctrl+Shift+V"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
                    [this] { pasteNumberOrTell(this, *doc_); }},
                   kMenuSeparator,
                   {QStringLiteral("saveTapeAction"),
                    withShortcut(tr("Save Tape &As..."), "Ctrl+S"),
                    {QKeySequence(Qt::CTRL | Qt::Key_S)},
                    [this] { saveTapeAs(this, *doc_, tapeFolder_); }},
                   {QStringLiteral("printTapeAction"),
                    withShortcut(tr("&Print Tape..."), "Ctrl+P"),
                    {QKeySequence(Qt::CTRL | Qt::Key_P)},
                    [this] { printTapeWithDialog(this, *doc_); }},
               });
  addQuitItem(*edit, *this);
}

void MainWindow::addMoneyItems() {
  addMenuItems(*view_->menu(), *this,
               {
                   kMenuSeparator,
                   {QStringLiteral("diagramAction"),
                    tr("&Cash-Flow Diagram"),
                    {QKeySequence(Qt::CTRL | Qt::Key_D)},
                    [this] { showDiagramWindow(*this, *doc_); }},
                   {QStringLiteral("scheduleAction"),
                    tr("&Amortization Schedule..."),
                    {QKeySequence(Qt::CTRL | Qt::Key_M)},
                    [this] { showScheduleWindow(*this, *doc_); }},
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
                      // The box lives on the stack: exec() runs its own event loop and returns
                      // once OK is pressed, and the box is destroyed with the callback.
                      AboutDialog box(this);
                      box.exec();
                    }},
                   kMenuSeparator,
                   {QStringLiteral("keyMapAction"), tr("&Show Key Assignments"),
                    [this](bool on) { widget_->setKeyMapOn(on); }},
               });
}

QMenu* MainWindow::viewMenu() const { return view_->menu(); }

// The zelk:: prefix is needed: without it the name would find this member, which takes no
// argument, and not the free function.
void MainWindow::centreOnScreen() { zelk::centreOnScreen(*this); }

}  // namespace zelk
