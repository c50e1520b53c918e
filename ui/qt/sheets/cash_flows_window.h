// SPDX-License-Identifier: MIT
// The cash-flow worksheet beside the calculator: a table of flows (amount
// and count, or amount and date when dated) typed, pasted or read from
// CSV, the rates, and NPV, NFV, the IRRs, MIRR and discounted payback (XNPV,
// the XIRRs and the payback date when dated), each to X; a chart, CSV and
// print.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "ui/qt/platform/file_dialogs.h"
#include "ui/sheets/cash_flows_sheet.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;

namespace zelk {

class CalculatorDocument;
class FlowChart;

class CashFlowsWindow final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(CashFlowsWindow)

 public:
  // Works on `sheet`, which outlives the window.
  CashFlowsWindow(CalculatorDocument& doc, CashFlowSheet& sheet, QWidget* parent);

  QTableWidget& table() { return *table_; }
  // The switch between rows counted by periods and rows on dates.
  QCheckBox& datedSwitch() { return *dated_; }
  QLabel& note() { return *note_; }
  // The table and rates again from the sheet.
  void reload();
  // Rows in place of all rows, or the user told why not.
  bool takeRows(const QString& csvText, const QString& from);
  void importCsv();
  void exportCsv();
  // The rows as CSV in the file at `path` (dated rows as YYYY-MM-DD,AMOUNT),
  // or the user told why not.
  bool exportCsvTo(const QString& path);
  void printSheet();
  // The rows, the rate and the results on `printer`, as set up; false when
  // the printer failed.
  bool printTo(QPrinter& printer);
  // The result of that name ("npv", "nfv", "irr", "mirr", "payback").
  std::optional<double> result(const QString& name) const;

 private:
  // The parts of the window, each built once by the constructor.
  QVBoxLayout* buildFlows();
  QGridLayout* buildRowButtons();
  void buildRates(QGridLayout& grid);
  void buildResults(QGridLayout& grid);
  void cellEdited(QTableWidgetItem* item);
  void addRow(bool atEnd);
  void deleteRow();
  void readRates();
  void changed();
  void showResults();
  // A result's value (kept in `keep` for To X) or why there is none.
  void showValue(QLabel& label, std::optional<double>& keep, const CashFlowValue& v);
  // Every internal rate to choose from, then the To X buttons and the chart.
  void showRates(const InternalRates& irr);
  // The dated worksheet's results: XNPV, the XIRRs and the payback date.
  void showDatedResults();
  void setDated(bool dated);
  // The rate's and the results' captions for the undated or dated sheet.
  void showCaptions();
  void fillRow(int row);
  // `text` in a word-wrapped note, the window laid out again at once so
  // that the note grows to show every line.
  void setNote(QLabel& label, const QString& text);

  CalculatorDocument& doc_;
  CashFlowSheet& sheet_;
  QCheckBox* dated_;
  QTableWidget* table_;
  QLabel* note_;
  QLineEdit* rate_;
  QLineEdit* reinvest_;
  QLabel* rateNote_;
  QLabel *rateCaption_, *npvCaption_, *irrCaption_;
  FlowChart* chart_;
  QLabel *npv_, *nfv_, *mirr_, *payback_, *irrNote_;
  QComboBox* irr_;
  std::optional<double> npvValue_, nfvValue_, mirrValue_, paybackValue_;
  QString paybackDate_;            // the dated payback, as printed; empty for none
  std::vector<double> irrValues_;  // every internal rate, the window's choice among them
  // Each result's To X button, by the result's name.
  std::vector<std::pair<QString, QPushButton*>> toX_;
  int shownDecimals_ = -1;
  bool filling_ = false;
  LastFolder csvFolder_;
};

// Ctrl+V and the table's context menu take rows from the clipboard.
void addPasteRows(CashFlowsWindow& window);

// The worksheet window of `main`, made the first time it is asked for.
void showCashFlowsWindow(QWidget& main, CalculatorDocument& doc, CashFlowSheet& sheet);

}  // namespace zelk
