// The cash-flow diagram of the five financial registers as a model: which
// arrows stand where, pointing which way, how long, with which label, and
// the same diagram said in one sentence.
#pragma once

#include <string>
#include <vector>

namespace zelk {

struct Calculator;

struct CashFlowArrow {
  enum class Kind { PresentValue, Payment, FutureValue };
  Kind kind;
  double time;        // in periods from 0 (now) to n
  double amount;      // received when positive, paid when negative
  double length;      // 0 to 1 of the tallest arrow
  bool broken;        // far larger than the others: drawn cut with a break mark
  std::string label;  // the amount as the display formats it
};

struct CashFlowModel {
  bool valid = false;
  std::string why;  // when not valid: what the registers lack
  long periods = 0;
  bool begin = false;
  std::string rateLabel;  // "0.54 % per period"
  std::string zeroLabel;  // 0 as the display shows it
  std::vector<CashFlowArrow> arrows;
  // Payments left out between the first and the last few: their count, and
  // the periods of the first and last left out (0 when none are).
  long elidedCount = 0;
  double elidedFrom = 0, elidedTo = 0;
};

// How many payments show at each end when there are too many to draw all.
inline constexpr long kCashFlowShownAtEachEnd = 3;

CashFlowModel cashFlowFromRegisters(const Calculator& calc);

// "Receive 200,000.00 now; pay 1,264.14 at the end of each of 360 periods
// at 0.54 % per period; 0.00 at the end".
std::string describeCashFlow(const CashFlowModel& model);

}  // namespace zelk
