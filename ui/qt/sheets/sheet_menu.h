// SPDX-License-Identifier: MIT
// The View menu's items for the worksheet windows: registers, dates, cash
// flows and rates, each window made the first time it is opened.
#pragma once

class QMenu;
class QWidget;

namespace zelk {

class CalculatorDocument;
struct CashFlowSheet;

void addSheetItems(QMenu& view, QWidget& main, CalculatorDocument& doc, CashFlowSheet& flows);

}  // namespace zelk
