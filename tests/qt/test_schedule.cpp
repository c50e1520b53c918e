// SPDX-License-Identifier: MIT
// The amortization schedule window offscreen: its rows against the
// schedule the AMORT key gives, a million periods opened on demand, the BEG
// note, the paid-off row, yearly subtotals and the chart.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include <cmath>

#include "engine/calculator.h"
#include "finance/amortization_schedule.h"
#include "schedule_fixture.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/money/schedule_chart.h"

class ScheduleTest : public QObject, ScheduleFixture {
  Q_OBJECT

 private slots:
  void init() {
    useEmptyFolders();
    openWindow();
  }
  void cleanup() { closeWindow(); }

  void rowsAreWhatAmortGives() {
    QAction* a = action("scheduleAction");
    QCOMPARE(a->text(), QStringLiteral("&Amortization Schedule..."));
    QCOMPARE(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    QVERIFY(window() == nullptr);  // nothing made before it is asked for
    type(kLoan);
    const zelk::Calculator before = engine();
    open();
    const zelk::AmortizationSchedule s = scheduleOf(engine());
    QCOMPARE(model().rowCount(), 360);
    for (long p : {1L, 2L, 13L, 180L, 359L, 360L}) {
      const zelk::ScheduleModel::Entry e = model().entry(static_cast<int>(p - 1));
      QVERIFY(!e.subtotal);
      compareRows(e.values, s.row(p));
    }
    // The first payment: 1,083.33 of interest on 200,000 at 0.541666 %.
    auto cell = [this](int row, int col) {
      return model().data(model().index(row, col), Qt::DisplayRole).toString();
    };
    QCOMPARE(cell(0, zelk::ScheduleModel::Period), QStringLiteral("1"));
    QCOMPARE(cell(0, zelk::ScheduleModel::Payment), QStringLiteral("1,264.14"));
    QCOMPARE(cell(0, zelk::ScheduleModel::Interest), QStringLiteral("1,083.33"));
    QCOMPARE(cell(0, zelk::ScheduleModel::Principal), QStringLiteral("180.81"));
    QCOMPARE(cell(0, zelk::ScheduleModel::Balance), QStringLiteral("199,819.19"));
    QVERIFY(window()->note().text().contains(
        QStringLiteral("360 payments of 1,264.14 on a balance of 200,000.00")));
    QVERIFY(!window()->note().text().contains(QStringLiteral("BEG")));
    // It reads the registers and changes none.
    for (int k = 0; k < 5; ++k) {
      QCOMPARE(engine().regs.gFinRegs[k].gRegister, before.regs.gFinRegs[k].gRegister);
    }
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, before.regs.gStackRegs[0].gRegister);
  }

  void aMillionPeriodsOpenAtOnce() {
    // Without interest 1,100 a period pays 2,000,000,000 in 1,818,182
    // periods: all of n is the table.
    type("1000000n0i2000000000v1100hp");
    QElapsedTimer t;
    t.start();
    open();
    const qint64 opened = t.elapsed();
    QCOMPARE(model().rowCount(), 1000000);
    QVERIFY(window()->note().text().startsWith(QStringLiteral("1,000,000 payments of 1,100.00")));
    window()->table().scrollToBottom();
    QApplication::processEvents();
    const qint64 scrolled = t.elapsed();
    qInfo(
        "1,000,000-period schedule: window open in %lld ms, at the last row after %lld ms, "
        "%ld blocks of %ld rows computed",
        opened, scrolled, model().blocksComputed(), zelk::ScheduleModel::kBlockRows);
    // Only the rows looked at were computed.
    QVERIFY(model().blocksComputed() <= 6);
    const zelk::AmortizationSchedule s = scheduleOf(engine());
    compareRows(model().entry(999999).values, s.row(1000000));
    compareRows(model().entry(500000).values, s.row(500001));
    compareRows(model().entry(0).values, s.row(1));
  }

