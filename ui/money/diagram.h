// SPDX-License-Identifier: MIT
// The cash-flow diagram of the five financial registers as a model: which
// arrows stand where, pointing which way, how long, with which label, and
// the same diagram said in one sentence.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zelk {

struct Calculator;

struct DiagramArrow {
  enum class Kind { PresentValue, Payment, FutureValue };
  Kind kind;
  double time;        // in periods from 0 (now) to n
  double amount;      // received when positive, paid when negative
  double length;      // 0 to 1 of the tallest arrow
  bool broken;        // far larger than the others: drawn cut with a break mark
  std::string label;  // the amount as the display formats it
};

// Which way the money goes. The time-value solves leave PV, PMT and FV
// by their magnitudes, so the registers alone often leave it open.
enum class DiagramReading {
  AsTyped,  // the registers' own signs: they differ, so they say it
  Loan,     // PV received now, the payments and FV paid
  Savings,  // the payments paid, FV received
};

// The reading drawn when the user has chosen none: the signs as typed
// where they differ, else a loan when PV holds something, else savings.
DiagramReading automaticReading(double pv, double pmt, double fv);

// "as typed", "a loan: PV received, payments and FV paid", ...
std::string describeReading(DiagramReading reading);

struct DiagramModel {
  DiagramReading reading = DiagramReading::AsTyped;
  bool readingChosen = false;  // the user's choice rather than the automatic one
  bool valid = false;
  std::string why;  // when not valid: what the registers lack
  long periods = 0;
  bool begin = false;
  std::string rateLabel;  // "0.54 % per period"
  std::string zeroLabel;  // 0 as the display shows it
  std::vector<DiagramArrow> arrows;
  // Payments left out between the first and the last few: their count, and
  // the periods of the first and last left out (0 when none are).
  long elidedCount = 0;
  double elidedFrom = 0, elidedTo = 0;
};

// How many payments show at each end when there are too many to draw all.
inline constexpr long kDiagramShownAtEachEnd = 3;

// The diagram of the registers, read as `chosen` or, without a choice, as
// automaticReading says.
DiagramModel diagramFromRegisters(const Calculator& calc,
                                  std::optional<DiagramReading> chosen = std::nullopt);

// "Receive 200,000.00 now; pay 1,264.14 at the end of each of 360 periods
// at 0.54 % per period; 0.00 at the end".
std::string describeDiagram(const DiagramModel& model);

}  // namespace zelk
