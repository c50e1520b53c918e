// SPDX-License-Identifier: MIT
// The bonds window offscreen: the published PRICE example, a price typed
// giving the yield, each refusal beside its field with no figure left
// over, a figure to X, and the worksheet kept across a restart.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cmath>

#include "engine/calculator.h"
#include "kept_state_fixture.h"
#include "ui/qt/sheets/bonds_window.h"
#include "ui/qt/sheets/date_field.h"
#include "ui/qt/sheets/number_field.h"
#include "ui/qt/sheets/result_row.h"

// Drives the bonds window through its own fields, boxes and buttons and checks the figures, the
// notes beside the fields, the calculator's stack and the sheet the main window holds. Each test
// opens the main window from empty folders, and the bonds window comes into being only when its
// action is triggered. The tests then type one example bond and change a part of it; the last of
// yield and price to be typed is the input and the other is solved.
class BondsWindowTest : public QObject, KeptStateFixture {
  Q_OBJECT

  zelk::BondsWindow* bonds() {
    // Gives null when the action is missing or no window came of it, so tests check the result
    // before using it.
    QAction* a = action("bondsAction");
    if (a == nullptr) return nullptr;
    a->trigger();
    return w->findChild<zelk::BondsWindow*>(QStringLiteral("bondsWindow"));
  }
  // The published example: settlement 2008-02-15, maturity 2017-11-15,
  // coupon 5.75 %, yield 6.5 %, the defaults for the rest.
  static void typeExample(zelk::BondsWindow& b) {
    // Redemption, frequency, basis and price are left as they stand. Typing the yield also takes
    // the input back from the price, which the cases in badFieldSaysWhy need after a refused
    // price.
    b.settlement().edit().setText(QStringLiteral("2008-02-15"));
    b.maturity().edit().setText(QStringLiteral("2017-11-15"));
    b.coupon().edit().setText(QStringLiteral("5.75"));
    b.yield().edit().setText(QStringLiteral("6.5"));
  }
  // The figures shown with To X pressable.
  static QStringList figuresShown(zelk::BondsWindow& b) {
    QStringList on;
    for (const char* name :
         {"price", "yield", "accrued", "dirty", "duration", "modifiedDuration"}) {
      const auto* toX = b.findChild<QPushButton*>(QLatin1String(name) + QStringLiteral("ToX"));
      // isHidden tells of the button's own state, not of a parent that is hidden or not yet shown.
      if (toX->isEnabled() && !toX->isHidden()) on << QLatin1String(name);
    }
    return on;
  }

 private slots:
  void init() {
    useEmptyFolders();
    // The default locale is shared by the whole process. The point in "5.75" is read the same on
    // every machine this way, and cleanup puts the system's locale back.
    QLocale::setDefault(QLocale::c());
  }
  void cleanup() {
    closeWindow();
    QLocale::setDefault(QLocale::system());
  }