  void followsTheRegistersLive() {
    type(kLoan);
    open();
    auto cell = [this](int row, int col) {
      return model().data(model().index(row, col), Qt::DisplayRole).toString();
    };
    QCOMPARE(cell(0, zelk::ScheduleModel::Payment), QStringLiteral("1,264.14"));
    window()->table().scrollTo(model().index(200, 0), QAbstractItemView::PositionAtTop);
    const int top = window()->table().rowAt(0);
    // A new rate and PMT solved again: the schedule follows without Ctrl+M.
    type("7.8bip");
    const double pmt = engine().regs.gFinRegs[zelk::Reg_PMT].gRegister;
    QVERIFY(std::fabs(pmt) > 1300);
    QTRY_COMPARE(model().entry(0).values.payment, std::fabs(pmt));
    compareRows(model().entry(200).values, scheduleOf(engine()).row(201));
    QVERIFY(window()->note().text().contains(QStringLiteral("at 0.65 % per period")));
    QVERIFY(cell(0, zelk::ScheduleModel::Payment) != QStringLiteral("1,264.14"));
    QCOMPARE(window()->table().rowAt(0), top);  // the rows in view stay
    // Keys that leave the registers alone make nothing anew.
    QSignalSpy resets(&model(), &QAbstractItemModel::modelReset);
    type("12\r3+");
    QApplication::processEvents();
    QCOMPARE(resets.count(), 0);
    // A million periods follow a new n with only the rows in view computed
    // (on a balance the payments take longer than that to pay).
    type("0i2000000000v1000000n");
    QTRY_COMPARE(model().rowCount(), 1000000);
    QVERIFY(model().blocksComputed() <= 2);
    // Registers that describe no loan: the window says so.
    type("0n");
    QTRY_VERIFY(window()->note().text().startsWith(QStringLiteral("No schedule yet")));
  }

  void headingsWholeAndScrolledSideways() {
    type(kLoan);
    open();
    window()->resize(420, 500);
    QTableView& table = window()->table();
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    QVERIFY(table.horizontalScrollBar()->maximum() > 0);
    QVERIFY(table.horizontalScrollBar()->isVisible());
    const QHeaderView* header = table.horizontalHeader();
    for (int c = 0; c < zelk::ScheduleModel::ColumnCount; ++c) {
      const QString title = model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
      QVERIFY2(header->sectionSize(c) > header->fontMetrics().horizontalAdvance(title),
               qPrintable(title));
    }
    // The last heading in view, whole.
    const int last = zelk::ScheduleModel::ColumnCount - 1;
    QVERIFY(header->sectionViewportPosition(last) >= 0);
    QVERIFY(header->sectionViewportPosition(last) + header->sectionSize(last) <=
            header->viewport()->width());
  }

  void begNoteAndFirstPayment() {
    type("bf5n1i1000v200hp");
    open();
    const QString note = window()->note().text();
    QVERIFY(note.contains(QStringLiteral("Payments at the beginning of each period (BEG)")));
    QVERIFY(
        note.contains(QStringLiteral("the first payment reduces the balance before any interest")));
    QVERIFY(note.contains(QStringLiteral("AMORT key")));
    const zelk::ScheduleModel::Entry first = model().entry(0);
    QCOMPARE(first.values.interest, 0.0);
    QCOMPARE(first.values.balance, 800.0);
    // 1 % of 800, rounded to cents as AMORT rounds it.
    QCOMPARE(model().entry(1).values.interest, 8.0);
    compareRows(model().entry(4).values, scheduleOf(engine()).row(5));
  }

  void paidOffRowMarkedAndNegativeAmortization() {
    // 300 a period on 1,000 at 1 %: the balance is paid with payment 4, of
    // the 8 in n; the table ends there, its last payment what was owed.
    type("8n1i1000v300hp");
    open();
    QCOMPARE(model().schedule()->firstRowPaidOff(), 4L);
    QCOMPARE(model().rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
      QCOMPARE(model().data(model().index(row, 0), zelk::ScheduleModel::PaidOffRole).toBool(),
               row == 3);
    }
    QCOMPARE(model().data(model().index(3, 0), Qt::DisplayRole).toString(),
             QStringLiteral("4 paid off"));
    QVERIFY(model().data(model().index(3, 4), Qt::BackgroundRole).isValid());
    QCOMPARE(model().entry(3).values.balance, 0.0);
    // 1,000 less 290, 292.90 and 295.83 leaves 121.27, with 1.21 of interest.
    QCOMPARE(
        model().data(model().index(3, zelk::ScheduleModel::Payment), Qt::DisplayRole).toString(),
        QStringLiteral("122.48"));
    const QString note = window()->note().text();
    QVERIFY(note.contains(QStringLiteral("period 4</a> (marked)")));
    QVERIFY2(note.contains(QStringLiteral("The balance is paid with payment 4, before the 8 "
                                          "payments in n: the table ends there.")),
             qPrintable(note));
    QVERIFY(note.contains(QStringLiteral("The last payment is only what is still owed: 122.48.")));
    // The link in the note brings the marked row into view and selects it.
    emit window()->note().linkActivated(QStringLiteral("#paid-off"));
    QCOMPARE(window()->selectedRows(), QList<int>{3});

    // 50 a period against 100 of interest: the balance grows, as it is.
    type("3n10i1000v50hp");
    open();
    QCOMPARE(
        model().data(model().index(0, zelk::ScheduleModel::Principal), Qt::DisplayRole).toString(),
        QStringLiteral("-50.00"));
    QCOMPARE(model().entry(0).values.balance, 1050.0);
    QCOMPARE(model().schedule()->firstRowPaidOff(), 0L);
    QVERIFY(!window()->note().text().contains(QStringLiteral("paid-off")));
  }

