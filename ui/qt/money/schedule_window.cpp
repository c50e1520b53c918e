// SPDX-License-Identifier: MIT
// The schedule window and its commands.
#include "ui/qt/money/schedule_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/calculator.h"
#include "finance/amortization_schedule.h"
#include "ui/files/atomic_file.h"
#include "ui/money/schedule_csv.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/money/finance_reasons.h"
#include "ui/qt/money/schedule_chart.h"
#include "ui/qt/money/schedule_model.h"
#include "ui/qt/money/schedule_printer.h"
#include "ui/qt/platform/locale_number.h"
#include "ui/qt/platform/user_message.h"
#include "ui/qt/platform/window_placement.h"

namespace zelk {

namespace {

// Rows written to the file at a time.
constexpr long kCsvChunk = 4096;

// Room beside a cell's text: the view's margins and a little air.
constexpr int kCellPadding = 24;

}  // namespace

// Shows the registers' schedule and keeps the note, table and chart in step with it. Data runs one
// way: load() reads the registers into an AmortizationSchedule, describeSchedule() words it, the
// model takes it over, and the chart, export and printing reach it through the model. reload()
// does this unconditionally, follow() when the registers differ from seen_. buildTable() has to
// run before buildCopyKey() and the width calculation, which use the table; the note's and tools'
// handlers are connected earlier but touch it only once they fire. Changes while hidden are
// skipped, and showScheduleWindow() catches up by reloading.
ScheduleWindow::ScheduleWindow(CalculatorDocument& doc, QWidget* parent)
    : QWidget(parent, Qt::Window), doc_(doc) {
  setObjectName(QStringLiteral("scheduleWindow"));
  setWindowTitle(tr("Amortization Schedule"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildNote());
  layout->addLayout(buildTools());
  layout->addWidget(buildTable(), 1);
  chart_ = new ScheduleChart(this);
  layout->addWidget(chart_);
  buildCopyKey();
  resize(std::max(760, widthShowingEveryColumn()), 640);

  doc.addChangeObserver(this, [this] {
    if (isVisible()) follow();
  });
}

// The note above the table: what the loan is, with a link to the row
// where it is paid off.
QLabel* ScheduleWindow::buildNote() {
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("scheduleNote"));
  note_->setWordWrap(true);
  note_->setTextFormat(Qt::RichText);
  note_->setTextInteractionFlags(Qt::TextBrowserInteraction);
  connect(note_, &QLabel::linkActivated, this, [this] {
    // The link's address is not looked at, as the note has a single link. The payment number goes
    // through rowOfPeriod() because subtotal rows push later payments down the table.
    if (const AmortizationSchedule* s = model_->schedule(); s && s->firstRowPaidOff() > 0) {
      const QModelIndex i = model_->index(model_->rowOfPeriod(s->firstRowPaidOff()), 0);
      table_->scrollTo(i, QAbstractItemView::PositionAtCenter);
      table_->selectRow(i.row());
    }
  });
  return note_;
}

// The line of tools: group by year, copy, export and print.
QHBoxLayout* ScheduleWindow::buildTools() {
  auto* tools = new QHBoxLayout;
  group_ = new QCheckBox(tr("Group by &year (12 periods)"), this);
  auto* copy = new QPushButton(tr("&Copy Rows"), this);
  auto* csv = new QPushButton(tr("&Export CSV..."), this);
  auto* print = new QPushButton(tr("&Print..."), this);
  copy->setObjectName(QStringLiteral("copyRows"));
  csv->setObjectName(QStringLiteral("exportCsv"));
  print->setObjectName(QStringLiteral("printSchedule"));
  tools->addWidget(group_);
  tools->addStretch(1);
  tools->addWidget(copy);
  tools->addWidget(csv);
  tools->addWidget(print);
  connect(copy, &QPushButton::clicked, this, [this] { copySelection(); });
  connect(csv, &QPushButton::clicked, this, [this] { exportWithDialog(); });
  connect(print, &QPushButton::clicked, this, [this] { printWithDialog(); });
  connect(group_, &QCheckBox::toggled, this, [this](bool on) {
    // Keep the first row in view where it was.
    const QModelIndex top = table_->indexAt(QPoint(0, 0));
    // Read before the switch, since the same row number means another entry once subtotals come or
    // go. An empty table has no top row and nothing to restore.
    const ScheduleModel::Entry e =
        top.isValid() ? model_->entry(top.row()) : ScheduleModel::Entry{};
    model_->setGroupByYear(on);
    if (top.isValid()) {
      // A subtotal row vanishes when grouping is turned off, so the last payment of its year
      // stands in for it: year 3 gives 3 * 12 = 36.
      const long period = e.subtotal ? e.number * ScheduleModel::kPeriodsPerYear : e.number;
      table_->scrollTo(model_->index(model_->rowOfPeriod(period), 0),
                       QAbstractItemView::PositionAtTop);
    }
  });
  return tools;
}

// The table of payments over its model.
QTableView* ScheduleWindow::buildTable() {
  model_ = new ScheduleModel(this);
  table_ = new QTableView(this);
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setAlternatingRowColors(true);
  table_->setWordWrap(false);
  // Sideways by pixels: by whole columns a window a little too narrow
  // would have only one step to take.
  table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Every row the same height: the view then never asks a million rows
  // for their size.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->verticalHeader()->hide();
  // The header has sections to size only once the model is set.
  fitColumns();
  table_->setAccessibleName(tr("Amortization schedule"));
  return table_;
}

// Ctrl+C in the table copies the selected rows.
void ScheduleWindow::buildCopyKey() {
  auto* copyKey = new QAction(this);
  copyKey->setShortcut(QKeySequence::Copy);
  // The key works while the table or a child of it has the focus, so Ctrl+C in the note, whose
  // text can be selected too, is left to the note.
  copyKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  table_->addAction(copyKey);
  connect(copyKey, &QAction::triggered, this, [this] { copySelection(); });
}

int ScheduleWindow::fitColumns() {
  // Each column as wide as its heading and the widest text a row may hold,
  // in the bold of the subtotals and the paid-off row, the last taking what
  // is left; a narrow window scrolls sideways rather than cutting the
  // headings. Measured from the fonts, never from the rows, of which there
  // may be a million.
  QHeaderView* header = table_->horizontalHeader();
  // The user may drag the columns, but each load() fits them again and drops those widths.
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setStretchLastSection(true);
  QFont bold = table_->font();
  bold.setBold(true);
  const QFontMetrics cells(bold);
  const QFontMetrics heads = header->fontMetrics();
  // A long negative amount with its separators stands for the widest money cell. It is a sample,
  // not a limit on the values.
  const int amount = cells.horizontalAdvance(localeFixed(-999999999.99, 2));
  const int period = cells.horizontalAdvance(
      ScheduleModel::tr("%1 paid off").arg(localeWhole(AmortizationSchedule::kMaxPeriods)));
  int total = 0;
  for (int c = 0; c < ScheduleModel::ColumnCount; ++c) {
    const QString title = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    const int widest = c == ScheduleModel::Period ? period : amount;
    const int width = std::max(heads.horizontalAdvance(title), widest) + kCellPadding;
    header->resizeSection(c, width);
    total += width;
  }
  // The sum counts the last column at its fitted width, even when stretching has made it wider.
  return total;
}

// Adds to the columns what surrounds them: the vertical scroll bar, the table's frame on both
// sides and the layout's margins. It relies on the layout and table being built, and it resets the
// column widths as fitColumns() does.
int ScheduleWindow::widthShowingEveryColumn() {
  const QMargins around = layout()->contentsMargins();
  return fitColumns() + table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth() +
         around.left() + around.right();
}

void ScheduleWindow::reload() {
  // No comparison with seen_ here: the caller wants the present schedule from its first row, even
  // if the registers are the same as before.
  load();
  table_->scrollToTop();
}

void ScheduleWindow::follow() {
  // The document also reports changes that leave these registers alone; returning here spares the
  // table a reset, which would lose the selection.
  if (MoneyRegisters::of(doc_.calculator()) == seen_) return;
  // The model is made anew; the scroll bars keep their place where the new
  // schedule is as long.
  const int v = table_->verticalScrollBar()->value();
  const int h = table_->horizontalScrollBar()->value();
  load();
  table_->verticalScrollBar()->setValue(v);
  table_->horizontalScrollBar()->setValue(h);
}

void ScheduleWindow::load() {
  // Remembered even when no schedule results, so that follow() does not try the same unusable
  // registers again at each change.
  seen_ = MoneyRegisters::of(doc_.calculator());
  const Calculator& calc = doc_.calculator();
  std::string why;
  std::optional<AmortizationSchedule> s = AmortizationSchedule::fromRegisters(calc, why);
  QStringList lines;
  if (!s) {
    title_ = tr("No schedule");
    // The note is rich text, so the reason is escaped lest a < or & in it be read as markup.
    lines << tr("No schedule yet: %1.").arg(financeReason(why).toHtmlEscaped());
  } else {
    // The schedule must be described before it is moved into the model below.
    lines = describeSchedule(*s, calc);
  }
  note_->setText(lines.join(QStringLiteral("<br>")));
  model_->setSchedule(std::move(s), calc.display.wDecPlaces);
  // The pointer leads into the model's own optional, so the chart is given it after the model has
  // the new schedule. It is null when there is none, and the chart is then hidden.
  chart_->setSchedule(model_->schedule());
  chart_->setVisible(model_->schedule() != nullptr);
  fitColumns();  // a new model gives the header its default widths
}

// Also sets title_, which printing uses later. The title stays plain text there and is escaped
// just for the note, while the other lines carry their own markup.
QStringList ScheduleWindow::describeSchedule(const AmortizationSchedule& s,
                                             const Calculator& calc) {
  const int decimals = calc.display.wDecPlaces;
  const double rate = calc.regs.gFinRegs[Reg_I].gRegister;
  // All four values go in with one arg() call, which fills the places in a single pass.
  title_ = (s.periods() == 1 ? tr("%1 payment of %2 on a balance of %3 at %4 % per period")
                             : tr("%1 payments of %2 on a balance of %3 at %4 % per period"))
               .arg(localeWhole(s.periods()), localeFixed(s.payment(), decimals),
                    localeFixed(s.startBalance(), decimals), localeFixed(rate, decimals));
  QStringList lines;
  lines << title_.toHtmlEscaped() + QLatin1Char('.');
  if (s.beginMode()) {
    lines << tr(
        "<b>Payments at the beginning of each period (BEG):</b> the first payment reduces the "
        "balance before any interest. The AMORT key itself treats each payment as falling at "
        "the end of its period.");
  }
  // Two cases: the earlier payments are still rows of the table, in grey, or the table begins
  // after them. With 12 amortized and a first period of 13, the note says that payments 1–12 are
  // done and the table starts with payment 13. Both wordings already say that the table runs until
  // the balance is paid, so the sentence on ending early is kept for schedules with no earlier
  // payments.
  if (const long earlier = s.amortizedEarlier(); earlier > 0) {
    const QString count = localeWhole(earlier);
    if (s.firstPeriod() == 1) {
      lines << (earlier == 1 ? tr("Payment 1 was amortized earlier with AMORT and is shown in "
                                  "grey; the rows after it go on from the balance AMORT left in "
                                  "PV until it is paid.")
                             : tr("Payments 1–%1 were amortized earlier with AMORT and are shown "
                                  "in grey; the rows after them go on from the balance AMORT "
                                  "left in PV until it is paid.")
                                   .arg(count));
    } else {
      lines << (earlier == 1 ? tr("Payment 1 was amortized earlier with AMORT; the table starts "
                                  "with payment 2 on the balance AMORT left in PV and goes on "
                                  "until it is paid.")
                             : tr("Payments 1–%1 were amortized earlier with AMORT; the table "
                                  "starts with payment %2 on the balance AMORT left in PV and "
                                  "goes on until it is paid.")
                                   .arg(count, localeWhole(s.firstPeriod())));
    }
  } else if (s.endsWhenPaid()) {
    // The register holds a double, so n is rounded to a whole count: 359.6 would read as 360.
    lines << tr("The balance is paid with payment %1, before the %2 payments in n: the table "
                "ends there.")
                 .arg(localeWhole(s.lastPeriod()),
                      localeWhole(std::llround(calc.regs.gFinRegs[Reg_N].gRegister)));
  }
  if (s.endsWhenPaid()) {
    // Rows are asked for by their place in the schedule, 1 to periods(), not by payment number;
    // the two differ when the table starts after payment 1. A last payment equal to the regular
    // one needs no remark.
    const double last = s.row(s.periods()).payment;
    if (last < s.payment()) {
      lines << tr("The last payment is only what is still owed: %1.")
                   .arg(localeFixed(last, decimals));
    }
  }
  // A result of 0 means the balance never gets there, and the note then has no link. Clicking the
  // link runs the handler set in buildNote().
  if (const long paid = s.firstRowPaidOff(); paid > 0) {
    lines << tr("The balance first falls to 0 or below in "
                "<a href=\"#paid-off\">period %1</a> (marked).")
                 .arg(localeWhole(paid));
  }
  return lines;
}

QList<int> ScheduleWindow::selectedRows() const {
  QList<int> rows;
  const QItemSelection selection = table_->selectionModel()->selection();
  // Walks the ranges instead of asking for each selected cell, which matters when a very long
  // table is selected whole. Ranges come in no promised order and may share rows, hence the sort
  // and unique: 8 to 9 and then 3 to 4 gives 3, 4, 8, 9.
  for (const QItemSelectionRange& r : selection) {
    for (int row = r.top(); row <= r.bottom(); ++row) rows << row;
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

void ScheduleWindow::copySelection() {
  const QList<int> rows = selectedRows();
  // With nothing selected the clipboard keeps what it had.
  if (rows.isEmpty()) return;
  QApplication::clipboard()->setText(model_->tabSeparated(rows));
}

bool ScheduleWindow::exportCsv(const QString& path, QString& error) {
  const AmortizationSchedule* s = model_->schedule();
  if (s == nullptr) {
    error = tr("the registers describe no schedule");
    return false;
  }
  // Rows come from the schedule and not from the model, so the file has no yearly subtotals,
  // whatever the table shows. They are computed in chunks, for 10000 periods starting at 1, 4097
  // and 8193, but the text is gathered whole and handed over in one write.
  std::string text = scheduleCsvHeader();
  for (long first = 1; first <= s->periods(); first += kCsvChunk) {
    for (const ScheduleRow& r : s->rows(first, kCsvChunk)) text += scheduleCsvRow(r);
  }
  std::string why;
  if (writeFileAtomically(QFile::encodeName(path).toStdString(), text, why)) return true;
  error = QString::fromStdString(why);
  return false;
}

void ScheduleWindow::exportWithDialog() {
  if (model_->schedule() == nullptr) return;
  const QString path =
      askFileToSave(this, csvFolder_,
                    {QStringLiteral("exportScheduleDialog"), tr("Export Schedule as CSV"),
                     QStringLiteral("schedule.csv"), tr("CSV files (*.csv);;All files (*)"),
                     QStringLiteral("csv")});
  // An empty path ends the export without a message.
  if (path.isEmpty()) return;
  QString why;
  if (!exportCsv(path, why)) {
    tellUser(
        this,
        tr("The schedule could not be saved in %1: %2.").arg(QDir::toNativeSeparators(path), why));
  }
}

void ScheduleWindow::printWithDialog() {
  if (model_->schedule() == nullptr) return;
  QPrinter printer(QPrinter::HighResolution);
  // Taken before the dialog opens, as its size decides whether printing the selection is offered:
  // a single selected row is not enough.
  const QList<int> selected = selectedRows();
  const PrintRequest request{QStringLiteral("printScheduleDialog"), tr("Print Schedule"),
                             tr("Zelk amortization schedule"), QStringLiteral("schedule.pdf")};
  if (!askToPrint(this, printer, request, [&selected](QPrintDialog& dialog) {
        dialog.setOption(QAbstractPrintDialog::PrintSelection, selected.size() > 1);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
      })) {
    return;
  }
  QList<int> rows = selected;
  // Anything but an explicit choice of the selection prints the whole table, subtotal rows
  // included when grouped. A page range also starts from all rows, and printSchedule() then picks
  // the pages.
  if (printer.printRange() != QPrinter::Selection || rows.isEmpty()) {
    rows.clear();
    const int count = model_->rowCount();
    rows.reserve(count);
    for (int r = 0; r < count; ++r) rows << r;
  }
  if (printSchedule(printer, *model_, rows, title_, QDateTime::currentDateTime()) == 0) {
    tellUser(this, tr("The schedule could not be printed: %1.").arg(printFailure(printer)));
  }
}

void showScheduleWindow(QWidget& main, CalculatorDocument& doc) {
  // The name set in the constructor is the key here, so changing it in one place alone would open
  // a new window at each call. The window found again keeps its grouping and size.
  auto* w =
      main.findChild<ScheduleWindow*>(QStringLiteral("scheduleWindow"), Qt::FindDirectChildrenOnly);
  if (w == nullptr) w = new ScheduleWindow(doc, &main);
  // Needed for an old window too, since it ignored changes while hidden; done before showing so
  // that stale rows do not appear first.
  w->reload();
  showBeside(*w, main);
}

}  // namespace zelk
