// SPDX-License-Identifier: MIT
// The main window: the picture under a menu bar with the Edit, View and
// About menus, their accelerators, the About box and the key-assignment
// toggle.
#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "ui/qt/platform/file_dialogs.h"
#include "ui/sheets/bond_sheet.h"
#include "ui/sheets/cash_flows_sheet.h"

namespace zelk {

class CalcWidget;
class CalculatorDocument;
class ViewMenu;

class MainWindow final : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)

 public:
  MainWindow();
  ~MainWindow() override;

  // The calculation every window shows, and the keypad widget that shows
  // it here; the other windows get the document only.
  CalculatorDocument& document() { return *doc_; }
  CalcWidget& widget() { return *widget_; }
  // Zoom and indicators; more View items are added at the end of
  // view().menu().
  ViewMenu& view() { return *view_; }
  QMenu* viewMenu() const;
  // The cash-flow worksheet's rows and rates, kept with the state whether
  // or not its window was ever opened.
  CashFlowSheet& cashFlows() { return cashFlows_; }
  // The bond worksheet's fields, kept the same way.
  BondSheet& bond() { return bond_; }
  // Places the window in the middle of its screen.
  void centreOnScreen();

 private:
  void addEditMenu();
  void addMoneyItems();
  void addAboutMenu();
  // Typing reaches the keypad (or the tape) again after a menu closes.
  void giveTheKeysBackAfterMenus();

  std::unique_ptr<CalculatorDocument> doc_;
  CalcWidget* widget_;
  ViewMenu* view_;
  QPointer<QWidget> focusBeforeMenu_;
  LastFolder tapeFolder_;
  CashFlowSheet cashFlows_;
  BondSheet bond_;
};

}  // namespace zelk
