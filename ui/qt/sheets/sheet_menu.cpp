// SPDX-License-Identifier: MIT
// The worksheet items of the View menu.
#include "ui/qt/sheets/sheet_menu.h"

#include <QCoreApplication>

#include "ui/qt/platform/menu_items.h"
#include "ui/qt/sheets/bonds_window.h"
#include "ui/qt/sheets/cash_flows_window.h"
#include "ui/qt/sheets/dates_window.h"
#include "ui/qt/sheets/rates_window.h"
#include "ui/qt/sheets/registers_window.h"

namespace zelk {

// Appends a separator and the items that open the five worksheet windows to the View menu. Each
// item holds a small callback that passes the main window and the document to that window's show
// function; the cash-flow and bond items also pass their sheet, which the caller owns. Nothing is
// opened here: the work happens when an item is chosen.
void addSheetItems(QMenu& view, QWidget& main, CalculatorDocument& doc, CashFlowSheet& flows,
                   BondSheet& bond) {
  // The callbacks run long after this function returns and copy these pointers, so the window,
  // document and sheets must live as long as the menu items.
  QWidget* w = &main;
  CalculatorDocument* c = &doc;
  CashFlowSheet* f = &flows;
  BondSheet* b = &bond;
  addMenuItems(view, main,
               {
                   kMenuSeparator,
                   {QStringLiteral("registersAction"),
                    QCoreApplication::translate("SheetMenu", "&Registers"),
                    {QKeySequence(Qt::CTRL | Qt::Key_R)},
                    [w, c] { showRegistersWindow(*w, *c); }},
                   {QStringLiteral("datesAction"),
                    QCoreApplication::translate("SheetMenu", "Da&tes"),
                    {},
                    [w, c] { showDatesWindow(*w, *c); }},
                   {QStringLiteral("cashFlowsAction"),
                    QCoreApplication::translate("SheetMenu", "Cash F&lows"),
                    {},
                    [w, c, f] { showCashFlowsWindow(*w, *c, *f); }},
                   {QStringLiteral("ratesAction"),
                    QCoreApplication::translate("SheetMenu", "Rat&es"),
                    {},
                    [w, c] { showRatesWindow(*w, *c); }},
                   {QStringLiteral("bondsAction"),
                    QCoreApplication::translate("SheetMenu", "&Bonds"),
                    {},
                    [w, c, b] { showBondsWindow(*w, *c, *b); }},
               });
}

}  // namespace zelk
