// The main window: the picture under a menu bar with the Edit and About
// menus, the accelerators, the About box and the key-assignment toggle.
#pragma once

#include <QMainWindow>
#include <QMap>

class QAction;

namespace zelk {

class CalcWidget;
class ViewMenu;

// Menu command numbers.
enum Command {
  kCmdCut = 201,
  kCmdCopy = 202,
  kCmdPaste = 203,
  kCmdClear = 204,
  kCmdCopyNumber = 205,
  kCmdPasteNumber = 206,
  kCmdSaveTape = 207,
  kCmdPrintTape = 208,
  kCmdAbout = 303,
  kCmdKeyMap = 305
};

class MainWindow final : public QMainWindow {
 public:
  MainWindow();

  CalcWidget& calc() { return *calc_; }
  QAction* commandAction(int id) const { return actions_.value(id); }
  // Zoom and indicators; more View items are added at the end of
  // view().menu().
  ViewMenu& view() { return *view_; }
  QMenu* viewMenu() const;
  void command(int id);
  // Places the window in the middle of its screen.
  void centreOnScreen();

 private:
  QAction* addCommand(QMenu* menu, int id, const QString& text, QList<QKeySequence> keys);

  CalcWidget* calc_;
  ViewMenu* view_;
  QMap<int, QAction*> actions_;
};

}  // namespace zelk
