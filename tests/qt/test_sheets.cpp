// SPDX-License-Identifier: MIT
// The worksheet windows offscreen: the registers following keys, a day
// count sent to X as typing would, and the cash-flow worksheet's cells,
// results and kept rows across a restart.
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <cmath>

#include "engine/calculator.h"
#include "engine/display.h"
#include "kept_state_fixture.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/platform/translations.h"
#include "ui/qt/sheets/cash_flows_window.h"
#include "ui/qt/sheets/date_field.h"
#include "ui/qt/sheets/dates_window.h"
#include "ui/qt/sheets/flow_chart.h"
#include "ui/qt/sheets/registers_window.h"
#include "ui/sheets/register_rows.h"

namespace {

// The spreadsheets' documented XNPV and XIRR example.
const char* const kFundDates[] = {"2008-01-01", "2008-03-01", "2008-10-30", "2009-02-15",
                                  "2009-04-01"};
const char kFundRows[] = "-10000\n2750\n4250\n3250\n2750\n";
constexpr double kFundXnpvAt9 = 2086.647602;
constexpr double kFundXirr = 37.336253;

QStringList column(const QTableWidget& t, int c) {
  QStringList out;
  for (int r = 0; r < t.rowCount(); ++r) out << t.item(r, c)->text();
  return out;
}

}  // namespace

class SheetsTest : public QObject, KeptStateFixture {
  Q_OBJECT

  template <class W>
  W* openSheet(const char* action, const char* name) {
    QAction* a = WindowFixture::action(action);
    if (a == nullptr) return nullptr;
    a->trigger();
    return w->findChild<W*>(QString::fromLatin1(name));
  }
  zelk::CashFlowsWindow* flows() {
    return openSheet<zelk::CashFlowsWindow>("cashFlowsAction", "cashFlowsWindow");
  }
  static QString text(zelk::CashFlowsWindow* cf, const char* label) {
    return cf->findChild<QLabel*>(QLatin1String(label))->text();
  }
  static void setRate(zelk::CashFlowsWindow* cf, const char* rate) {
    auto* edit = cf->findChild<QLineEdit*>(QStringLiteral("rateEdit"));
    edit->clear();
    QTest::keyClicks(edit, QLatin1String(rate));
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

  // Where numbers are written the German way, every worksheet writes and
  // reads them so.
  void germanNumbers() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    open(false);
    type("1234.5\r");
    auto* regs = openSheet<zelk::RegistersWindow>("registersAction", "registersWindow");
    QVERIFY(regs != nullptr);
    const QTableWidgetItem* x = regs->table().item(0, 2);
    QCOMPARE(x->text(), QStringLiteral("1.234,50"));
    QCOMPARE(x->toolTip(), QStringLiteral("1.234,5"));
    QCOMPARE(x->data(Qt::AccessibleTextRole).toString(), QStringLiteral("X: 1.234,50"));
    regs->table().setCurrentCell(0, 0);
    regs->copyCurrent();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1.234,5"));
    type("0.000012345\r");
    QCOMPARE(regs->table().item(0, 2)->text(), QStringLiteral("1,2345E-05"));

    auto* dates = openSheet<zelk::DatesWindow>("datesAction", "datesWindow");
    QVERIFY(dates != nullptr);
    dates->from().edit().setText(QStringLiteral("2000-01-01"));
    dates->to().edit().setText(QStringLiteral("2024-01-01"));
    QCOMPARE(dates->findChild<QLabel*>(QStringLiteral("actualDays"))->text(),
             QStringLiteral("8.766"));
    QCOMPARE(dates->findChild<QLabel*>(QStringLiteral("days360"))->text(), QStringLiteral("8.640"));
    dates->start().edit().setText(QStringLiteral("2024-01-01"));
    dates->days().setText(QStringLiteral("1.000"));  // typed as German writes it
    QVERIFY2(dates->findChild<QLabel*>(QStringLiteral("shiftedDate"))
                 ->text()
                 .startsWith(QStringLiteral("2026-09-27")),
             qPrintable(dates->findChild<QLabel*>(QStringLiteral("shiftedDate"))->text()));

    zelk::CashFlowsWindow* cf = flows();
    QVERIFY(cf != nullptr);
    QVERIFY(cf->takeRows(QStringLiteral("-10000\n2500,5\n"), QString()));
    auto* rate = cf->findChild<QLineEdit*>(QStringLiteral("rateEdit"));
    rate->clear();
    QTest::keyClicks(rate, QStringLiteral("2,5"));
    QCOMPARE(cf->note().text(), QString());
    QTableWidget& t = cf->table();
    QCOMPARE(t.item(0, 0)->text(), QStringLiteral("-10.000"));
    QCOMPARE(t.item(1, 0)->text(), QStringLiteral("2.500"));
    const struct {
      const char* name;
      const char* text;
    } results[] = {{"npvResult", "1.614,57"},
                   {"nfvResult", "1.826,74"},
                   {"mirrResult", "5,61"},
                   {"paybackResult", "period 5"}};
    for (const auto& r : results) {
      QCOMPARE(cf->findChild<QLabel*>(QLatin1String(r.name))->text(), QLatin1String(r.text));
    }
    QCOMPARE(cf->findChild<QComboBox*>(QStringLiteral("irrChoice"))->itemText(0),
             QStringLiteral("7,93"));
    // Cells read the decimal comma and grouping as they show them.
    const struct {
      int column;
      const char* typed;
      double amount;
      long count;
    } cells[] = {{0, "1,250", 1.25, 5}, {0, "-2.600,5", -2600.5, 5}, {1, "1.000", -2600.5, 1000}};
    for (const auto& c : cells) {
      t.item(1, c.column)->setText(QLatin1String(c.typed));
      QCOMPARE(cf->note().text(), QString());
      QCOMPARE(w->cashFlows().rows[1].amount, c.amount);
      QCOMPARE(w->cashFlows().rows[1].count, c.count);
    }
    QCOMPARE(t.item(1, 1)->text(), QStringLiteral("1.000"));
  }

