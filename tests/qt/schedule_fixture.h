// SPDX-License-Identifier: MIT
// What the schedule window tests share: a loan to type, the schedule the
// registers describe, and the window opened through its menu item.
#pragma once

#include <QAction>
#include <QString>
#include <QtTest>
#include <cstdlib>
#include <string>

#include "engine/calculator.h"
#include "finance/amortization_schedule.h"
#include "ui/qt/money/schedule_model.h"
#include "ui/qt/money/schedule_window.h"
#include "ui/qt/window/main_window.h"
#include "window_fixture.h"

// A 30-year monthly loan: 360 payments of 1,264.14 on 200,000 at 6.5 % a year.
inline const char* const kLoan = "30bn6.5bi200000v1264.14hp";

inline zelk::AmortizationSchedule scheduleOf(const zelk::Calculator& calc) {
  std::string why;
  auto s = zelk::AmortizationSchedule::fromRegisters(calc, why);
  if (!s) qFatal("no schedule: %s", why.c_str());
  return *s;
}

inline void compareRows(const zelk::ScheduleRow& a, const zelk::ScheduleRow& b) {
  QCOMPARE(a.period, b.period);
  QCOMPARE(a.payment, b.payment);
  QCOMPARE(a.interest, b.interest);
  QCOMPARE(a.principal, b.principal);
  QCOMPARE(a.balance, b.balance);
  QCOMPARE(a.cumulativeInterest, b.cumulativeInterest);
}

inline double number(const QString& s) { return std::strtod(s.toLatin1().constData(), nullptr); }

class ScheduleFixture : public WindowFixture {
 public:
  zelk::ScheduleWindow* window() {
    return w->findChild<zelk::ScheduleWindow*>(QStringLiteral("scheduleWindow"));
  }
  zelk::ScheduleModel& model() { return window()->model(); }
  void open() {
    QAction* a = action("scheduleAction");
    QVERIFY(a != nullptr);
    a->trigger();
    QVERIFY(window() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window()));
  }
};
