// SPDX-License-Identifier: MIT
// Amortization schedule rows.
#include "finance/amortization_schedule.h"

#include <algorithm>
#include <cmath>

#include "engine/calculator.h"
#include "engine/mathlib.h"
#include "engine/same_bits.h"
#include "finance/amortization.h"
#include "finance/amortization_step.h"

namespace zelk {

namespace {

// How many payments pay `balance` off, or 0 when `limit` do not. `never`
// tells a payment no larger than its interest: the balance then stays or
// grows, its interest with it, and no later payment does better.
long paymentsToRepay(double balance, double rate, double payment, long limit, bool& never) {
  never = false;
  long count = 0;
  while (balance > 0) {
    if (count == limit) return 0;
    const amort::Payment paid = amort::payOnce(balance, rate, payment);
    ++count;
    if (!(paid.principal > 0)) {
      never = true;
      return 0;
    }
  }
  return count;
}

// The balance after `count` payments taken as AMORT takes them.
double balanceAfter(double balance, double rate, double payment, long count) {
  for (long k = 0; k < count; ++k) amort::payOnce(balance, rate, payment);
  return balance;
}

}  // namespace

std::optional<AmortizationSchedule> AmortizationSchedule::fromRegisters(const Calculator& calc,
                                                                        std::string& why) {
  const double n = calc.regs.gFinRegs[Reg_N].gRegister;
  const double pv = calc.regs.gFinRegs[Reg_PV].gRegister;
  const double pmt = calc.regs.gFinRegs[Reg_PMT].gRegister;
  const double rate = calc.regs.gFinRegs[Reg_I].gRegister;
  // After AMORT n counts on from whatever it held before, so it no longer
  // says how many payments are left: the balance does.
  const bool afterAmort = amortizedStillCurrent(calc);
  double whole = 0;
  if (!afterAmort && (!(n > 0) || mathlib::modf(n, &whole) != 0 || n > kMaxPeriods)) {
    why = "n is not a whole number of periods from 1 to 1,000,000";
    return std::nullopt;
  }
  const char* const noBalance = "PV does not hold a balance greater than 0";
  if (!std::isfinite(pv) || (!afterAmort && !(pv > 0))) {
    why = noBalance;
    return std::nullopt;
  }
  if (pmt == 0 || !std::isfinite(pmt)) {
    why = "PMT holds no payment";
    return std::nullopt;
  }
  if (!std::isfinite(rate)) {
    why = "i is not a number";
    return std::nullopt;
  }
  Plan plan{pv,   rate, std::fabs(pmt), static_cast<long>(n), 1, 0, calc.finance.gBegEndFlag != 0,
            false};
  if (!afterAmort) return AmortizationSchedule(plan);

  long left = 0;
  if (pv > 0) {
    bool never = false;
    left = paymentsToRepay(pv, rate, plan.payment, kMaxPeriods, never);
    if (left == 0) {
      why = never ? "PMT does not cover the interest on the balance in PV, so it is never paid"
                  : "the balance in PV takes more than 1,000,000 payments to pay";
      return std::nullopt;
    }
  }
  const AmortizedPayments& earlier = calc.finance.amortized;
  // Far past any table; only the note names a count this large.
  const double countable = std::min(earlier.count, 1e15);
  plan.amortizedEarlier = static_cast<long>(countable);
  plan.begin = false;
  plan.untilPaid = left > 0;
  // The payments taken earlier head the table when they fit and, taken
  // again from the balance they started from, end on PV to the bit.
  if (countable <= static_cast<double>(kMaxPeriods - left) &&
      sameBits(balanceAfter(earlier.firstBalance, rate, plan.payment, plan.amortizedEarlier), pv)) {
    plan.balance = earlier.firstBalance;
    plan.rows = plan.amortizedEarlier + left;
    return AmortizationSchedule(plan);
  }
  if (left == 0) {
    why = noBalance;
    return std::nullopt;
  }
  plan.rows = left;
  plan.firstPeriod = plan.amortizedEarlier + 1;
  return AmortizationSchedule(plan);
}

AmortizationSchedule::AmortizationSchedule(const Plan& plan)
    : rows_(plan.rows),
      firstPeriod_(plan.firstPeriod),
      amortizedEarlier_(plan.amortizedEarlier),
      startBalance_(plan.balance),
      rate_(plan.rate),
      payment_(plan.payment),
      begin_(plan.begin) {
  checkpoints_.reserve(static_cast<size_t>(plan.rows / kCheckpointEvery + 1));
  Carry carry{plan.balance, 0};
  for (long k = 1; k <= plan.rows; ++k) {
    if ((k - 1) % kCheckpointEvery == 0) checkpoints_.push_back(carry);
    const ScheduleRow r = step(k, carry);
    // No row after the balance is paid: it would pay interest on nothing.
    if (r.balance <= 0) {
      paidOff_ = r.period;
      rows_ = k;
      break;
    }
  }
  cutLast_ = paidOff_ != 0 && (plan.untilPaid || rows_ < plan.rows);
}

ScheduleRow AmortizationSchedule::step(long index, Carry& carry) const {
  ScheduleRow r;
  r.period = firstPeriod_ + index - 1;
  r.payment = payment_;
  const double before = carry.balance;
  if (begin_ && r.period == 1) {
    r.interest = 0;  // paid before any interest runs
    r.principal = payment_;
    carry.balance = carry.balance - r.principal;
  } else {
    const amort::Payment paid = amort::payOnce(carry.balance, rate_, payment_);
    r.interest = paid.interest;
    r.principal = paid.principal;
  }
  if (cutLast_ && index == rows_ && carry.balance < 0) {
    // The last payment is what is still owed: the balance and its interest.
    r.principal = before;
    r.payment = r.interest + before;
    carry.balance = 0;
  }
  carry.cumulativeInterest = carry.cumulativeInterest + r.interest;
  r.balance = carry.balance;
  r.cumulativeInterest = carry.cumulativeInterest;
  return r;
}

ScheduleRow AmortizationSchedule::row(long index) const {
  const std::vector<ScheduleRow> one = rows(index, 1);
  return one.empty() ? ScheduleRow{} : one.front();
}

std::vector<ScheduleRow> AmortizationSchedule::rows(long first, long count) const {
  std::vector<ScheduleRow> out;
  if (first < 1) first = 1;
  const long last = std::min(first + count - 1, rows_);
  if (last < first) return out;
  out.reserve(static_cast<size_t>(last - first + 1));
  const long from = (first - 1) / kCheckpointEvery;
  Carry carry = checkpoints_[static_cast<size_t>(from)];
  for (long k = from * kCheckpointEvery + 1; k <= last; ++k) {
    const ScheduleRow r = step(k, carry);
    if (k >= first) out.push_back(r);
  }
  return out;
}

}  // namespace zelk
