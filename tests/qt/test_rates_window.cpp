// SPDX-License-Identifier: MIT
// The rates window offscreen: a rate given one way shown the other ways
// and per payment period, each figure to X, and a refused field saying
// why beside itself with no figure left over from before.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cmath>

#include "engine/calculator.h"
#include "ui/qt/sheets/number_field.h"
#include "ui/qt/sheets/rates_window.h"
#include "ui/qt/sheets/result_row.h"
#include "window_fixture.h"

namespace {

// Checks that an interest rate entered as nominal, effective or continuous comes out right in the
// other forms. The tests open the rates window through its action, fill the inputs with one
// helper, then read the result rows, the field notes and the calculator's stack. Expected figures
// come from a separate calculation that first turns the input into growth over a year. The main
// window is opened and closed around each test, together with the process-wide default locale. The
// order of the enum matters, since its values serve as indexes in the kind box.
enum Kind { Nominal, Effective, Continuous };

// The figures a rate should have, from the textbook formulas in double:
// 1 + e = (1 + j/m)^m = exp(c) = (1 + i)^p.
struct Expected {
  // All four are percentages, so 6 means 6 %; the first three are yearly and perPayment covers one
  // payment period.
  double nominal, effective, continuous, perPayment;
};

// Goes through the growth over one year and derives every form from it. Nominal 6 with m 12 gives
// 1.005^12, about 1.0616778, hence 6.16778 effective; p 4 takes the fourth root, 1.5075125 per
// payment. Both m and p must be nonzero, as they are divisors.
Expected expectedFor(Kind kind, double rate, double m, double p) {
  double growth = 0;  // 1 + e
  if (kind == Nominal) growth = std::pow(1 + rate / 100 / m, m);
  if (kind == Effective) growth = 1 + rate / 100;
  if (kind == Continuous) growth = std::exp(rate / 100);
  return {100 * m * (std::pow(growth, 1 / m) - 1), 100 * (growth - 1), 100 * std::log(growth),
          100 * (std::pow(growth, 1 / p) - 1)};
}

// The tolerance is relative to b above 1 and absolute below it, so expected values near zero do
// not demand an impossible match.
bool near(double a, double b) { return std::fabs(a - b) <= 1e-11 * std::max(1.0, std::fabs(b)); }

}  // namespace

// QObject has to be the first base for moc to accept the class.
class RatesWindowTest : public QObject, WindowFixture {
  Q_OBJECT

  zelk::RatesWindow* rates() {
    // Returns null instead of using QVERIFY, which expands to a bare return and cannot stand in a
    // function with a result; callers check the pointer.
    QAction* a = action("ratesAction");
    if (a == nullptr) return nullptr;
    a->trigger();
    return w->findChild<zelk::RatesWindow*>(QStringLiteral("ratesWindow"));
  }
  static void fill(zelk::RatesWindow& r, Kind kind, const char* rate, const char* m,
                   const char* p) {
    // The fields change one after another, so the window passes through mixed states; only the
    // state after the last setText is what a test may judge.
    r.kind().setCurrentIndex(kind);
    r.rate().edit().setText(QLatin1String(rate));
    r.compoundings().edit().setText(QLatin1String(m));
    r.payments().edit().setText(QLatin1String(p));
  }

 private slots:
  void init() {
    useEmptyFolders();
    // The C locale is set before any window exists, so that "6.167781186" reads and shows the same
    // on every machine.
    QLocale::setDefault(QLocale::c());
    openWindow();
  }
  void cleanup() {
    closeWindow();
    // The default locale belongs to the process and would otherwise carry over from germanNumbers.
    QLocale::setDefault(QLocale::system());
  }

