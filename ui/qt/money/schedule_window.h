// SPDX-License-Identifier: MIT
// The amortization schedule window: what the loan is, a table of its
// payments computed on demand, yearly subtotals on request, a chart of the
// balance and the interest, and copy, CSV export and printing. It follows
// the registers live while shown and changes none.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>

#include "ui/money/money_registers.h"
#include "ui/qt/platform/file_dialogs.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QTableView;

namespace zelk {

class AmortizationSchedule;
class CalculatorDocument;
class ScheduleChart;
struct Calculator;
class ScheduleModel;

class ScheduleWindow final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(ScheduleWindow)

 public:
  ScheduleWindow(CalculatorDocument& doc, QWidget* parent);

  // Reads the registers again and shows their schedule from period 1.
  void reload();
  // Reads them again only when they changed since the last look, keeping
  // the rows in view where the schedule still has them.
  void follow();
  ScheduleModel& model() { return *model_; }
  QTableView& table() { return *table_; }
  ScheduleChart& chart() { return *chart_; }
  QLabel& note() { return *note_; }
  QCheckBox& groupByYear() { return *group_; }
  // The loan in one line, the title of the printed schedule.
  QString title() const { return title_; }

  // Selected rows to the clipboard as tab-separated text.
  void copySelection();
  // The whole schedule as CSV; false with a reason when it could not be
  // written.
  bool exportCsv(const QString& path, QString& error);
  void exportWithDialog();
  void printWithDialog();
  // The rows chosen in the table, in order.
  QList<int> selectedRows() const;

 private:
  // The parts of the window, each built once by the constructor.
  QLabel* buildNote();
  QHBoxLayout* buildTools();
  QTableView* buildTable();
  void buildCopyKey();
  // The registers' schedule in the table, the note and the chart.
  void load();
  // The note's lines on `s`, the first of them the title.
  QStringList describeSchedule(const AmortizationSchedule& s, const Calculator& calc);
  // Column widths that show every heading and cell whole; their sum.
  int fitColumns();
  // The window's width that shows every column whole.
  int widthShowingEveryColumn();

  CalculatorDocument& doc_;
  // What the schedule was made from, compared bit for bit: a NaN in a
  // register must not reload for ever.
  MoneyRegisters seen_;
  ScheduleModel* model_;
  QTableView* table_;
  ScheduleChart* chart_;
  QLabel* note_;
  QCheckBox* group_;
  QString title_;
  LastFolder csvFolder_;
};

// The schedule window of `main`, made the first time it is asked for, with
// the schedule the registers describe now.
void showScheduleWindow(QWidget& main, CalculatorDocument& doc);

}  // namespace zelk
