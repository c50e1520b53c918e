// SPDX-License-Identifier: MIT
// The cash-flow diagram of the five financial registers as a model: which
// arrows stand where, pointing which way, how long, with which label, and
// the same diagram said in one sentence.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/money/number_format.h"

namespace zelk {

struct Calculator;

struct DiagramArrow {
  enum class Kind { PresentValue, Payment, FutureValue };
  Kind kind;
  double time;        // in periods from 0 (now) to n
  double amount;      // received when positive, paid when negative
  double length;      // 0 to 1 of the tallest arrow
  bool broken;        // far larger than the others: drawn cut with a break mark
  std::string label;  // the amount at the display's decimals
};

// Which way the money goes.
enum class DiagramReading {
  // As the TVM keys compute: they take PV and PMT by their amounts and FV
  // with its sign. PV is received now and the payments are paid; a
  // positive FV is paid with the payments (a balloon), a negative FV
  // received. Without PV, FV is received against the payments.
  Keys,
  AsTyped,  // the registers' own signs: received positive, paid negative
  Loan,     // PV received now, the payments and FV paid
  Savings,  // the payments paid, FV received
};

// "as the keys compute", "as a loan: PV received, payments and FV paid", ...
std::string describeReading(DiagramReading reading);

struct DiagramModel {
  DiagramReading reading = DiagramReading::Keys;
  bool readingChosen = false;  // the user's choice rather than the automatic one
  // When the automatic reading turns a sign the user typed on purpose
  // (PV, PMT and FV not all of one sign): which and why, in one sentence.
  std::string signNote;
  bool valid = false;
  std::string why;  // when not valid: what the registers lack
  long periods = 0;
  bool begin = false;
  std::string rateLabel;     // "0.54 % per period"
  std::string zeroLabel;     // 0 at the display's decimals
  std::string periodsLabel;  // "360 periods"
  std::vector<DiagramArrow> arrows;
  // Payments left out between the first and the last few: their count, and
  // the periods of the first and last left out (0 when none are).
  long elidedCount = 0;
  double elidedFrom = 0, elidedTo = 0;
};

// How many payments show at each end when there are too many to draw all.
inline constexpr long kDiagramShownAtEachEnd = 3;

// The diagram of the registers, read as `chosen` or, without a choice, as
// the keys compute; its numbers written by `numbers`.
DiagramModel diagramFromRegisters(const Calculator& calc,
                                  std::optional<DiagramReading> chosen = std::nullopt,
                                  const NumberFormat& numbers = commaNumbers());

// "Receive 200,000.00 now; pay 1,264.14 at the end of each of 360 periods
// at 0.54 % per period; 0.00 at the end", and the sign note after it.
std::string describeDiagram(const DiagramModel& model);

}  // namespace zelk
