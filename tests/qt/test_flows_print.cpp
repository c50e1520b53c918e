// SPDX-License-Identifier: MIT
// The cash-flow worksheet on paper: printed to PDF and read back with
// pdftotext, the rows and every result where the reader expects them.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

#include "engine/display.h"
#include "kept_state_fixture.h"
#include "ui/qt/sheets/cash_flows_window.h"

namespace {

// 8 % a period: 1000 paid now, 250 received four times, then 400.
constexpr double kRate = 8;
const double kFlows[] = {-1000, 250, 250, 250, 250, 400};

double presentValue(double ratePercent) {
  double sum = 0;
  for (int j = 0; j < 6; ++j) sum += kFlows[j] / std::pow(1 + ratePercent / 100, j);
  return sum;
}

}  // namespace

class FlowsPrintTest : public QObject, KeptStateFixture {
  Q_OBJECT

  zelk::CashFlowsWindow* sheet() {
    WindowFixture::action("cashFlowsAction")->trigger();
    auto* cf = w->findChild<zelk::CashFlowsWindow*>(QStringLiteral("cashFlowsWindow"));
    if (cf == nullptr || !cf->takeRows(QStringLiteral("-1000\n250,4\n400\n"), QString())) {
      return nullptr;
    }
    auto* rate = cf->findChild<QLineEdit*>(QStringLiteral("rateEdit"));
    rate->clear();
    QTest::keyClicks(rate, QStringLiteral("8"));
    return cf;
  }

  QString shown(double v) { return QString::fromStdString(zelk::formatForDisplay(engine(), v)); }

