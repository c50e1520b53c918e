// SPDX-License-Identifier: MIT
// The diagram and the schedule windows where the user's locale is German:
// every number they write, in the table, its note, the rows copied, the
// printout and the diagram's labels and sentence, is written the German
// way, and the CSV file keeps the point.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

#include "schedule_fixture.h"
#include "ui/money/diagram.h"
#include "ui/qt/money/diagram_window.h"
#include "ui/qt/money/schedule_printer.h"
#include "ui/qt/platform/translations.h"

// Runs the loan through both windows with German as the default locale and compares the finished
// texts, so the locale and the translator have to be in place before init opens the first window.
// They are set once for the whole run and taken back at the end, while the window and its folders
// are new for each test. Each test types the keys of a loan, opens the window it needs and reads
// the result from the model, the clipboard, a file or the text of a PDF.
class MoneyLocaleTest : public QObject, ScheduleFixture {
  Q_OBJECT

  QString cell(int row, int column) {
    return model().data(model().index(row, column), Qt::DisplayRole).toString();
  }

  // The default locale as it was when the test object was built, which is before initTestCase
  // replaces it; cleanupTestCase puts it back.
  QLocale before_;

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A failure here ends the run before the first test, so a missing German catalogue shows up as
    // itself and not as a row of wrong texts.
    QCOMPARE(zelk::installTranslations(*qApp), QStringLiteral("de"));
  }
  void cleanupTestCase() {
    QLocale::setDefault(before_);
    // findChildren hands back a list of its own, so deleting a translator does not disturb the
    // loop.
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }
  void init() {
    useEmptyFolders();
    openWindow();
  }
  void cleanup() { closeWindow(); }

  void scheduleTableAndNote() {
    type(kLoan);
    open();
    QCOMPARE(cell(0, zelk::ScheduleModel::Payment), QStringLiteral("1.264,14"));
    QCOMPARE(cell(0, zelk::ScheduleModel::Interest), QStringLiteral("1.083,33"));
    QCOMPARE(cell(0, zelk::ScheduleModel::Balance), QStringLiteral("199.819,19"));
    const QString note = window()->note().text();
    // The note has the payment, the amount and the rate per period: 1.083,33 of interest on
    // 200.000,00 is 0,54 %.
    for (const char* n : {"1.264,14", "200.000,00", "0,54"})
      QVERIFY2(note.contains(QLatin1String(n)), qPrintable(note));
    window()->groupByYear().setChecked(true);
    // Rows 0 to 11 are the first twelve periods, so row 12 is the first subtotal: 12 x 1264.14 =
    // 15169.68.
    QCOMPARE(cell(12, zelk::ScheduleModel::Payment), QStringLiteral("15.169,68"));
    // A million periods: the period grouped too.
    type("1000000n0i2000000000v");
    // Grouping is still on: 1,000,000 periods make 83,333 full years and one of 4 periods, so
    // 83,334 subtotals. The last row is a subtotal, which puts the last period at rowCount - 2.
    QTRY_COMPARE(model().rowCount(), 1000000 + 83334);
    QCOMPARE(cell(model().rowCount() - 2, zelk::ScheduleModel::Period),
             QStringLiteral("1.000.000"));
  }

  void copiedRowsAndCsv() {
    type(kLoan);
    open();
    window()->table().selectRow(0);
    window()->copySelection();
    const QStringList lines =
        QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One selected row gives two lines, as the column headings are copied above it.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].split(QLatin1Char('\t')).value(1),
             model()
                 .headerData(zelk::ScheduleModel::Payment, Qt::Horizontal, Qt::DisplayRole)
                 .toString());
    // Plain decimals with the locale's comma, for a spreadsheet to read.
    QCOMPARE(lines[1], QStringLiteral("1\t1264,14\t1083,33\t180,81\t199819,19\t1083,33"));
    // The file keeps the point, whatever the locale.
    const QString path = folder(QStringLiteral("loan.csv"));
    QString why;
    QVERIFY2(window()->exportCsv(path, why), qPrintable(why));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")).value(1),
             QStringLiteral("1,1264.14,1083.33,180.81,199819.19,1083.33"));
  }

  void printout() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      QSKIP("pdftotext is not installed");
    }
    type(kLoan);
    open();
    const QString pdf = folder(QStringLiteral("loan.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Page 1 is enough, since the texts looked for below are the loan's amount and its first row.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(1, 1);
    QVERIFY(zelk::printSchedule(printer, model(), {0, 1, 2}, window()->title(),
                                QDateTime(QDate(2024, 5, 6), QTime(7, 8))) > 0);
    QProcess p;
    // The final "-" sends the text to standard output, where it is read below, and -layout keeps
    // the columns side by side.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* n : {"200.000,00", "1.264,14", "1.083,33", "199.819,19"})
      QVERIFY2(text.contains(QLatin1String(n)), qPrintable(text));
  }

  void diagramLabelsAndSentence() {
    type(kLoan);
    action("diagramAction")->trigger();
    auto* diagram = w->findChild<zelk::DiagramWindow*>(QStringLiteral("diagramWindow"));
    QVERIFY(diagram != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(diagram));
    const zelk::DiagramModel& m = diagram->view().model();
    // The first arrow is the amount, the second the first payment.
    QCOMPARE(QString::fromStdString(m.arrows.front().label), QStringLiteral("200.000,00"));
    QCOMPARE(QString::fromStdString(m.arrows[1].label), QStringLiteral("1.264,14"));
    QVERIFY(QString::fromStdString(m.rateLabel).startsWith(QStringLiteral("0,54 %")));
    const QString sentence = diagram->view().accessibleDescription();
    for (const char* n : {"200.000,00", "1.264,14", "0,54 %", "0,00"})
      QVERIFY2(sentence.contains(QLatin1String(n)), qPrintable(sentence));
  }
};

QTEST_MAIN(MoneyLocaleTest)
#include "test_money_locale.moc"
