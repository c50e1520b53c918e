// SPDX-License-Identifier: MIT
// What leaves the schedule window: rows copied with the real clipboard,
// the CSV export read back, and the printout to PDF read with pdftotext.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QtTest>
#include <cmath>

#include "schedule_fixture.h"
#include "ui/money/schedule_csv.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/money/schedule_printer.h"

// Follows schedule rows out of the window by three routes, clipboard, CSV file and PDF, and
// compares the text that arrives with the computed schedule. Each test keys in a loan, opens the
// window and then exports from its model. Row indexes start at 0 and periods at 1, and grouping by
// year adds subtotal rows to the model, so it must be switched on before rows are gathered for
// printing.
class ScheduleOutTest : public QObject, ScheduleFixture {
  Q_OBJECT

 private slots:
  void init() {
    useEmptyFolders();
    openWindow();
  }
  void cleanup() { closeWindow(); }

  void copySelectedRowsToTheClipboard() {
    type(kLoan);
    open();
    QTableView& table = window()->table();
    table.selectRow(1);
    // Select without Clear adds to the row already selected, giving rows 1 to 3, which are periods
    // 2 to 4.
    table.selectionModel()->select(
        QItemSelection(model().index(2, 0), model().index(3, zelk::ScheduleModel::ColumnCount - 1)),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table.setFocus();
    // Emptied first so that text from an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines =
        QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0],
             QStringLiteral("Period\tPayment\tInterest\tPrincipal\tBalance\tCumulative interest"));
    const zelk::AmortizationSchedule s = scheduleOf(engine());
    for (int k = 1; k <= 3; ++k) {
      const QStringList f = lines[k].split(QLatin1Char('\t'));
      QCOMPARE(f.size(), 6);
      const zelk::ScheduleRow r = s.row(k + 1);
      QCOMPARE(f[0].toLong(), r.period);
      int c = 1;
      for (double v : {r.payment, r.interest, r.principal, r.balance, r.cumulativeInterest}) {
        QVERIFY(std::fabs(number(f[c]) - v) <= 0.005);
        // QCOMPARE evaluates its argument once, so c moves on by exactly one column per value.
        QCOMPARE(f[c++], QString::fromStdString(zelk::centsText(v)));
      }
    }
  }

  void roundNumbersCopiedAsPlainDecimals() {
    // Payments of 100,000 on 300,000 at 1 %: round numbers of six digits.
    type("3n1i300000v100000hp");
    open();
    // The third and last period. The balance runs 203,000, 105,030, 6,080.30, so this payment is
    // still the full 100,000 and not a smaller remainder.
    window()->table().selectRow(2);
    window()->copySelection();
    // value(1) skips the headings and yields an empty string if nothing was copied, so the
    // comparison fails instead of indexing out of range.
    const QStringList f = QApplication::clipboard()
                              ->text()
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                              .value(1)
                              .split(QLatin1Char('\t'));
    QCOMPARE(f.value(1), QStringLiteral("100000.00"));
    // Rules out exponent forms such as 1e+05, which a spreadsheet or a reader could take for a
    // rounded figure.
    for (const QString& cell : f) QVERIFY2(!cell.contains(QLatin1Char('e')), qPrintable(cell));
  }

  void csvExportReadsBack() {
    type(kLoan);
    open();
    const QString path = folder(QStringLiteral("loan.csv"));
    QString why;
    QVERIFY2(window()->exportCsv(path, why), qPrintable(why));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One heading line and 360 periods; the empty piece after the final line break is dropped by
    // the split.
    QCOMPARE(lines.size(), 361);
    // The header function's text includes its line break, which the split removed.
    QCOMPARE(lines[0] + QStringLiteral("\r\n"), QString::fromStdString(zelk::scheduleCsvHeader()));
    const zelk::AmortizationSchedule s = scheduleOf(engine());
    // Money in cents, as the table shows it.
    const QRegularExpression cents(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
    for (int k = 1; k <= 360; ++k) {
      const QStringList f = lines[k].split(QLatin1Char(','));
      QCOMPARE(f.size(), 6);
      const zelk::ScheduleRow r = s.row(k);
      QCOMPARE(f[0].toLong(), r.period);
      for (int c = 1; c < 6; ++c) QVERIFY2(cents.match(f[c]).hasMatch(), qPrintable(f[c]));
      // Interest must match as a number, while the balance and the running total are held to half
      // a cent.
      QCOMPARE(number(f[2]), r.interest);
      QVERIFY(std::fabs(number(f[4]) - r.balance) <= 0.005);
      QVERIFY(std::fabs(number(f[5]) - r.cumulativeInterest) <= 0.005);
    }
    // A folder that is not there: refused with a reason, nothing claimed.
    QVERIFY(!window()->exportCsv(folder(QStringLiteral("none/loan.csv")), why));
    QVERIFY(!why.isEmpty());
  }

  void printToPdf() {
    // The PDF can only be read back with this external tool, so the test is skipped where it is
    // absent.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      QSKIP("pdftotext is not installed");
    }
    type("bf5n1i1000v200hp");
    open();
    window()->groupByYear().setChecked(true);
    const QString pdf = folder(QStringLiteral("lease.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Model rows, not periods: five payments and the Year 1 subtotal make six.
    QList<int> rows;
    for (int r = 0; r < model().rowCount(); ++r) rows << r;
    // The result is the number of pages. The time is passed in, so the printed stamp can be
    // checked as fixed text.
    QCOMPARE(zelk::printSchedule(printer, model(), rows, window()->title(),
                                 QDateTime(QDate(2024, 5, 6), QTime(7, 8))),
             1);
    QProcess p;
    // With -layout a table row stays on one line, which the pattern below relies on; the final "-"
    // sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("5 payments of 200.00 on a balance of 1,000.00")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Cumulative interest")));
    QVERIFY(text.contains(QStringLiteral("2024-05-06 07:08")));
    QVERIFY(text.contains(QStringLiteral("Year 1")));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    // Period 2: 8.00 of interest on 800, leaving 608.00.
    const QRegularExpression second(
        QStringLiteral("\\n\\s*2\\s+200\\.00\\s+8\\.00\\s+192\\.00\\s+608\\.00\\s+8\\.00"));
    QVERIFY2(second.match(text).hasMatch(), qPrintable(text));
  }
};

QTEST_MAIN(ScheduleOutTest)
#include "test_schedule_out.moc"