  // The classic cases, and the rate per payment period only where the
  // payments a year differ from the compoundings.
  void convertsTheRateGiven() {
    QVERIFY(w->findChild<QWidget*>(QStringLiteral("ratesWindow")) == nullptr);  // not made at start
    zelk::RatesWindow* r = rates();
    QVERIFY(r != nullptr);
    const struct {
      Kind kind;
      const char* rate;
      const char* m;
      const char* p;
      const char* shownEffective;  // as the window writes it, or null when given
    } cases[] = {
        {Nominal, "6", "12", "", "6.167781186"},       {Continuous, "5", "12", "", "5.127109638"},
        {Effective, "5", "365", "12", nullptr},        {Nominal, "6", "12", "12", "6.167781186"},
        {Nominal, "6", "12", "4", "6.167781186"},      {Nominal, "8", "4", "1", "8.243216"},
        {Continuous, "-3", "1", "52", "-2.955446645"},
    };
    // An empty p counts as equal to m, so the per-payment row stays hidden, as it does for p 12
    // with m 12. With p 1 a payment period is the whole year: nominal 8 with m 4 gives 1.02^4, so
    // 8.243216 both per payment and effective.
    for (const auto& c : cases) {
      fill(*r, c.kind, c.rate, c.m, c.p);
      const QString at = QStringLiteral("%1 %2 m %3 p %4")
                             .arg(int(c.kind))
                             .arg(QLatin1String(c.rate), QLatin1String(c.m), QLatin1String(c.p));
      const double m = QByteArray(c.m).toDouble();
      const bool hasP = *c.p != 0;
      const double p = hasP ? QByteArray(c.p).toDouble() : m;
      const Expected e = expectedFor(c.kind, QByteArray(c.rate).toDouble(), m, p);
      // The rate given is not repeated; the others are shown and right.
      const struct {
        zelk::ResultRow& row;
        bool shown;
        double value;
      } rows[] = {{r->nominal(), c.kind != Nominal, e.nominal},
                  {r->effective(), c.kind != Effective, e.effective},
                  {r->continuous(), c.kind != Continuous, e.continuous},
                  {r->perPayment(), hasP && p != m, e.perPayment}};
      for (const auto& row : rows) {
        // isVisible is true only if the parents are showing too, so this needs the window open,
        // not just created.
        QVERIFY2(row.row.isVisible() == row.shown, qPrintable(at + row.row.label().objectName()));
        if (!row.shown) continue;
        QVERIFY2(row.row.value().has_value(), qPrintable(at + row.row.label().objectName()));
        QVERIFY2(near(*row.row.value(), row.value),
                 qPrintable(QStringLiteral("%1 %2: %3, not %4")
                                .arg(at, row.row.label().objectName())
                                .arg(*row.row.value(), 0, 'g', 17)
                                .arg(row.value, 0, 'g', 17)));
      }
      if (c.shownEffective != nullptr)
        QCOMPARE(r->effective().label().text(), QLatin1String(c.shownEffective));
      // An empty payments field is valid input and must bring no note.
      for (zelk::NumberField* f : {&r->rate(), &r->compoundings(), &r->payments()})
        QVERIFY2(f->note().text().isEmpty(), qPrintable(at + f->note().text()));
    }
    fill(*r, Nominal, "6", "12", "4");
    shoot(r, "rates.png");
  }

  // To X enters the full double as if typed, lifting the stack, and Undo
  // takes it back.
  void figureToX() {
    type("7\r");
    zelk::RatesWindow* r = rates();
    QVERIFY(r != nullptr);
    fill(*r, Nominal, "6", "12", "4");
    const struct {
      const char* button;
      zelk::ResultRow& row;
    } sends[] = {{"effectiveToX", r->effective()}, {"perPaymentToX", r->perPayment()}};
    // Holds what X was before each send, which must then be found in Y: 7 at first, then the
    // effective rate.
    double y = 7;
    for (const auto& s : sends) {
      QVERIFY(s.row.value().has_value());
      r->findChild<QPushButton*>(QLatin1String(s.button))->click();
      // QCOMPARE on doubles allows about one part in 1e12. Sending the ten digits shown,
      // 6.167781186, would miss the full value by about 7e-11 of it and fail.
      QCOMPARE(engine().regs.gStackRegs[0].gRegister, *s.row.value());
      QCOMPARE(engine().regs.gStackRegs[1].gRegister, y);
      y = *s.row.value();
    }
    // 12 compoundings over 4 payments make 3 per payment, so 1.005^3 - 1, or 1.5075125 %.
    QVERIFY(near(engine().regs.gStackRegs[0].gRegister, 100 * (std::pow(1.005, 3) - 1)));
    // One Undo reverses only the second send: the effective rate returns to X and 7 to Y.
    action("undoAction")->trigger();
    QCOMPARE(engine().regs.gStackRegs[0].gRegister, *r->effective().value());
    QCOMPARE(engine().regs.gStackRegs[1].gRegister, 7.0);
  }