  void registersFollowEveryKey() {
    openWindow();
    QVERIFY(w->findChild<QWidget*>(QStringLiteral("registersWindow")) ==
            nullptr);  // not made at start
    auto* regs = openSheet<zelk::RegistersWindow>("registersAction", "registersWindow");
    QVERIFY(regs != nullptr);
    for (const char* keys : {"2\r3+", "5n7i", "1000v", "bf", "12.5\r"}) {
      type(keys);
      QCoreApplication::processEvents();
      const std::vector<zelk::RegisterRow> rows = zelk::registerRows(engine());
      QCOMPARE(regs->table().rowCount(), int(rows.size()));
      for (size_t k = 0; k < rows.size(); ++k) {
        const QTableWidgetItem* v = regs->table().item(int(k), 2);
        QCOMPARE(v->text(), QString::fromStdString(rows[k].shown));
        QCOMPARE(v->data(Qt::AccessibleTextRole).toString(),
                 QString::fromStdString(zelk::spokenRow(rows[k])));
      }
    }
    // Copy puts the full value of the row chosen on the clipboard.
    shoot(regs, "registers.png");
    regs->table().setCurrentCell(0, 0);
    regs->copyCurrent();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12.5"));
  }

  void dayCountToXLiftsTheStack() {
    openWindow();
    type("7\r");
    auto* dates = openSheet<zelk::DatesWindow>("datesAction", "datesWindow");
    QVERIFY(dates != nullptr);
    dates->from().edit().setText(QStringLiteral("2024-01-31"));
    dates->to().edit().setText(QStringLiteral("2024-02-30"));
    // A date that does not exist is named, and nothing can go to X.
    QVERIFY(dates->to().note().text().contains(QStringLiteral("not a date")));
    auto* actual = dates->findChild<QPushButton*>(QStringLiteral("actualToX"));
    QVERIFY(!actual->isEnabled());
    dates->to().edit().setText(QStringLiteral("2024-03-31"));
    QCOMPARE(dates->to().note().text(), QStringLiteral("Sunday"));
    dates->start().edit().setText(QStringLiteral("2024-02-29"));
    dates->days().setText(QStringLiteral("365"));
    shoot(dates, "dates.png");
    const int lines = tapeLines().size();
    actual->click();
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, 60.0);
    QCOMPARE(engine().regs.gStackRegs[1].gRegister, 7.0);
    dates->findChild<QPushButton*>(QStringLiteral("days360ToX"))->click();
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, 60.0);  // 30/360: Jan 30 to Mar 30
    QCOMPARE(engine().regs.gStackRegs[1].gRegister, 60.0);
    QCOMPARE(engine().regs.gStackRegs[2].gRegister, 7.0);
    // Each number is on the tape as a typed one is once the next key ends it.
    type("+");
    const QStringList after = tapeLines();
    QVERIFY2(after.size() > lines, qPrintable(after.join('|')));
    QVERIFY(after.join('|').contains(QStringLiteral("60")));
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, 120.0);
  }

  // A date moved beyond the calendar says how far, "1 day" or "2 days".
  void dateBeyondTheCalendarCountsDays() {
    QCOMPARE(zelk::installTranslations(*qApp), QString());  // English, with its plurals
    openWindow();
    auto* dates = openSheet<zelk::DatesWindow>("datesAction", "datesWindow");
    QVERIFY(dates != nullptr);
    const struct {
      const char* start;
      const char* days;
      const char* said;
    } cases[] = {
        {"9999-12-31", "1", "9999-12-31 plus 1 day is outside the range of dates"},
        {"9999-12-30", "2", "9999-12-30 plus 2 days is outside the range of dates"},
        {"1582-10-15", "-1", "1582-10-15 minus 1 day is outside the range of dates"},
        {"1582-10-16", "-1000", "1582-10-16 minus 1000 days is outside the range of dates"},
    };
    for (const auto& c : cases) {
      dates->start().edit().setText(QLatin1String(c.start));
      dates->days().setText(QLatin1String(c.days));
      const QString said = dates->findChild<QLabel*>(QStringLiteral("shiftedDate"))->text();
      QVERIFY2(said.startsWith(QLatin1String(c.said)), qPrintable(said));
    }
  }

  void cashFlowCellsResultsAndRestart() {
    open(false);
    keeper->keepFlows(w->cashFlows());
    QVERIFY(w->findChild<QWidget*>(QStringLiteral("cashFlowsWindow")) == nullptr);
    zelk::CashFlowsWindow* cf = flows();
    QVERIFY(cf != nullptr);
    for (int k = 0; k < 2; ++k)
      cf->findChild<QPushButton*>(QStringLiteral("addRowButton"))->click();
    QTableWidget& t = cf->table();
    QCOMPARE(t.rowCount(), 2);
    t.item(0, 0)->setText(QStringLiteral("-1000"));
    t.item(1, 0)->setText(QStringLiteral("600"));
    t.item(1, 1)->setText(QStringLiteral("2"));
    // Bad cells are refused where they are and the row keeps its value.
    t.item(1, 1)->setText(QStringLiteral("0"));
    QCOMPARE(t.item(1, 1)->text(), QStringLiteral("2"));
    QVERIFY(cf->note().text().contains(QStringLiteral("from 1 to")));
    t.item(0, 1)->setText(QStringLiteral("3"));
    QCOMPARE(t.item(0, 1)->text(), QStringLiteral("1"));
    t.item(1, 0)->setText(QStringLiteral("six"));
    QCOMPARE(t.item(1, 0)->text(), QStringLiteral("600"));
    auto* rate = cf->findChild<QLineEdit*>(QStringLiteral("rateEdit"));
    rate->clear();
    QTest::keyClicks(rate, QStringLiteral("10"));
    // -1000 + 600/1.1 + 600/1.21
    const double npv = -1000 + 600 / 1.1 + 600 / 1.21;
    QVERIFY(cf->result(QStringLiteral("npv")).has_value());
    QVERIFY(qAbs(*cf->result(QStringLiteral("npv")) - npv) < 1e-9);
    shoot(cf, "cash-flows.png");
    type("5\r");
    cf->findChild<QPushButton*>(QStringLiteral("npvToX"))->click();
    QVERIFY(qAbs(engine().regs.gStackRegs[0].gRegister - npv) < 1e-9);
    QCOMPARE(engine().regs.gStackRegs[1].gRegister, 5.0);

    // Kept across a restart without opening the window.
    QVERIFY(keeper->save());
    const zelk::CashFlowSheet kept = w->cashFlows();
    closeByUser();
    open(false);
    keeper->keepFlows(w->cashFlows());
    QCOMPARE(keeper->restore(), QString());
    QVERIFY(w->cashFlows() == kept);
    zelk::CashFlowsWindow* again = flows();
    QCOMPARE(again->table().rowCount(), 2);
    QCOMPARE(again->table().item(1, 0)->text(), QStringLiteral("600"));
    QCOMPARE(again->findChild<QLineEdit*>(QStringLiteral("rateEdit"))->text(),
             QStringLiteral("10"));
  }
  // A refusal longer than two lines shows whole under the table, at any
  // width of the window, without waiting for the event loop.
  void longRefusalShowsWhole() {
    open(false);
    zelk::CashFlowsWindow* cf = flows();
    QVERIFY(cf != nullptr);
    const QString from = QStringLiteral("/home/someone/Documents/Projects/Rental flat/") +
                         QStringLiteral("Cash flows of the second mortgage offer.csv");
    QVERIFY(!cf->takeRows(QStringLiteral("-1000\n250,5\n300,0\n"), from));
    QLabel& note = cf->note();
    QVERIFY(note.text().contains(QStringLiteral("line 3")));
    const auto* below = cf->findChild<QPushButton*>(QStringLiteral("addRowButton"));
    for (int width : {820, 640, 560}) {
      cf->resize(width, 480);
      const int needed = note.heightForWidth(note.width());
      QVERIFY2(needed > 2 * note.fontMetrics().lineSpacing(), qPrintable(QString::number(width)));
      QVERIFY2(note.height() >= needed,
               qPrintable(QStringLiteral("%1: %2 < %3").arg(width).arg(note.height()).arg(needed)));
      QVERIFY(note.geometry().bottom() < below->mapTo(cf, QPoint(0, 0)).y());
    }
    // Taken rows clear it.
    QVERIFY(cf->takeRows(QStringLiteral("-1000\n250,5\n"), from));
    QVERIFY(note.text().isEmpty());
  }

  // Rows as a spreadsheet saves them are taken; a refusal quotes the line.
  void takesSpreadsheetRows() {
    open(false);
    zelk::CashFlowsWindow* cf = flows();
    QVERIFY(cf != nullptr);
    const QString german = QString::fromUtf8(
        "\xEF\xBB\xBF"
        "Betrag;Anzahl\r\n\"-1.000,50\";1\r\n250;4\r\n");
    QVERIFY2(cf->takeRows(german, QStringLiteral("flows.csv")), qPrintable(cf->note().text()));
    const std::vector<zelk::CashFlowRow> taken = w->cashFlows().rows;
    QCOMPARE(taken.size(), size_t(2));
    QCOMPARE(taken[0].amount, -1000.5);
    QCOMPARE(taken[1].amount, 250.0);
    QCOMPARE(taken[1].count, 4L);
    QVERIFY(!cf->takeRows(QStringLiteral("Amount,Count\n-1000,1\n\"250,5\n"),
                          QStringLiteral("flows.csv")));
    QCOMPARE(cf->note().text(), QStringLiteral("The rows in flows.csv were not taken: line 3: a "
                                               "quote is not closed (the line reads: \"250,5)."));
    QCOMPARE(w->cashFlows().rows.size(), taken.size());
  }

  // Results read as money, at the display's decimals: an NPV that is 0 but
  // for rounding reads 0.00. Hovering shows the full value, and To X sends it.
  void resultsReadAsMoney() {
    open(false);
    zelk::CashFlowsWindow* cf = flows();
    QVERIFY(cf != nullptr);
    QVERIFY(cf->takeRows(QStringLiteral("-100\n230\n-132\n"), QString()));
    auto* rate = cf->findChild<QLineEdit*>(QStringLiteral("rateEdit"));
    rate->clear();
    QTest::keyClicks(rate, QStringLiteral("10"));
    const double npv = cf->result(QStringLiteral("npv")).value_or(0);
    QVERIFY(npv != 0 && std::fabs(npv) < 1e-15);
    auto* npvLabel = cf->findChild<QLabel*>(QStringLiteral("npvResult"));
    auto* irr = cf->findChild<QComboBox*>(QStringLiteral("irrChoice"));
    const struct {
      const char* keys;  // typed first, on the calculator
      const char* zero;
      QStringList rates;
    } cases[] = {{"", "0.00", {"10.00", "20.00"}}, {"t4", "0.0000", {"10.0000", "20.0000"}}};
    for (const auto& c : cases) {
      type(c.keys);
      QCOMPARE(npvLabel->text(), QLatin1String(c.zero));
      QCOMPARE(cf->findChild<QLabel*>(QStringLiteral("nfvResult"))->text(), QLatin1String(c.zero));
      QStringList shown;
      for (int k = 0; k < irr->count(); ++k) shown << irr->itemText(k);
      QCOMPARE(shown, c.rates);
      QCOMPARE(cf->findChild<QLabel*>(QStringLiteral("mirrResult"))->text(), c.rates[0]);
    }
    bool read = false;
    QCOMPARE(QLocale().toDouble(npvLabel->toolTip(), &read), npv);
    QVERIFY(read);
    cf->findChild<QPushButton*>(QStringLiteral("npvToX"))->click();
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, npv);
  }

  // A result's To X is greyed while there is no result to send.
  void toXOnlyWithAResult() {
    open(false);
    zelk::CashFlowsWindow* cf = flows();
    QVERIFY(cf != nullptr);
    auto enabled = [cf] {
      QStringList on;
      for (const char* name : {"npv", "nfv", "irr", "mirr", "payback"}) {
        const auto* b = cf->findChild<QPushButton*>(QLatin1String(name) + QStringLiteral("ToX"));
        if (b != nullptr && b->isEnabled()) on << QLatin1String(name);
      }
      return on;
    };
    QCOMPARE(enabled(), QStringList());  // no flows yet
    auto* rate = cf->findChild<QLineEdit*>(QStringLiteral("rateEdit"));
    rate->clear();
    QTest::keyClicks(rate, QStringLiteral("3"));
    const struct {
      const char* rows;
      QStringList on;
    } cases[] = {
        {"-1000\n250,5\n", {"npv", "nfv", "irr", "mirr", "payback"}},
        {"100\n250,4\n", {"npv", "nfv"}},  // nothing paid: no rate, no payback
        {"-1000\n250,5\n", {"npv", "nfv", "irr", "mirr", "payback"}},
    };
    for (const auto& c : cases) {
      QVERIFY(cf->takeRows(QLatin1String(c.rows), QString()));
      QCOMPARE(enabled(), c.on);
    }
    // Deleting every row greys them all again.
    for (int k = 0; k < 2; ++k) {
      cf->table().setCurrentCell(0, 0);
      cf->findChild<QPushButton*>(QStringLiteral("deleteRowButton"))->click();
    }
    QCOMPARE(cf->table().rowCount(), 0);
    QCOMPARE(enabled(), QStringList());
  }

  // Add Row and Insert Row put the new row's amount in edit mode, with the
  // keyboard focus, so that the amount can be typed at once.
  void newRowIsEditedAtOnce() {
    open(false);
    zelk::CashFlowsWindow* cf = flows();
    QVERIFY(cf != nullptr);
    QTableWidget& t = cf->table();
    const struct {
      const char* button;
      int currentRow;  // before the click; -1 for none
      int newRow;
      const char* typed;
    } cases[] = {{"addRowButton", -1, 0, "-250.5"},
                 {"addRowButton", 0, 1, "100"},
                 {"insertRowButton", 1, 1, "-7.25"}};
    for (const auto& c : cases) {
      if (c.currentRow >= 0) t.setCurrentCell(c.currentRow, 1);
      cf->findChild<QPushButton*>(QLatin1String(c.button))->click();
      // The window's focus, which the keyboard reaches whenever it is active.
      auto* editor = qobject_cast<QLineEdit*>(cf->focusWidget());
      QVERIFY2(editor != nullptr && t.isAncestorOf(editor), c.button);
      QCOMPARE(t.currentRow(), c.newRow);
      QCOMPARE(t.currentColumn(), 0);
      QTest::keyClicks(editor, QLatin1String(c.typed));
      QTest::keyClick(editor, Qt::Key_Return);
      QCoreApplication::processEvents();  // the item view commits a queued edit
      QCOMPARE(w->cashFlows().rows.at(size_t(c.newRow)).amount, QByteArray(c.typed).toDouble());
    }
  }

  // The chart draws a bar per period while they fit at 3 pixels each, and
  // says so when each bar sums several.
  void chartBarsFollowPeriods() {
    open(false);
    zelk::CashFlowsWindow* cf = flows();
    QVERIFY(cf != nullptr);
    auto* chart = cf->findChild<zelk::FlowChart*>(QStringLiteral("flowChart"));
    QVERIFY(chart != nullptr);
    QVERIFY(cf->takeRows(QStringLiteral("-1000\n250,5\n"), QString()));
    QCOMPARE(chart->bars().amounts.size(), size_t(6));
    QCOMPARE(chart->groupNote(), QString());
    QVERIFY(cf->takeRows(QStringLiteral("-1000\n250,99999\n"), QString()));
    const zelk::CashFlowBars b = chart->bars();
    QVERIFY(b.periodsPerBar > 1);
    QVERIFY(b.amounts.size() * 3 <= size_t(chart->width()));
    QCOMPARE(
        chart->groupNote(),
        QStringLiteral("each bar: %1 periods").arg(QLocale().toString(qlonglong(b.periodsPerBar))));
  }

  // The Dated switch: dates proposed a year apart from today, typed over
  // with the example's, then XNPV, XIRR, the payback date and why there is
  // no MIRR; switching back shows the counts and results as before, and
  // switching again the same dates.
  void datedSwitchShowsXnpvAndXirr() {
    open(false);
    keeper->keepFlows(w->cashFlows());
    zelk::CashFlowsWindow* cf = flows();
    QVERIFY(cf != nullptr);
    QVERIFY(cf->takeRows(QStringLiteral("-10000\n2750\n4250,2\n3250\n2750\n"), QString()));
    setRate(cf, "9");
    QTableWidget& t = cf->table();
    const QStringList counts = column(t, 1);
    const std::optional<double> npv = cf->result(QStringLiteral("npv"));
    QVERIFY(npv.has_value());
    QCheckBox& dated = cf->datedSwitch();
    QVERIFY(!dated.isChecked());
    QCOMPARE(dated.accessibleName(), QStringLiteral("Dated: each row on a date"));
    // Tab goes from the switch to the table it changes.
    QWidget* next = dated.nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    QCOMPARE(next, static_cast<QWidget*>(&t));
    dated.click();
    QVERIFY(w->cashFlows().dated);
    QCOMPARE(t.horizontalHeaderItem(1)->text(), QStringLiteral("Date"));
    const QDate today = QDate::currentDate();
    QStringList proposed;
    for (int k = 0; k < 5; ++k) proposed << today.addYears(k).toString(Qt::ISODate);
    QCOMPARE(column(t, 1), proposed);
    for (int k = 0; k < 5; ++k) t.item(k, 1)->setText(QLatin1String(kFundDates[k]));
    // A day that is not in the calendar is refused where it is typed.
    t.item(2, 1)->setText(QStringLiteral("2009-02-29"));
    QCOMPARE(t.item(2, 1)->text(), QStringLiteral("2008-10-30"));
    QVERIFY2(cf->note().text().contains(QStringLiteral("February 2009 has 28 days")),
             qPrintable(cf->note().text()));
    QVERIFY(qAbs(cf->result(QStringLiteral("npv")).value_or(0) - kFundXnpvAt9) < 1e-6);
    QCOMPARE(text(cf, "npvResult"), QStringLiteral("2086.65"));
    auto* irr = cf->findChild<QComboBox*>(QStringLiteral("irrChoice"));
    QCOMPARE(irr->count(), 1);
    QVERIFY(qAbs(cf->result(QStringLiteral("irr")).value_or(0) - kFundXirr) < 1e-6);
    QCOMPARE(text(cf, "mirrResult"),
             QStringLiteral("not defined for dated flows, which have no periods"));
    QCOMPARE(text(cf, "paybackResult"), QStringLiteral("2009-04-01"));
    auto captions = [cf] {
      QStringList out;
      for (const QLabel* l : cf->findChildren<QLabel*>()) out << l->text();
      return out;
    };
    QVERIFY(captions().contains(QStringLiteral("XNPV:")));
    QVERIFY(captions().contains(QStringLiteral("XIRR % a year:")));
    QVERIFY(!cf->findChild<QPushButton*>(QStringLiteral("mirrToX"))->isEnabled());
    cf->findChild<QPushButton*>(QStringLiteral("irrToX"))->click();
    QVERIFY(qAbs(engine().regs.gStackRegs[0].gRegister - kFundXirr) < 1e-6);

    // Back and forth: nothing lost either way.
    const QStringList dates = column(t, 1);
    dated.click();
    QCOMPARE(column(t, 1), counts);
    QCOMPARE(cf->result(QStringLiteral("npv")), npv);
    QVERIFY(captions().contains(QStringLiteral("NPV:")));
    QVERIFY(!captions().contains(QStringLiteral("XNPV:")));
    dated.click();
    QCOMPARE(column(t, 1), dates);
    QVERIFY(qAbs(cf->result(QStringLiteral("npv")).value_or(0) - kFundXnpvAt9) < 1e-6);

    // Rows inserted and deleted keep their dates.
    t.setCurrentCell(1, 0);
    cf->findChild<QPushButton*>(QStringLiteral("insertRowButton"))->click();
    QCOMPARE(t.item(1, 1)->text(), QStringLiteral("2009-01-01"));  // a year after CF0
    QCOMPARE(t.item(2, 1)->text(), QStringLiteral("2008-03-01"));
    t.setCurrentCell(1, 0);
    cf->findChild<QPushButton*>(QStringLiteral("deleteRowButton"))->click();
    QCOMPARE(column(t, 1), dates);

    // Kept across a restart.
    QVERIFY(keeper->save());
    const zelk::CashFlowSheet kept = w->cashFlows();
    closeByUser();
    open(false);
    keeper->keepFlows(w->cashFlows());
    QCOMPARE(keeper->restore(), QString());
    QVERIFY(w->cashFlows() == kept);
    zelk::CashFlowsWindow* again = flows();
    QVERIFY(again->datedSwitch().isChecked());
    QCOMPARE(column(again->table(), 1), dates);
    shoot(again, "cash-flows-dated.png");
  }

  // A date cell is edited in the date field: typed, then Return.
  void dateCellEditsInTheDateField() {
    open(false);
    zelk::CashFlowsWindow* cf = flows();
    QVERIFY(cf != nullptr);
    QVERIFY(cf->takeRows(QStringLiteral("2024-01-05,-100\n2025-01-05,110\n"), QString()));
    QVERIFY(cf->datedSwitch().isChecked());
    QTableWidget& t = cf->table();
    t.setCurrentCell(1, 1);
    t.setFocus();
    t.editItem(t.item(1, 1));
    auto* field = t.findChild<zelk::DateField*>(QStringLiteral("flowDate"));
    QVERIFY(field != nullptr);
    QCOMPARE(field->edit().text(), QStringLiteral("2025-01-05"));
    QCOMPARE(field->edit().accessibleName(), QStringLiteral("Date of CF1"));
    QVERIFY(!field->note().isVisible());
    field->edit().setText(QStringLiteral("2026-01-05"));
    QCOMPARE(field->edit().toolTip(), QStringLiteral("Monday"));
    QTest::keyClick(&field->edit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(t.item(1, 1)->text(), QStringLiteral("2026-01-05"));
    QVERIFY(w->cashFlows().dateOf(1).has_value());
    QCOMPARE(w->cashFlows().dateOf(1)->year, 2026);

    // From the keyboard: Alt+Down opens the calendar, a day picked there
    // is the cell's once Return ends the edit.
    // The closed editor goes only when the event loop deletes it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    t.editItem(t.item(1, 1));
    field = t.findChild<zelk::DateField*>(QStringLiteral("flowDate"));
    QVERIFY(field != nullptr && field->isVisible());
    QTest::keyClick(&field->edit(), Qt::Key_Down, Qt::AltModifier);
    auto* calendar = field->findChild<QCalendarWidget*>(QStringLiteral("datePicker"));
    QVERIFY(calendar != nullptr);
    QCOMPARE(calendar->selectedDate(), QDate(2026, 1, 5));
    emit calendar->activated(QDate(2027, 3, 4));
    QCOMPARE(field->edit().text(), QStringLiteral("2027-03-04"));
    QTest::keyClick(&field->edit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(t.item(1, 1)->text(), QStringLiteral("2027-03-04"));
    QCOMPARE(w->cashFlows().dateOf(1)->month, 3);
  }

  // Dated rows go out as YYYY-MM-DD,AMOUNT and come back the same, the
  // sheet switched to dated; a file mixing the two is refused by its line.
  void datedCsvRoundTrip() {
    open(false);
    zelk::CashFlowsWindow* cf = flows();
    QVERIFY(cf != nullptr);
    QString dated;
    for (int k = 0; k < 5; ++k) {
      dated += QLatin1String(kFundDates[k]) + QLatin1Char(',') +
               QString::fromLatin1(kFundRows).split(QLatin1Char('\n'))[k] + QLatin1Char('\n');
    }
    QVERIFY2(cf->takeRows(dated, QStringLiteral("fund.csv")), qPrintable(cf->note().text()));
    const zelk::CashFlowSheet taken = w->cashFlows();
    QVERIFY(taken.dated);
    const QString path = folder(QStringLiteral("fund-out.csv"));
    QVERIFY(cf->exportCsvTo(path));
    QFile out(path);
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(out.readAll());
    QCOMPARE(written, QStringLiteral("# date,amount\n") + dated);
    // Undated rows make the sheet undated; the written file makes it dated again.
    QVERIFY(cf->takeRows(QStringLiteral("-1\n2,3\n"), QString()));
    QVERIFY(!cf->datedSwitch().isChecked());
    QVERIFY(cf->takeRows(written, path));
    QVERIFY(w->cashFlows() == taken);
    QVERIFY(cf->datedSwitch().isChecked());
    QVERIFY(!cf->takeRows(QStringLiteral("2008-01-01,-100\n250\n"), QStringLiteral("mixed.csv")));
    QCOMPARE(cf->note().text(),
             QStringLiteral("The rows in mixed.csv were not taken: line 2: this row has no date "
                            "and the rows above have one: dated and undated rows do not mix (the "
                            "line reads: 250)."));
    QVERIFY(w->cashFlows() == taken);
  }
};

QTEST_MAIN(SheetsTest)
#include "test_sheets.moc"
