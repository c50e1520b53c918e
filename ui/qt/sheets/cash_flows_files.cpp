// SPDX-License-Identifier: MIT
// The cash-flow worksheet's rows from the clipboard and CSV files, to CSV
// and on paper.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QTableWidget>
#include <QTextDocument>
#include <string>

#include "finance/cash_flow_file.h"
#include "ui/files/atomic_file.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/money/finance_reasons.h"
#include "ui/qt/platform/locale_number.h"
#include "ui/qt/platform/user_message.h"
#include "ui/qt/sheets/cash_flow_file_reason.h"
#include "ui/qt/sheets/cash_flows_window.h"
#include "ui/qt/sheets/sheet_numbers.h"

namespace zelk {

namespace {

// A CSV of the largest worksheet is a few hundred kilobytes; anything far
// larger is not a worksheet.
constexpr qint64 kLargestCsv = 16 << 20;

}  // namespace

// Both the CSV import and Paste Rows end here; `from` is only the name of the source for the note.
// A refusal leaves the table as displayed, since neither reload() nor changed() runs.
bool CashFlowsWindow::takeRows(const QString& csvText, const QString& from) {
  // Dated rows make the sheet dated, undated rows undated.
  const CashFlowText read = parseCashFlowText(csvText.toStdString(), CashFlowDates::Read);
  QString why;
  // Rows are replaced only after the text parsed without error, and the replacing happens inside
  // the second condition itself. An empty datedRows selects the undated way in.
  if (!read.error.empty()) {
    why = cashFlowFileReason(read.problem);
  } else if (const std::string problem = read.datedRows.empty()
                                             ? replaceCashFlowRows(sheet_, read.rows)
                                             : replaceDatedCashFlowRows(sheet_, read.datedRows);
             !problem.empty()) {
    why = financeReason(problem);
  }
  // From here an empty `why` is the sign of success, so each refusal above must have given a text.
  if (!why.isEmpty()) {
    setNote(*note_, tr("The rows in %1 were not taken: %2.").arg(from, why));
    return false;
  }
  // The note of an earlier refusal would otherwise stay beside rows that were accepted.
  setNote(*note_, QString());
  // reload() brings the cells and rates in line with the sheet; changed() then tells the document,
  // which reload() alone does not do.
  reload();
  changed();
  return true;
}

void CashFlowsWindow::importCsv() {
  const QString path = QFileDialog::getOpenFileName(
      this, tr("Import Cash Flows"), csvFolder_.path(), tr("CSV files (*.csv);;All files (*)"));
  if (path.isEmpty()) return;
  // Remembered before the file is opened, so the folder counts even when the file is then refused.
  csvFolder_.remember(path);
  QFile f(path);
  // The size is checked before readAll(), so an oversized file is not loaded into memory. The
  // limit is 16 << 20 = 16777216 bytes, and a file of just that size still passes.
  if (!f.open(QIODevice::ReadOnly) || f.size() > kLargestCsv) {
    tellUser(this, tr("%1 could not be read as cash flows.").arg(QDir::toNativeSeparators(path)));
    return;
  }
  // The result can be dropped, as takeRows() has already put any refusal in the note.
  takeRows(QString::fromUtf8(f.readAll()), QDir::toNativeSeparators(path));
}

void CashFlowsWindow::exportCsv() {
  const QString path =
      askFileToSave(this, csvFolder_,
                    {QStringLiteral("exportFlowsDialog"), tr("Export Cash Flows as CSV"),
                     QStringLiteral("cash-flows.csv"), tr("CSV files (*.csv);;All files (*)"),
                     QStringLiteral("csv")});
  if (!path.isEmpty()) exportCsvTo(path);
}

// Kept apart from the dialog in exportCsv(), so a caller with a path can export directly. All text
// is composed before the file is touched.
bool CashFlowsWindow::exportCsvTo(const QString& path) {
  // The undated text is the default and is replaced below when the sheet is dated.
  std::string csv = cashFlowCsv(sheet_.rows);
  if (sheet_.dated) {
    std::string problem;
    const std::vector<DatedCashFlow> rows = datedCashFlowRows(sheet_, problem);
    // Rows that cannot all be given as dated flows stop the export here, before anything is
    // written.
    if (!problem.empty()) {
      tellUser(this, tr("The cash flows cannot be exported: %1.").arg(financeReason(problem)));
      return false;
    }
    csv = datedCashFlowCsv(rows);
  }
  std::string why;
  if (!writeFileAtomically(QFile::encodeName(path).toStdString(), csv, why)) {
    // Path and reason go in with one arg() call, so a "%2" within the path is not taken for the
    // second place.
    tellUser(this, tr("The cash flows could not be saved in %1: %2.")
                       .arg(QDir::toNativeSeparators(path), QString::fromStdString(why)));
    return false;
  }
  return true;
}

void CashFlowsWindow::printSheet() {
  QPrinter printer(QPrinter::HighResolution);
  if (!askToPrint(this, printer,
                  {QStringLiteral("printFlowsDialog"), tr("Print Cash Flows"),
                   tr("Zelk cash flows"), QStringLiteral("cash-flows.pdf")})) {
    return;
  }
  if (!printTo(printer)) {
    tellUser(this, tr("The cash flows could not be printed: %1.").arg(printFailure(printer)));
  }
}

// Builds the page as HTML from the sheet and from the results the last showResults() kept. Only
// the dated MIRR's reason is fetched anew, so the paper agrees with the window.
bool CashFlowsWindow::printTo(QPrinter& printer) {
  const Calculator& calc = doc_.calculator();
  const bool dated = sheet_.dated;
  // Dated, the second column is each row's date (its count stays kept).
  QString html = QStringLiteral(
                     "<h3>%1</h3><table cellpadding=3><tr><th>%2</th><th align=right>%3</th>"
                     "<th align=right>%4</th></tr>")
                     .arg((dated ? tr("Cash flows on their dates at %1 % a year")
                                 : tr("Cash flows at %1 % per period"))
                              .arg(moneyText(calc, sheet_.ratePercent))
                              .toHtmlEscaped(),
                          tr("Row").toHtmlEscaped(), tr("Amount").toHtmlEscaped(),
                          (dated ? tr("Date") : tr("Count")).toHtmlEscaped());
  // The second column has three cases: the count when undated, the ISO date when dated, and "-"
  // for a dated row that has no date yet.
  for (size_t k = 0; k < sheet_.rows.size(); ++k) {
    const std::optional<Date> date = sheet_.dateOf(k);
    const QString second = !dated ? localeWhole(sheet_.rows[k].count)
                           : date ? QString::fromStdString(formatIsoDate(*date))
                                  : QStringLiteral("-");
    // arg(k) fills %1 first, giving CF0 for the first row; the next call then fills %2 and %3
    // together.
    html +=
        QStringLiteral("<tr><td>CF%1</td><td align=right>%2</td><td align=right>%3</td></tr>")
            .arg(k)
            .arg(moneyText(calc, sheet_.rows[k].amount).toHtmlEscaped(), second.toHtmlEscaped());
  }
  html += QStringLiteral("</table>");
  // `name` is the key that result() understands and is not translated. The captions are only
  // marked for translation here and go through tr() in the loop.
  const struct {
    const char* name;
    const char* caption;
    const char* datedCaption;
  } results[] = {{"npv", QT_TR_NOOP("NPV: %1"), QT_TR_NOOP("XNPV: %1")},
                 {"nfv", QT_TR_NOOP("NFV: %1"), QT_TR_NOOP("NFV: %1")},
                 {"irr", QT_TR_NOOP("IRR: %1"), QT_TR_NOOP("XIRR: %1")},
                 {"mirr", QT_TR_NOOP("MIRR: %1"), QT_TR_NOOP("MIRR: %1")},
                 {"payback", QT_TR_NOOP("PAYBACK: %1"), QT_TR_NOOP("PAYBACK: %1")}};
  for (const auto& r : results) {
    const QString name = QString::fromLatin1(r.name);
    QStringList shown;
    if (name == QLatin1String("irr")) {
      // Every rate, not only the one chosen in the window.
      for (double rate : irrValues_) shown << moneyText(calc, rate);
    } else if (name == QLatin1String("payback")) {
      // At most one of these two holds: an undated calculation clears the date, a dated one resets
      // the number.
      if (paybackValue_) shown << localeWhole(static_cast<long long>(*paybackValue_));
      if (!paybackDate_.isEmpty()) shown << paybackDate_;
    } else if (const auto v = result(name)) {
      shown << moneyText(calc, *v);
    } else if (dated && name == QLatin1String("mirr")) {
      // Why there is none, rather than a dash.
      shown << financeReason(datedModifiedInternalRate().why);
    }
    if (shown.isEmpty()) shown << QStringLiteral("-");
    // Escaping comes last, over caption and values together, so a "<" in a translation or a reason
    // prints as a character instead of opening a tag.
    html += QStringLiteral("<p>%1</p>")
                .arg(tr(dated ? r.datedCaption : r.caption)
                         .arg(shown.join(QStringLiteral("; ")))
                         .toHtmlEscaped());
  }
  QTextDocument doc;
  doc.setHtml(html);
  doc.print(&printer);
  // QTextDocument::print() returns nothing, so the printer's state is what tells whether it
  // failed.
  return printer.printerState() != QPrinter::Error;
}

// Ctrl+V in the table takes rows from the clipboard, as a CSV file's.
void addPasteRows(CashFlowsWindow& window) {
  // The table is the parent and so deletes the action with itself.
  auto* paste =
      new QAction(QCoreApplication::translate("CashFlowsWindow", "Paste Rows"), &window.table());
  paste->setObjectName(QStringLiteral("pasteRowsAction"));
  paste->setShortcut(QKeySequence::Paste);
  // With the widget context the shortcut works only while the table itself has the focus; Ctrl+V
  // in a rate field or an open cell editor still pastes plain text there.
  paste->setShortcutContext(Qt::WidgetShortcut);
  // The window as the context object ends the connection when it is destroyed, so the captured
  // reference is not used after that.
  QObject::connect(paste, &QAction::triggered, &window, [&window] {
    window.takeRows(QGuiApplication::clipboard()->text(),
                    QCoreApplication::translate("CashFlowsWindow", "the clipboard"));
  });
  window.table().addAction(paste);
  // This policy builds the context menu from the table's own actions, which is how Paste Rows gets
  // into it.
  window.table().setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace zelk