  // A refused field says why beside itself; the figures that depend on it
  // are withdrawn (a dash, To X greyed) and the others stay.
  void badFieldSaysWhy() {
    zelk::RatesWindow* r = rates();
    QVERIFY(r != nullptr);
    // Growth must stay above zero and finite: nominal -1200 with m 12 makes 1 - 1 = 0, and
    // continuous 1e6 means exp(10000), beyond a double. A bad m removes only what is computed from
    // it: with an effective rate given, nominal goes but continuous and per payment remain. A bad
    // p costs only the per-payment figure.
    const struct {
      Kind kind;
      const char* rate;
      const char* m;
      const char* p;
      const char* field;  // whose note says why
      const char* why;
      // Names must follow the order of the loop that collects them, as the lists are compared in
      // order. The rate given is left out because its row is hidden.
      QStringList left;  // the figures still shown
    } cases[] = {
        {Nominal, "six", "12", "4", "rate", "\"six\" is not a number", {}},
        {Nominal, "", "12", "4", "rate", "Type a rate", {}},
        {Effective, "-100", "12", "4", "rate", "above -100 %", {}},
        {Nominal, "-1200", "12", "4", "rate", "at or below -100 %", {}},
        {Continuous, "1e6", "12", "4", "rate", "too large", {}},
        {Nominal, "6", "0", "4", "compoundings", "compoundings a year must be a whole number", {}},
        {Effective,
         "6",
         "2.5",
         "4",
         "compoundings",
         "whole number from 1 to",
         {"continuous", "perPayment"}},
        {Continuous,
         "6",
         "",
         "4",
         "compoundings",
         "Type the compoundings",
         {"effective", "perPayment"}},
        {Nominal,
         "6",
         "12",
         "1.5",
         "payments",
         "payments a year must be a whole number",
         {"effective", "continuous"}},
        {Nominal, "6", "12", "1e10", "payments", "to 1000000000", {"effective", "continuous"}},
        {Effective, "6", "12", "x", "payments", "\"x\" is not a number", {"nominal", "continuous"}},
    };
    for (const auto& c : cases) {
      // From a state with every figure, so that one left over would show.
      fill(*r, Continuous, "5", "12", "4");
      QVERIFY(r->perPayment().value().has_value() && r->effective().value().has_value());
      fill(*r, c.kind, c.rate, c.m, c.p);
      const QString at = QStringLiteral("%1 %2 m %3 p %4")
                             .arg(int(c.kind))
                             .arg(QLatin1String(c.rate), QLatin1String(c.m), QLatin1String(c.p));
      // Exactly one field may complain, so nominal -1200 is blamed on the rate and not on the
      // compoundings.
      for (const char* name : {"rate", "compoundings", "payments"}) {
        const QString note =
            r->findChild<QLabel*>(QLatin1String(name) + QStringLiteral("Note"))->text();
        if (QLatin1String(name) == QLatin1String(c.field)) {
          QVERIFY2(note.contains(QLatin1String(c.why)),
                   qPrintable(at + QStringLiteral(": ") + note));
          auto* edit = r->findChild<QLineEdit*>(QLatin1String(name) + QStringLiteral("Edit"));
          // The reason is also the field's accessible description, so a screen reader announces
          // it.
          QCOMPARE(edit->accessibleDescription(), note);
        } else {
          QVERIFY2(note.isEmpty(), qPrintable(at + QStringLiteral(": ") + note));
        }
      }
      QStringList left;
      for (const char* name : {"nominal", "effective", "continuous", "perPayment"}) {
        auto* label = r->findChild<QLabel*>(QLatin1String(name) + QStringLiteral("Result"));
        auto* toX = r->findChild<QPushButton*>(QLatin1String(name) + QStringLiteral("ToX"));
        // A hidden row is the rate given, not a withdrawn figure; withdrawn ones stay visible with
        // a dash.
        if (label->isHidden()) continue;
        QCOMPARE(toX->isEnabled(), label->text() != QStringLiteral("\u2014"));
        if (toX->isEnabled()) left << QLatin1String(name);
      }
      QVERIFY2(left == c.left, qPrintable(at + QStringLiteral(": ") + left.join(QLatin1Char(','))));
    }
  }

  // Typed and shown the way the locale writes numbers.
  void germanNumbers() {
    // Has to precede rates(), which creates the window on first use, for its starting texts to be
    // in German form too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    zelk::RatesWindow* r = rates();
    QVERIFY(r != nullptr);
    QCOMPARE(r->compoundings().edit().text(), QStringLiteral("12"));
    // In German "1.000" is one thousand. Read as 1 it would give an effective rate of 6.5 instead
    // of 6.715677.
    fill(*r, Nominal, "6,5", "1.000", "");
    QVERIFY2(r->rate().note().text().isEmpty(), qPrintable(r->rate().note().text()));
    // The effective rate does not depend on p, so the 1 passed here is arbitrary.
    QVERIFY(near(*r->effective().value(), expectedFor(Nominal, 6.5, 1000, 1).effective));
    QVERIFY2(r->effective().label().text().startsWith(QStringLiteral("6,715677")),
             qPrintable(r->effective().label().text()));
    bool read = false;
    QCOMPARE(QLocale().toDouble(r->effective().label().toolTip(), &read), *r->effective().value());
    QVERIFY(read);
  }
};

// Supplies main with a QApplication; the moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(RatesWindowTest)
#include "test_rates_window.moc"