  // After 12 TOP n the registers hold the balance after payment 12 and an
  // n of 372: the table shows those 12 as AMORT took them, then goes on
  // until the balance is paid, and never past it.
  void afterAmortTheTableGoesOnFromTheBalance() {
    type("360n.5i200000vp12tn");
    open();
    QCOMPARE(model().rowCount(), 361);
    auto cell = [this](int row, int col) {
      return model().data(model().index(row, col), Qt::DisplayRole).toString();
    };
    for (int row = 0; row < 14; ++row) {
      QCOMPARE(model().data(model().index(row, 0), zelk::ScheduleModel::AmortizedRole).toBool(),
               row < 12);
    }
    QVERIFY(model().data(model().index(0, 2), Qt::ForegroundRole).isValid());
    QVERIFY(!model().data(model().index(12, 2), Qt::ForegroundRole).isValid());
    // Payment 12 leaves what AMORT left in PV.
    QCOMPARE(model().entry(11).values.balance, engine().regs.gFinRegs[zelk::Reg_PV].gRegister);
    QCOMPARE(cell(12, zelk::ScheduleModel::Period), QStringLiteral("13"));
    QCOMPARE(cell(360, zelk::ScheduleModel::Period), QStringLiteral("361 paid off"));
    QCOMPARE(cell(360, zelk::ScheduleModel::Payment), QStringLiteral("0.18"));
    QCOMPARE(cell(360, zelk::ScheduleModel::Balance), QStringLiteral("0.00"));
    for (int row = 0; row < 361; ++row) QVERIFY(model().entry(row).values.interest >= 0);
    const QString note = window()->note().text();
    QVERIFY2(note.startsWith(
                 QStringLiteral("361 payments of 1,199.10 on a balance of 200,000.00 at 0.50 %")),
             qPrintable(note));
    QVERIFY(
        note.contains(QStringLiteral("Payments 1–12 were amortized earlier with AMORT and are "
                                     "shown in grey")));
    QVERIFY(note.contains(QStringLiteral("The last payment is only what is still owed: 0.18.")));
    // Payments that do not cover the interest: no table, and the reason.
    type("500p");
    type("12tn");
    QTRY_VERIFY(window()->note().text().startsWith(QStringLiteral("No schedule yet")));
    QVERIFY(window()->note().text().contains(QStringLiteral("so it is never paid")));
    QCOMPARE(model().rowCount(), 0);
  }

  // When the earlier payments cannot head the table, it starts after them
  // and its years still count from payment 1: the first year in the table
  // holds the seven payments left of it.
  void afterAmortTheTableStartsAfterThePaymentsTaken() {
    type("2000000n0i1500000v1p600005tn");
    open();
    const zelk::AmortizationSchedule* s = model().schedule();
    QVERIFY(s != nullptr);
    QCOMPARE(s->firstPeriod(), 600006L);
    QVERIFY(window()->note().text().contains(QStringLiteral(
        "Payments 1–600,005 were amortized earlier with AMORT; the table starts with payment "
        "600,006")));
    QCOMPARE(model().entry(0).values.period, 600006L);
    window()->groupByYear().setChecked(true);
    QCOMPARE(model().rowCount(), static_cast<int>(s->periods() + 75000));
    const zelk::ScheduleModel::Entry firstYear = model().entry(7);
    QVERIFY(firstYear.subtotal);
    QCOMPARE(firstYear.number, 50001L);
    QCOMPARE(firstYear.values.payment, 7.0);
    QCOMPARE(model().entry(8).values.period, 600013L);
    QVERIFY(model().entry(20).subtotal);
    QCOMPARE(model().entry(20).values.payment, 12.0);
    for (long p : {600006L, 600012L, 600013L, 600024L, 600025L, 1500000L}) {
      const zelk::ScheduleModel::Entry e = model().entry(model().rowOfPeriod(p));
      QVERIFY(!e.subtotal);
      QCOMPARE(e.number, p);
      QCOMPARE(e.values.period, p);
    }
    QVERIFY(model().entry(model().rowCount() - 1).subtotal);
  }

