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

#include "engine/display.h"
#include "finance/cash_flow_file.h"
#include "ui/atomic_file.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/platform/user_message.h"
#include "ui/qt/sheets/cash_flows_window.h"

namespace zelk {

namespace {

// A CSV of the largest worksheet is a few hundred kilobytes; anything far
// larger is not a worksheet.
constexpr qint64 kLargestCsv = 16 << 20;

}  // namespace

bool CashFlowsWindow::takeRows(const QString& csvText, const QString& from) {
  const CashFlowText read = parseCashFlowText(csvText.toStdString());
  std::string why = read.error;
  if (why.empty()) why = replaceCashFlowRows(sheet_, read.rows);
  if (!why.empty()) {
    note_->setText(QStringLiteral("The rows in %1 were not taken: %2.")
                       .arg(from, QString::fromStdString(why)));
    return false;
  }
  note_->clear();
  reload();
  changed();
  return true;
}

void CashFlowsWindow::importCsv() {
  const QString path =
      QFileDialog::getOpenFileName(this, QStringLiteral("Import Cash Flows"), csvFolder_.path(),
                                   QStringLiteral("CSV files (*.csv);;All files (*)"));
  if (path.isEmpty()) return;
  csvFolder_.remember(path);
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly) || f.size() > kLargestCsv) {
    tellUser(
        this,
        QStringLiteral("%1 could not be read as cash flows.").arg(QDir::toNativeSeparators(path)));
    return;
  }
  takeRows(QString::fromUtf8(f.readAll()), QDir::toNativeSeparators(path));
}

void CashFlowsWindow::exportCsv() {
  const QString path =
      askFileToSave(this, csvFolder_,
                    {QStringLiteral("exportFlowsDialog"),
                     QStringLiteral("Export Cash Flows as CSV"), QStringLiteral("cash-flows.csv"),
                     QStringLiteral("CSV files (*.csv);;All files (*)"), QStringLiteral("csv")});
  if (path.isEmpty()) return;
  std::string why;
  if (!writeFileAtomically(QFile::encodeName(path).toStdString(), cashFlowCsv(sheet_.rows), why)) {
    tellUser(this, QStringLiteral("The cash flows could not be saved in %1: %2.")
                       .arg(QDir::toNativeSeparators(path), QString::fromStdString(why)));
  }
}

void CashFlowsWindow::printSheet() {
  QPrinter printer(QPrinter::HighResolution);
  if (!askToPrint(this, printer,
                  {QStringLiteral("printFlowsDialog"), QStringLiteral("Print Cash Flows"),
                   QStringLiteral("Zelk cash flows"), QStringLiteral("cash-flows.pdf")})) {
    return;
  }
  const Calculator& calc = calc_.calculator();
  QString html = QStringLiteral(
                     "<h3>Cash flows at %1 % per period</h3><table cellpadding=3>"
                     "<tr><th>Row</th><th align=right>Amount</th>"
                     "<th align=right>Count</th></tr>")
                     .arg(QString::fromStdString(formatForDisplay(calc, sheet_.ratePercent)));
  for (size_t k = 0; k < sheet_.rows.size(); ++k) {
    html += QStringLiteral("<tr><td>CF%1</td><td align=right>%2</td><td align=right>%3</td></tr>")
                .arg(k)
                .arg(QString::fromStdString(formatForDisplay(calc, sheet_.rows[k].amount)))
                .arg(sheet_.rows[k].count);
  }
  html += QStringLiteral("</table>");
  for (const QString& name : {QStringLiteral("npv"), QStringLiteral("nfv"), QStringLiteral("irr"),
                              QStringLiteral("mirr"), QStringLiteral("payback")}) {
    const auto v = result(name);
    html += QStringLiteral("<p>%1: %2</p>")
                .arg(name.toUpper(),
                     v ? QString::fromStdString(formatForDisplay(calc, *v)) : QStringLiteral("-"));
  }
  QTextDocument doc;
  doc.setHtml(html);
  doc.print(&printer);
  if (printer.printerState() == QPrinter::Error) {
    tellUser(this,
             QStringLiteral("The cash flows could not be printed: %1.").arg(printFailure(printer)));
  }
}

// Ctrl+V in the table takes rows from the clipboard, as a CSV file's.
void addPasteRows(CashFlowsWindow& window) {
  auto* paste = new QAction(QStringLiteral("Paste Rows"), &window.table());
  paste->setObjectName(QStringLiteral("pasteRowsAction"));
  paste->setShortcut(QKeySequence::Paste);
  paste->setShortcutContext(Qt::WidgetShortcut);
  QObject::connect(paste, &QAction::triggered, &window, [&window] {
    window.takeRows(QGuiApplication::clipboard()->text(), QStringLiteral("the clipboard"));
  });
  window.table().addAction(paste);
  window.table().setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace zelk