  // The PDF read back as text, the font's ligatures (fl, fi) as letters.
  static QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput())
        .replace(QChar(0xFB02), QStringLiteral("fl"))
        .replace(QChar(0xFB01), QStringLiteral("fi"));
  }

  // The worksheet printed to the PDF `name` in the test's folder and read
  // back; empty when printing failed.
  QString printedText(zelk::CashFlowsWindow& cf, const char* name) {
    const QString pdf = folder(QString::fromLatin1(name));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return cf.printTo(printer) ? pdfText(pdf) : QString();
  }

  // Whether `line` is a line of the printout, blanks standing for any run
  // of blanks.
  static bool hasLine(const QString& text, const QString& line) {
    const QString pattern =
        QRegularExpression::escape(line).replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
    return QRegularExpression(QStringLiteral("^\\s*%1\\s*$").arg(pattern),
                              QRegularExpression::MultilineOption)
        .match(text)
        .hasMatch();
  }

  // The number after "NAME: " in the printout.
  static double printed(const QString& text, const char* name) {
    const QRegularExpression re(QStringLiteral("\\b%1: (\\S+)").arg(QLatin1String(name)));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return NAN;
    return m.captured(1).remove(QLatin1Char(',')).toDouble();
  }

 private slots:
  // Numbers written without grouping, as the display writes them, unless a
  // test sets a locale of its own.
  void init() {
    useEmptyFolders();
    QLocale::setDefault(QLocale::c());
  }
  void cleanup() {
    closeWindow();
    QLocale::setDefault(QLocale::system());
  }

  void printsRowsAndResults() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      QSKIP("pdftotext is not installed");
    }
    open(false);
    zelk::CashFlowsWindow* cf = sheet();
    QVERIFY(cf != nullptr);
    const QString text = printedText(*cf, "flows.pdf");
    QVERIFY(!text.isEmpty());

    QVERIFY2(text.contains(QStringLiteral("Cash flows at %1 % per period").arg(shown(kRate))),
             qPrintable(text));
    QVERIFY2(QRegularExpression(QStringLiteral("Row\\s+Amount\\s+Count")).match(text).hasMatch(),
             qPrintable(text));
    const struct {
      int row;
      double amount;
      int count;
    } rows[] = {{0, -1000, 1}, {1, 250, 4}, {2, 400, 1}};
    for (const auto& r : rows) {
      const QRegularExpression line(QStringLiteral("CF%1\\s+%2\\s+%3\\b")
                                        .arg(r.row)
                                        .arg(QRegularExpression::escape(shown(r.amount)))
                                        .arg(r.count));
      QVERIFY2(line.match(text).hasMatch(), qPrintable(line.pattern() + '\n' + text));
    }
    QVERIFY(!text.contains(QStringLiteral("CF3")));

    // The results, to the display's two decimals, against sums done here.
    const double npv = presentValue(kRate);
    QVERIFY2(std::fabs(printed(text, "NPV") - npv) <= 0.005, qPrintable(text));
    QVERIFY(std::fabs(printed(text, "NFV") - npv * std::pow(1 + kRate / 100, 5)) <= 0.005);
    // The IRR to two decimals leaves the NPV near 0 (it moves about 20 a percent).
    const double irr = printed(text, "IRR");
    QVERIFY2(irr > kRate && std::fabs(presentValue(irr)) < 0.2, qPrintable(text));
    QVERIFY(printed(text, "MIRR") > kRate && printed(text, "MIRR") < irr);
    // Discounted, the flows pass 0 only with the 400 of period 5.
    QCOMPARE(printed(text, "PAYBACK"), 5.0);
  }

  // Flows with two internal rates print both; every number prints as money
  // in the user's locale, so an NPV that is 0 but for rounding prints as 0.
  void printsEveryRateAsMoney() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      QSKIP("pdftotext is not installed");
    }
    open(false);
    zelk::CashFlowsWindow* cf = sheet();
    QVERIFY(cf != nullptr);
    QVERIFY(cf->takeRows(QStringLiteral("-1000\n2300\n-1320\n"), QString()));
    auto* rate = cf->findChild<QLineEdit*>(QStringLiteral("rateEdit"));
    rate->clear();
    QTest::keyClicks(rate, QStringLiteral("10"));
    const struct {
      QLocale locale;
      QStringList lines;  // blanks stand for any run of blanks
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates),
         {"Cash flows at 10.00 % per period", "CF0 -1,000.00 1", "CF1 2,300.00 1",
          "IRR: 10.00; 20.00", "NPV: 0.00", "MIRR: 10.00"}},
        {QLocale(QLocale::German, QLocale::Germany),
         {"Cash flows at 10,00 % per period", "CF0 -1.000,00 1", "CF2 -1.320,00 1",
          "IRR: 10,00; 20,00", "NPV: 0,00", "NFV: 0,00"}},
    };
    for (const auto& c : cases) {
      QLocale::setDefault(c.locale);
      const QString text = printedText(*cf, "two-rates.pdf");
      QVERIFY(!text.isEmpty());
      for (const QString& line : c.lines) {
        const QString pattern =
            QRegularExpression::escape(line).replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\s*%1\\s*$").arg(pattern),
                                    QRegularExpression::MultilineOption)
                     .match(text)
                     .hasMatch(),
                 qPrintable(line + ('\n' + text)));
      }
    }
  }

  // A result there is none of prints as a dash, not as a stale number.
  void missingResultsPrintAsDash() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      QSKIP("pdftotext is not installed");
    }
    open(false);
    zelk::CashFlowsWindow* cf = sheet();
    QVERIFY(cf != nullptr);
    QVERIFY(cf->takeRows(QStringLiteral("100\n250,4\n"), QString()));  // nothing paid
    const QString text = printedText(*cf, "received.pdf");
    QVERIFY(!text.isEmpty());
    for (const char* name : {"IRR", "MIRR", "PAYBACK"}) {
      const QRegularExpression dash(QStringLiteral("\\b%1: -\\s*$").arg(QLatin1String(name)),
                                    QRegularExpression::MultilineOption);
      QVERIFY2(dash.match(text).hasMatch(), qPrintable(name + ('\n' + text)));
    }
    QVERIFY(std::fabs(printed(text, "NPV") - (100 + 250 * (1 - std::pow(1.08, -4)) / 0.08)) <=
            0.005);
  }

  // Dated, each row prints with its date, and the results as the window
  // shows them: XNPV, every XIRR, the payback date and why there is no MIRR.
  void printsDatesWhenDated() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      QSKIP("pdftotext is not installed");
    }
    open(false);
    zelk::CashFlowsWindow* cf = sheet();
    QVERIFY(cf != nullptr);
    QVERIFY(cf->takeRows(QStringLiteral("2008-01-01,-10000\n2008-03-01,2750\n2008-10-30,4250\n"
                                        "2009-02-15,3250\n2009-04-01,2750\n"),
                         QString()));
    auto* rate = cf->findChild<QLineEdit*>(QStringLiteral("rateEdit"));
    rate->clear();
    QTest::keyClicks(rate, QStringLiteral("9"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString text = printedText(*cf, "dated.pdf");
    QVERIFY(!text.isEmpty());
    for (const char* line :
         {"Cash flows on their dates at 9.00 % a year", "Row Amount Date",
          "CF0 -10,000.00 2008-01-01", "CF2 4,250.00 2008-10-30", "CF4 2,750.00 2009-04-01",
          "XNPV: 2,086.65", "NFV: -", "XIRR: 37.34",
          "MIRR: not defined for dated flows, which have no periods", "PAYBACK: 2009-04-01"}) {
      QVERIFY2(hasLine(text, QLatin1String(line)), qPrintable(line + ('\n' + text)));
    }
    // Undated again, the counts print as before.
    cf->findChild<QCheckBox*>(QStringLiteral("datedSwitch"))->click();
    const QString undated = printedText(*cf, "undated.pdf");
    QVERIFY2(hasLine(undated, QStringLiteral("CF4 2,750.00 1")), qPrintable(undated));
    QVERIFY(!undated.contains(QStringLiteral("2008")));
  }
};

QTEST_MAIN(FlowsPrintTest)
#include "test_flows_print.moc"
