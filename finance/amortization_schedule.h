// SPDX-License-Identifier: MIT
// The amortization schedule of the loan the financial registers describe:
// one row per payment, each exactly what AMORT gives for that payment.
// Rows are computed on demand from checkpoints, so a million periods cost
// one pass at the start and little memory.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zelk {

struct Calculator;

struct ScheduleRow {
  long period = 0;
  double payment = 0;
  double interest = 0;
  double principal = 0;
  double balance = 0;
  double cumulativeInterest = 0;
};

class AmortizationSchedule {
 public:
  static constexpr long kMaxPeriods = 1000000;

  // The schedule of n payments of |PMT| on the balance PV at i per period;
  // nothing, with the reason, when the registers describe no loan.
  static std::optional<AmortizationSchedule> fromRegisters(const Calculator& calc,
                                                           std::string& why);

  long periods() const { return periods_; }
  // Payments at the beginning of periods: the first payment reduces the
  // balance before any interest.
  bool beginMode() const { return begin_; }
  // Row `period`, 1 to periods().
  ScheduleRow row(long period) const;
  // Rows `first` to `first + count - 1` (clipped to the schedule), in one pass.
  std::vector<ScheduleRow> rows(long first, long count) const;
  // The first row whose balance is 0 or below, or 0 when none is.
  long firstRowPaidOff() const { return paidOff_; }

 private:
  AmortizationSchedule(long periods, double rate, double payment, double balance, bool begin);
  // Balance and cumulative interest before row `period`.
  struct Carry {
    double balance;
    double cumulativeInterest;
  };
  ScheduleRow step(long period, Carry& carry) const;

  static constexpr long kCheckpointEvery = 1024;
  long periods_;
  double rate_;  // percent per period, as in the i register
  double payment_;
  bool begin_;
  long paidOff_ = 0;
  std::vector<Carry> checkpoints_;  // before rows 1, 1025, 2049, ...
};

}  // namespace zelk
