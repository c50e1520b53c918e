// SPDX-License-Identifier: MIT
// The View menu's items for the worksheet windows: registers, dates, cash
// flows, rates and bonds, each window made the first time it is opened.
#pragma once

class QMenu;
class QWidget;

namespace zelk {

class CalculatorDocument;
struct BondSheet;
struct CashFlowSheet;

void addSheetItems(QMenu& view, QWidget& main, CalculatorDocument& doc, CashFlowSheet& flows,
                   BondSheet& bond);

}  // namespace zelk