  void documentedPriceAndBack() {
    openWindow();
    QVERIFY(w->findChild<QWidget*>(QStringLiteral("bondsWindow")) == nullptr);
    zelk::BondsWindow* b = bonds();
    QVERIFY(b != nullptr);
    // The defaults: redemption 100, two coupons a year, US 30/360.
    QCOMPARE(b->redemption().edit().text(), QStringLiteral("100"));
    QCOMPARE(b->frequency().currentIndex(), 1);
    QCOMPARE(b->basis().currentIndex(), 0);
    typeExample(*b);
    QCOMPARE(b->priceResult().label().text(), QStringLiteral("94.63436162"));
    // The solved price goes into its own input field as well as the result row.
    QCOMPARE(b->price().edit().text(), QStringLiteral("94.63436162"));
    QVERIFY(!b->yieldResult().isVisible());
    // Accrued: 5.75/2 for the 90 of 180 days since 2007-11-15.
    QCOMPARE(*b->accrued().value(), 5.75 / 2 * 90 / 180);
    // Clean price and accrued interest together: 94.63436162 + 1.4375 = 96.07186162.
    QCOMPARE(*b->dirty().value(), *b->priceResult().value() + *b->accrued().value());
    // Modified duration is duration divided by 1 + yield / coupons a year, here 1 + 0.065 / 2 =
    // 1.0325, so it is the smaller at a positive yield.
    QVERIFY(*b->modifiedDuration().value() < *b->duration().value());
    QCOMPARE(figuresShown(*b),
             QStringList({"price", "accrued", "dirty", "duration", "modifiedDuration"}));
    for (zelk::NumberField* f : {&b->coupon(), &b->redemption(), &b->yield(), &b->price()})
      QVERIFY2(f->note().text().isEmpty(), qPrintable(f->objectName() + f->note().text()));
    shoot(b, "bonds.png");

    // A price typed is the input now: the yield is solved and shown.
    const double yieldPrice = *b->priceResult().value();
    // Both figures are read before the field is cleared, since an empty price leaves none to
    // compare with.
    const double duration = *b->duration().value();
    b->price().edit().clear();
    // Seventeen significant digits bring back the very same double, where the field shows only
    // eight decimals. The keys arrive one at a time, so the window also meets every unfinished
    // number on the way.
    QTest::keyClicks(&b->price().edit(), QString::number(yieldPrice, 'g', 17));
    QVERIFY(b->yieldResult().isVisible() && !b->priceResult().isVisible());
    QVERIFY(b->yieldResult().value().has_value());
    QVERIFY(std::fabs(*b->yieldResult().value() - 6.5) < 1e-8);
    QVERIFY2(b->yield().edit().text().startsWith(QStringLiteral("6.5")),
             qPrintable(b->yield().edit().text()));
    QVERIFY(std::fabs(*b->duration().value() - duration) < 1e-7);
    // A higher price is a lower yield; a different basis, another accrual.
    b->price().edit().setText(QStringLiteral("100"));
    QVERIFY(*b->yieldResult().value() < 6.5);
    // A typed price stays as typed; only the solved field is written by the window.
    QCOMPARE(b->price().edit().text(), QStringLiteral("100"));
    b->basis().setCurrentIndex(1);
    QVERIFY(b->accrued().value().has_value());
    QVERIFY(*b->accrued().value() != 5.75 / 2 * 90 / 180);
  }

