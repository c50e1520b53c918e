// SPDX-License-Identifier: MIT
// The amortization schedule of the loan the financial registers describe:
// one row per payment, each what AMORT gives for that payment, ending
// where the balance is paid. Rows are computed on demand from checkpoints,
// so a million periods cost one pass at the start and little memory.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zelk {

struct Calculator;

struct ScheduleRow {
  long period = 0;  // the payment's number
  double payment = 0;
  double interest = 0;
  double principal = 0;
  double balance = 0;
  double cumulativeInterest = 0;
};

class AmortizationSchedule {
 public:
  static constexpr long kMaxPeriods = 1000000;

  // The schedule of the registers, or nothing, with the reason, when they
  // describe no loan. Without AMORT: n payments of |PMT| on the balance PV
  // at i per period, ending early where the balance is paid before the
  // n-th. After AMORT, while n, PV, i and PMT are as it left them: the
  // payments it took, then the rest until the balance in PV is paid.
  static std::optional<AmortizationSchedule> fromRegisters(const Calculator& calc,
                                                           std::string& why);

  // Rows in the table, counted from 1 by row() and rows().
  long periods() const { return rows_; }
  // The payment number of the first row: 1, or the one after the payments
  // amortized earlier when those are not in the table.
  long firstPeriod() const { return firstPeriod_; }
  long lastPeriod() const { return firstPeriod_ + rows_ - 1; }
  // Payments AMORT took before the balance now in PV, 0 when none; when
  // firstPeriod() is 1 they are the table's first rows, as AMORT gave them.
  long amortizedEarlier() const { return amortizedEarlier_; }
  // The balance before the first row.
  double startBalance() const { return startBalance_; }
  // |PMT|: every row's payment but a last one cut to what is still owed.
  double payment() const { return payment_; }
  // Payments at the beginning of periods: the first payment reduces the
  // balance before any interest. Never after AMORT, which takes each
  // payment at the end of its period.
  bool beginMode() const { return begin_; }
  // The table ends where the balance is paid, before the n payments in the
  // registers (or, after AMORT, wherever that is), and its last payment is
  // only what was still owed.
  bool endsWhenPaid() const { return cutLast_; }
  // Row `index`, 1 to periods().
  ScheduleRow row(long index) const;
  // Rows `first` to `first + count - 1` (clipped to the schedule), in one pass.
  std::vector<ScheduleRow> rows(long first, long count) const;
  // The payment number of the first row whose balance is 0 or below, or 0
  // when none is.
  long firstRowPaidOff() const { return paidOff_; }

 private:
  struct Plan {
    double balance;
    double rate;  // percent per period, as in the i register
    double payment;
    long rows;  // at most; fewer when the balance is paid first
    long firstPeriod;
    long amortizedEarlier;
    bool begin;
    bool untilPaid;  // the rows run until the balance is paid
  };
  explicit AmortizationSchedule(const Plan& plan);
  // Balance and cumulative interest before a row.
  struct Carry {
    double balance;
    double cumulativeInterest;
  };
  ScheduleRow step(long index, Carry& carry) const;

  static constexpr long kCheckpointEvery = 1024;
  long rows_;
  long firstPeriod_;
  long amortizedEarlier_;
  double startBalance_;
  double rate_;
  double payment_;
  bool begin_;
  bool cutLast_ = false;
  long paidOff_ = 0;
  std::vector<Carry> checkpoints_;  // before rows 1, 1025, 2049, ...
};

}  // namespace zelk
