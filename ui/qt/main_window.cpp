// Menus, accelerators and commands of the main window.
#include "ui/qt/main_window.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "ui/edit_control.h"
#include "ui/qt/about_dialog.h"
#include "ui/qt/accessible_calc.h"
#include "ui/qt/app_icon.h"
#include "ui/qt/calc_widget.h"
#include "ui/qt/cash_flow_window.h"
#include "ui/qt/number_menu.h"
#include "ui/qt/schedule_window.h"
#include "ui/qt/tape_file.h"
#include "ui/qt/tape_printer.h"
#include "ui/qt/view_menu.h"

namespace zelk {

// Builds the fixed-size calculator window and routes its Edit and About commands. The constructor
// creates the calculator first, since the menus and accessibility setup work on it, then registers
// each command under an id. Triggering an action, by menu or by key, sends that id to one switch,
// which calls the calculator or the clipboard, file, print and dialog helpers.
MainWindow::MainWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("Model Zelk"));
  setWindowIcon(quendralIcon());
  calc_ = new CalcWidget(this);
  setCentralWidget(calc_);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  // The text after the tab is only the label shown in the menu; the key list does the work, so
  // Ctrl+X cuts too although the menu names Shift+Del. Change both together.
  addCommand(edit, kCmdCut, QStringLiteral("Cu&t\tShift+Del"),
             {QKeySequence(Qt::SHIFT | Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_X)});
  addCommand(edit, kCmdCopy, QStringLiteral("&Copy\tCtrl+Ins"),
             {QKeySequence(Qt::CTRL | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_C)});
  addCommand(edit, kCmdPaste, QStringLiteral("&Paste\tShift+Ins"),
             {QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_V)});
  edit->addSeparator();
  addCommand(edit, kCmdClear, QStringLiteral("C&lear\tDel"), {QKeySequence(Qt::Key_Delete)});
  edit->addSeparator();
  addCommand(edit, kCmdCopyNumber, QStringLiteral("Copy &Number\tCtrl+Shift+C"),
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
  addCommand(edit, kCmdPasteNumber, QStringLiteral("Paste N&umber\tCtrl+Shift+V"),
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)});
  edit->addSeparator();
  addCommand(edit, kCmdSaveTape, QStringLiteral("Save Tape &As...\tCtrl+S"),
             {QKeySequence(Qt::CTRL | Qt::Key_S)});
  addCommand(edit, kCmdPrintTape, QStringLiteral("&Print Tape...\tCtrl+P"),
             {QKeySequence(Qt::CTRL | Qt::Key_P)});

  setUpAccessibility(*calc_);
  view_ = new ViewMenu(*this, *calc_);
  menuBar()->addMenu(view_->menu());
  // The diagram's item goes at the end of the View menu, so that menu must exist by now;
  // viewMenu() dereferences view_.
  addCashFlowDiagram(*this);
  addAmortizationSchedule(*this);

  QMenu* about = menuBar()->addMenu(QStringLiteral("&About"));
  addCommand(about, kCmdAbout, QStringLiteral("&About Calculator..."), {});
  about->addSeparator();
  QAction* keyMap = addCommand(about, kCmdKeyMap, QStringLiteral("&Show Key Assignments"), {});
  keyMap->setCheckable(true);

  // Holds the window at its size hint: the user cannot resize it, and it follows when the
  // calculator's hint changes.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The id ties the action to its case in command(), and is also the key under which the action can
// be found again.
QAction* MainWindow::addCommand(QMenu* menu, int id, const QString& text,
                                QList<QKeySequence> keys) {
  QAction* a = menu->addAction(text);
  a->setShortcuts(keys);
  // The accelerators act whichever widget of the window has the focus.
  a->setShortcutContext(Qt::WindowShortcut);
  // Attached to the window as well as the menu, so the shortcuts do not depend on the menu being
  // visible.
  addAction(a);
  connect(a, &QAction::triggered, this, [this, id] { command(id); });
  actions_.insert(id, a);
  return a;
}

void MainWindow::command(int id) {
  switch (id) {
    case kCmdCut:
    case kCmdCopy:
    case kCmdPaste:
    // The cast passes the number through unchanged, so these four ids must equal the matching
    // EditCommand values.
    case kCmdClear: calc_->tapeCommand(static_cast<EditCommand>(id)); break;
    case kCmdCopyNumber: copyNumber(*calc_); break;
    case kCmdPasteNumber: pasteNumberOrTell(this, *calc_); break;
    case kCmdSaveTape: saveTapeAs(this, *calc_); break;
    case kCmdPrintTape: printTapeWithDialog(this, *calc_); break;
    case kCmdAbout: {
      AboutDialog box(this);
      // Blocks here until the box is closed, which lets it live on the stack.
      box.exec();
      break;
    }
    // Qt flips a checkable action before it emits triggered, so isChecked() is already the new
    // state.
    case kCmdKeyMap: calc_->setKeyMapOn(actions_.value(kCmdKeyMap)->isChecked()); break;
    default: break;
  }
}

QMenu* MainWindow::viewMenu() const { return view_->menu(); }

// Without a screen the window stays where it is.
void MainWindow::centreOnScreen() {
  const QScreen* s = screen();
  if (s == nullptr) return;
  const QRect area = s->geometry();
  // Takes the larger of frame and size hint in each dimension, as the frame may not have its final
  // size before the window is shown: 640x480 with a hint of 700x400 gives 700x480.
  const QSize outer = frameGeometry().size().expandedTo(sizeHint());
  // Adding the area's left and top keeps the window on its own screen when several are joined; on
  // one 1920 wide starting at 0, a 700 wide window goes to x = 610.
  move(area.left() + (area.width() - outer.width()) / 2,
       area.top() + (area.height() - outer.height()) / 2);
}

}  // namespace zelk
