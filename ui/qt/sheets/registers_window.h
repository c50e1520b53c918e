// SPDX-License-Identifier: MIT
// The registers window beside the calculator: every register with its
// name, alias and value in the display's format, following each key, the
// full value in a tooltip and on the clipboard by Copy. It changes nothing.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <string>
#include <vector>

class QTableWidget;

namespace zelk {

class CalculatorDocument;

class RegistersWindow final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(RegistersWindow)

 public:
  RegistersWindow(CalculatorDocument& doc, QWidget* parent);

  QTableWidget& table() { return *table_; }
  // Looks at the registers again; rewrites the rows that changed.
  void refresh();
  // The full value of the current row on the clipboard.
  void copyCurrent();

 private:
  CalculatorDocument& doc_;
  QTableWidget* table_;
  std::vector<std::string> seen_;  // each row's spoken text last shown
};

// The registers window of `main`, made the first time it is asked for.
void showRegistersWindow(QWidget& main, CalculatorDocument& doc);

}  // namespace zelk