  // Typed and shown the way the locale writes numbers.
  void germanNumbers() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    openWindow();
    zelk::BondsWindow* b = bonds();
    QVERIFY(b != nullptr);
    typeExample(*b);
    // Only the coupon is retyped with a comma. The yield is still "6.5" with a point, and the
    // price below comes out right only if that is read as 6.5, while "1.000" further down means a
    // thousand.
    b->coupon().edit().setText(QStringLiteral("5,75"));
    QVERIFY2(b->coupon().note().text().isEmpty(), qPrintable(b->coupon().note().text()));
    QCOMPARE(b->priceResult().label().text(), QStringLiteral("94,63436162"));
    QCOMPARE(b->accrued().label().text(), QStringLiteral("1,4375"));
    b->redemption().edit().setText(QStringLiteral("1.000"));  // grouped as German writes it
    QCOMPARE(w->bond().redemption, std::optional<double>(1000.0));
  }

  // A refused field says why beside itself; no figure is left from before
  // and the solved field is empty.
  void badFieldSaysWhy() {
    openWindow();
    zelk::BondsWindow* b = bonds();
    QVERIFY(b != nullptr);
    const struct {
      const char* field;  // the edit typed into
      const char* text;
      const char* note;  // where the reason shows
      const char* why;
    } cases[] = {
        {"settlementDateEdit", "2008-02-30", "settlementDateNote", "not a date"},
        {"settlementDateEdit", "", "settlementDateNote", "Type"},
        {"settlementDateEdit", "2018-01-01", "settlementDateNote", "before maturity"},
        {"maturityDateEdit", "2017-11-31", "maturityDateNote", "not a date"},
        {"couponEdit", "-1", "couponNote", "negative"},
        {"couponEdit", "five", "couponNote", "is not a number"},
        {"couponEdit", "", "couponNote", "Type the coupon"},
        {"redemptionEdit", "", "redemptionNote", "Type the redemption"},
        {"yieldEdit", "-250", "yieldNote", "above -100 %"},
        {"priceEdit", "0", "priceNote", "above 0"},
        {"priceEdit", "", "priceNote", "Type the clean price"},
    };
    for (const auto& c : cases) {
      typeExample(*b);
      // typeExample does not touch the redemption, so it is put back here; otherwise the case that
      // empties it would spoil the ones after it.
      b->redemption().edit().setText(QStringLiteral("100"));
      // Five figures, all but the solved-for yield, show that the refusal of the previous case has
      // gone.
      QCOMPARE(figuresShown(*b).size(), 5);
      b->findChild<QLineEdit*>(QLatin1String(c.field))->setText(QLatin1String(c.text));
      const QString note = b->findChild<QLabel*>(QLatin1String(c.note))->text();
      QVERIFY2(note.contains(QLatin1String(c.why)),
               qPrintable(QStringLiteral("%1 \"%2\": %3").arg(c.field, c.text, note)));
      QVERIFY2(figuresShown(*b).isEmpty(), qPrintable(c.field + figuresShown(*b).join(',')));
      // The solved field is the opposite of the one given: a refused price empties the yield, and
      // any other refusal empties the price.
      const bool priceGiven = QLatin1String(c.field) == QLatin1String("priceEdit");
      QCOMPARE((priceGiven ? b->yield() : b->price()).edit().text(), QString());
      QCOMPARE(b->priceResult().label().text(), QStringLiteral("\u2014"));
    }
  }

  void figureToX() {
    openWindow();
    type("3\r");
    zelk::BondsWindow* b = bonds();
    QVERIFY(b != nullptr);
    typeExample(*b);
    b->findChild<QPushButton*>(QStringLiteral("dirtyToX"))->click();
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, *b->dirty().value());
    QCOMPARE(engine().regs.gStackRegs[1].gRegister, 3.0);
    b->findChild<QPushButton*>(QStringLiteral("modifiedDurationToX"))->click();
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, *b->modifiedDuration().value());
    // Each press is an undo step of its own, so one undo brings back the dirty price and not the
    // 3.
    action("undoAction")->trigger();
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, *b->dirty().value());
  }

  // Kept with the calculator's state, opened or not, and shown again.
  void keptAcrossARestart() {
    open(false);
    // The keeper is given this window's sheet before saving, and the new window's sheet again
    // before restoring.
    keeper->keepBond(w->bond());
    zelk::BondsWindow* b = bonds();
    QVERIFY(b != nullptr);
    typeExample(*b);
    // Neither this index nor the basis below is the default (1 and 0), so a sheet that came back
    // with defaults would be noticed.
    b->frequency().setCurrentIndex(2);
    b->basis().setCurrentIndex(3);
    b->price().edit().setText(QStringLiteral("97.5"));
    QVERIFY(b->yieldResult().value().has_value());
    const double solved = *b->yieldResult().value();
    QVERIFY(keeper->save());
    // A copy, because the window that owns the sheet is closed before the comparison.
    const zelk::BondSheet kept = w->bond();
    QVERIFY(kept.priceGiven);
    QCOMPARE(*kept.given, 97.5);
    closeByUser();
    open(false);
    keeper->keepBond(w->bond());
    QCOMPARE(keeper->restore(), QString());
    // Compared before the bonds window is opened, so the sheet must come back without it.
    QVERIFY(w->bond() == kept);
    zelk::BondsWindow* again = bonds();
    QCOMPARE(again->settlement().edit().text(), QStringLiteral("2008-02-15"));
    QCOMPARE(again->frequency().currentIndex(), 2);
    QCOMPARE(again->basis().currentIndex(), 3);
    QCOMPARE(again->price().edit().text(), QStringLiteral("97.5"));
    QCOMPARE(*again->yieldResult().value(), solved);
  }
};

// Supplies main with a QApplication and runs each private slot as a test, with init before it and
// cleanup after it.
QTEST_MAIN(BondsWindowTest)
#include "test_bonds_window.moc"