  void yearlySubtotals() {
    type("30n1i1000v38hp");
    open();
    const zelk::AmortizationSchedule s = scheduleOf(engine());
    window()->groupByYear().setChecked(true);
    // 30 periods: two whole years and one of six, each with its subtotal.
    QCOMPARE(model().rowCount(), 33);
    for (auto [row, year, first, last] :
         {std::tuple{12, 1L, 1L, 12L}, {25, 2L, 13L, 24L}, {32, 3L, 25L, 30L}}) {
      const zelk::ScheduleModel::Entry e = model().entry(row);
      QVERIFY(e.subtotal);
      QCOMPARE(e.number, year);
      QCOMPARE(e.values.payment, 38.0 * static_cast<double>(last - first + 1));
      QCOMPARE(e.values.balance, s.row(last).balance);
      QCOMPARE(e.values.cumulativeInterest, s.row(last).cumulativeInterest);
      QCOMPARE(model().data(model().index(row, 0), Qt::DisplayRole).toString(),
               QStringLiteral("Year %1").arg(year));
    }
    compareRows(model().entry(13).values, s.row(13));
    QCOMPARE(model().rowOfPeriod(25), 26);
    window()->groupByYear().setChecked(false);
    QCOMPARE(model().rowCount(), 30);
  }

  // A year's payment, interest and principal are the sums of its rows as
  // shown, to the cent. With a payment in whole cents every row is in
  // cents, and the balance column reconciles with the principal column.
  void yearlySubtotalsAddUpAsShown_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<long long>("firstYearPayment");
    QTest::addColumn<long long>("firstYearPrincipal");
    QTest::addColumn<bool>("paymentInCents");
    QTest::newRow("solved payment 1,264.136...")
        << QStringLiteral("30bn6.5bi200000v0fp") << 1516968LL << 223550LL << false;
    // Its principal is checked against the balance column instead (-1).
    QTest::newRow("typed payment 1,264.14")
        << QString::fromLatin1(kLoan) << 1516968LL << -1LL << true;
  }
  void yearlySubtotalsAddUpAsShown() {
    QFETCH(QString, keys);
    QFETCH(long long, firstYearPayment);
    QFETCH(long long, firstYearPrincipal);
    QFETCH(bool, paymentInCents);
    type(keys.toLatin1().constData());
    open();
    window()->groupByYear().setChecked(true);
    auto cents = [this](int row, int column) {
      const QString t = model().data(model().index(row, column), Qt::DisplayRole).toString();
      return std::llround(number(QString(t).remove(QLatin1Char(','))) * 100);
    };
    QCOMPARE(cents(12, zelk::ScheduleModel::Payment), firstYearPayment);
    if (firstYearPrincipal >= 0) {
      QCOMPARE(cents(12, zelk::ScheduleModel::Principal), firstYearPrincipal);
    }
    long long balanceBefore = 20000000;
    for (int year = 0; year < 30; ++year) {
      const int subtotal = year * 13 + 12;
      QVERIFY(model().entry(subtotal).subtotal);
      for (int column : {zelk::ScheduleModel::Payment, zelk::ScheduleModel::Interest,
                         zelk::ScheduleModel::Principal}) {
        long long sum = 0;
        for (int row = year * 13; row < subtotal; ++row) sum += cents(row, column);
        QCOMPARE(cents(subtotal, column), sum);
      }
      const long long balance = cents(subtotal, zelk::ScheduleModel::Balance);
      if (paymentInCents) {
        QCOMPARE(balanceBefore - cents(subtotal, zelk::ScheduleModel::Principal), balance);
      }
      balanceBefore = balance;
    }
  }

  void chartDrawsBothLines() {
    type(kLoan);
    open();
    const zelk::ScheduleChart& chart = window()->chart();
    QVERIFY(chart.isVisible());
    const QImage& img = chart.framebuffer();
    const zelk::Rect plot = chart.plotArea();
    const qreal dpr = img.devicePixelRatio();
    auto rowsOf = [&](int x, zelk::Color c) {
      QList<int> ys;
      for (int y = plot.top; y < plot.bottom; ++y) {
        const QColor p = img.pixelColor(qRound(x * dpr), qRound(y * dpr));
        if (p == QColor(c.r, c.g, c.b)) ys << y;
      }
      return ys;
    };
    // The balance starts at the top and ends at 0; the interest starts at 0
    // and ends above where the balance ends.
    const QList<int> balanceStart = rowsOf(plot.left + 2, zelk::kChartBalance);
    const QList<int> balanceEnd = rowsOf(plot.right - 3, zelk::kChartBalance);
    const QList<int> interestEnd = rowsOf(plot.right - 3, zelk::kChartInterest);
    QVERIFY(!balanceStart.isEmpty() && !balanceEnd.isEmpty() && !interestEnd.isEmpty());
    QVERIFY(balanceStart.first() < plot.top + plot.height() / 4);
    QVERIFY(balanceEnd.last() > plot.bottom - 6);
    QVERIFY(interestEnd.first() < balanceEnd.first());
  }
};

QTEST_MAIN(ScheduleTest)
#include "test_schedule.moc"
