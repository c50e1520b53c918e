// SPDX-License-Identifier: MIT
// Amortization schedule rows.
#include "finance/amortization_schedule.h"

#include <algorithm>
#include <cmath>

#include "engine/calculator.h"
#include "engine/mathlib.h"
#include "finance/amortization_step.h"

namespace zelk {

std::optional<AmortizationSchedule> AmortizationSchedule::fromRegisters(const Calculator& calc,
                                                                        std::string& why) {
  const double n = calc.regs.gFinRegs[Reg_N].gRegister;
  const double pv = calc.regs.gFinRegs[Reg_PV].gRegister;
  const double pmt = calc.regs.gFinRegs[Reg_PMT].gRegister;
  double whole = 0;
  if (!(n > 0) || mathlib::modf(n, &whole) != 0 || n > kMaxPeriods) {
    why = "n is not a whole number of periods from 1 to 1,000,000";
    return std::nullopt;
  }
  if (!(pv > 0) || !std::isfinite(pv)) {
    why = "PV does not hold a balance greater than 0";
    return std::nullopt;
  }
  if (pmt == 0 || !std::isfinite(pmt)) {
    why = "PMT holds no payment";
    return std::nullopt;
  }
  const double rate = calc.regs.gFinRegs[Reg_I].gRegister;
  if (!std::isfinite(rate)) {
    why = "i is not a number";
    return std::nullopt;
  }
  return AmortizationSchedule(static_cast<long>(n), rate, std::fabs(pmt), pv,
                              calc.finance.gBegEndFlag != 0);
}

AmortizationSchedule::AmortizationSchedule(long periods, double rate, double payment,
                                           double balance, bool begin)
    : periods_(periods), rate_(rate), payment_(payment), begin_(begin) {
  checkpoints_.reserve(static_cast<size_t>(periods / kCheckpointEvery + 1));
  Carry carry{balance, 0};
  for (long p = 1; p <= periods_; ++p) {
    if ((p - 1) % kCheckpointEvery == 0) checkpoints_.push_back(carry);
    const ScheduleRow r = step(p, carry);
    if (paidOff_ == 0 && r.balance <= 0) paidOff_ = p;
  }
}

ScheduleRow AmortizationSchedule::step(long period, Carry& carry) const {
  ScheduleRow r;
  r.period = period;
  r.payment = payment_;
  if (begin_ && period == 1) {
    r.interest = 0;  // paid before any interest runs
    r.principal = payment_;
    carry.balance = carry.balance - r.principal;
  } else {
    const amort::Payment paid = amort::payOnce(carry.balance, rate_, payment_);
    r.interest = paid.interest;
    r.principal = paid.principal;
  }
  carry.cumulativeInterest = carry.cumulativeInterest + r.interest;
  r.balance = carry.balance;
  r.cumulativeInterest = carry.cumulativeInterest;
  return r;
}

ScheduleRow AmortizationSchedule::row(long period) const {
  const std::vector<ScheduleRow> one = rows(period, 1);
  return one.empty() ? ScheduleRow{} : one.front();
}

std::vector<ScheduleRow> AmortizationSchedule::rows(long first, long count) const {
  std::vector<ScheduleRow> out;
  if (first < 1) first = 1;
  const long last = std::min(first + count - 1, periods_);
  if (last < first) return out;
  out.reserve(static_cast<size_t>(last - first + 1));
  const long from = (first - 1) / kCheckpointEvery;
  Carry carry = checkpoints_[static_cast<size_t>(from)];
  for (long p = from * kCheckpointEvery + 1; p <= last; ++p) {
    const ScheduleRow r = step(p, carry);
    if (p >= first) out.push_back(r);
  }
  return out;
}

}  // namespace zelk
