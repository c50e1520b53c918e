// SPDX-License-Identifier: MIT
// The cash-flow model and its sentence.
#include "ui/money/diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/mathlib.h"
#include "ui/text/ui_text.h"

namespace zelk {

namespace {

// A value far above the next one is drawn broken rather than squashing
// every other arrow.
constexpr double kBreakRatio = 4.0;

// Beyond this a label in fixed point would be longer than the diagram is
// wide: it keeps the display's exponent.
constexpr double kLongestFixed = 1e15;

std::string magnitudeLabel(const Calculator& calc, const NumberFormat& numbers, double amount) {
  const double size = std::fabs(amount);
  if (size < kLongestFixed) return numbers.fixed(size, calc.display.wDecPlaces);
  std::string text = formatForDisplay(calc, size);
  // The display's point as the locale writes it: the mark between 1 and 5.
  const std::string half = numbers.fixed(1.5, 1);
  const size_t point = text.find('.');
  if (point != std::string::npos && half.size() == 3) text[point] = half[1];
  return text;
}

void scaleArrows(std::vector<DiagramArrow>& arrows) {
  std::vector<double> mags;
  mags.reserve(arrows.size());
  for (const DiagramArrow& a : arrows) mags.push_back(std::fabs(a.amount));
  std::sort(mags.rbegin(), mags.rend());
  mags.erase(std::unique(mags.begin(), mags.end()), mags.end());
  if (mags.empty() || !(mags[0] > 0)) return;
  double reference = mags[0];
  if (mags.size() >= 2 && mags[1] > 0 && mags[0] > kBreakRatio * mags[1]) reference = mags[1] * 1.5;
  for (DiagramArrow& a : arrows) {
    const double m = std::fabs(a.amount);
    a.broken = m > reference;
    a.length = std::isfinite(m) ? std::min(m / reference, 1.0) : 1.0;
  }
}

// The registers the reading works on.
struct Amounts {
  double pv, pmt, fv;
};

// +1 received, -1 paid: the way `kind` goes as the keys compute. The PV,
// PMT and i solves, and the n solve unless PV, PMT and FV are all set,
// balance PV received against the payments paid and FV with its sign, paid
// when positive: PV = PMT * (1 - (1 + i)^-n) / i + FV / (1 + i)^n. Without
// PV they balance the payments against FV, which is then received.
int keysDirection(DiagramArrow::Kind kind, const Amounts& a) {
  switch (kind) {
    case DiagramArrow::Kind::PresentValue: return 1;
    case DiagramArrow::Kind::Payment: return -1;
    case DiagramArrow::Kind::FutureValue: return a.pv != 0 && a.fv > 0 ? -1 : 1;
  }
  return 1;
}

// The amount with the sign the reading gives it.
double directed(DiagramReading reading, DiagramArrow::Kind kind, double amount, const Amounts& a) {
  const double size = std::fabs(amount);
  switch (reading) {
    case DiagramReading::Keys: return keysDirection(kind, a) * size;
    case DiagramReading::AsTyped: return amount;
    case DiagramReading::Loan: return kind == DiagramArrow::Kind::PresentValue ? size : -size;
    case DiagramReading::Savings: return kind == DiagramArrow::Kind::FutureValue ? size : -size;
  }
  return amount;
}

// Why the keys read FV against the sign it was typed with.
std::string turnedFutureValue(const Amounts& a) {
  if (a.pv == 0) {
    return uiText("Diagram",
                  "FV is read as received because without PV it goes against the payments");
  }
  if (a.pmt == 0) {
    return a.fv > 0 ? uiText("Diagram", "FV is read as paid because a positive FV goes against PV")
                    : uiText("Diagram",
                             "FV is read as received because a negative FV goes the way PV goes");
  }
  return a.fv > 0
             ? uiText("Diagram", "FV is read as paid because a positive FV goes with the payments")
             : uiText("Diagram",
                      "FV is read as received because a negative FV goes against the payments");
}

// Where the signs typed differ, they say which way the user meant the
// money to go; every register the keys read the other way is named, in
// one sentence.
std::string signNoteOf(const Amounts& a) {
  const bool received = a.pv > 0 || a.pmt > 0 || a.fv > 0;
  const bool paid = a.pv < 0 || a.pmt < 0 || a.fv < 0;
  if (!received || !paid) return "";
  const bool pvTurned = a.pv < 0;
  const bool pmtTurned = a.pmt > 0;
  const bool fvTurned =
      a.fv != 0 && (a.fv > 0) != (keysDirection(DiagramArrow::Kind::FutureValue, a) > 0);
  std::string note;
  if (pvTurned && pmtTurned) {
    note =
        uiText("Diagram",
               "PV is read as received and PMT as paid because the keys take their amounts only");
  } else if (pvTurned) {
    note = uiText("Diagram", "PV is read as received because the keys take its amount only");
  } else if (pmtTurned) {
    note = uiText("Diagram", "PMT is read as paid because the keys take its amount only");
  }
  if (fvTurned) {
    const std::string fv = turnedFutureValue(a);
    note = note.empty() ? fv : fillArgs(uiText("Diagram", "%1; %2"), {note, fv});
  }
  return note.empty() ? note : note + '.';
}

}  // namespace

std::string describeReading(DiagramReading reading) {
  switch (reading) {
    case DiagramReading::Keys: return uiText("Diagram", "as the keys compute");
    case DiagramReading::AsTyped:
      return uiText("Diagram", "as typed: received positive, paid negative");
    case DiagramReading::Loan:
      return uiText("Diagram", "as a loan: PV received, payments and FV paid");
    case DiagramReading::Savings:
      return uiText("Diagram", "as savings: payments paid, FV received");
  }
  return "";
}

DiagramModel diagramFromRegisters(const Calculator& calc, std::optional<DiagramReading> chosen,
                                  const NumberFormat& numbers) {
  DiagramModel model;
  const double n = calc.regs.gFinRegs[Reg_N].gRegister;
  const double i = calc.regs.gFinRegs[Reg_I].gRegister;
  const Amounts amounts{calc.regs.gFinRegs[Reg_PV].gRegister, calc.regs.gFinRegs[Reg_PMT].gRegister,
                        calc.regs.gFinRegs[Reg_FV].gRegister};
  double whole = 0;
  if (!(n >= 1) || mathlib::modf(n, &whole) != 0 || n > 1e9) {
    model.why = uiText("Diagram", "n is not a positive whole number of periods");
    return model;
  }
  model.valid = true;
  model.reading = chosen ? *chosen : DiagramReading::Keys;
  model.readingChosen = chosen.has_value();
  if (!chosen) model.signNote = signNoteOf(amounts);
  model.periods = static_cast<long>(n);
  model.begin = calc.finance.gBegEndFlag != 0;
  const int decimals = calc.display.wDecPlaces;
  model.rateLabel = fillArgs(uiText("Diagram", "%1 % per period"), {numbers.fixed(i, decimals)});
  model.zeroLabel = numbers.fixed(0, decimals);
  model.periodsLabel = model.periods == 1 ? uiText("Diagram", "1 period")
                                          : fillArgs(uiText("Diagram", "%1 periods"),
                                                     {numbers.whole(model.periods)});

  auto arrow = [&](DiagramArrow::Kind kind, double time, double amount) {
    model.arrows.push_back({kind, time, directed(model.reading, kind, amount, amounts), 0, false,
                            magnitudeLabel(calc, numbers, amount)});
  };
  if (amounts.pv != 0) arrow(DiagramArrow::Kind::PresentValue, 0, amounts.pv);
  if (amounts.pmt != 0) {
    const long count = model.periods;
    const double shift = model.begin ? 1 : 0;  // payment k at k - 1 or at k
    auto add = [&](long k) {
      arrow(DiagramArrow::Kind::Payment, static_cast<double>(k) - shift, amounts.pmt);
    };
    if (count <= 2 * kDiagramShownAtEachEnd + 2) {
      for (long k = 1; k <= count; ++k) add(k);
    } else {
      for (long k = 1; k <= kDiagramShownAtEachEnd; ++k) add(k);
      model.elidedCount = count - 2 * kDiagramShownAtEachEnd;
      model.elidedFrom = static_cast<double>(kDiagramShownAtEachEnd + 1) - shift;
      model.elidedTo = static_cast<double>(count - kDiagramShownAtEachEnd) - shift;
      for (long k = count - kDiagramShownAtEachEnd + 1; k <= count; ++k) add(k);
    }
  }
  if (amounts.fv != 0) arrow(DiagramArrow::Kind::FutureValue, n, amounts.fv);
  scaleArrows(model.arrows);
  return model;
}

std::string describeDiagram(const DiagramModel& model) {
  if (!model.valid) return fillArgs(uiText("Diagram", "No cash flow yet: %1."), {model.why});
  const DiagramArrow* pv = nullptr;
  const DiagramArrow* pmt = nullptr;
  const DiagramArrow* fv = nullptr;
  for (const DiagramArrow& a : model.arrows) {
    if (a.kind == DiagramArrow::Kind::PresentValue) pv = &a;
    if (a.kind == DiagramArrow::Kind::Payment && pmt == nullptr) pmt = &a;
    if (a.kind == DiagramArrow::Kind::FutureValue) fv = &a;
  }
  // Each clause is a pattern of its own, the sentence one more: a
  // translation orders the words inside each.
  std::string now = uiText("Diagram", "Nothing now");
  if (pv) {
    now = fillArgs(
        pv->amount > 0 ? uiText("Diagram", "Receive %1 now") : uiText("Diagram", "Pay %1 now"),
        {pv->label});
  }
  const std::string& periods = model.periodsLabel;
  std::string during = fillArgs(uiText("Diagram", "no payments over %1"), {periods});
  if (pmt) {
    const bool in = pmt->amount > 0;
    const std::string pattern =
        model.begin ? (in ? uiText("Diagram", "receive %1 at the beginning of each of %2")
                          : uiText("Diagram", "pay %1 at the beginning of each of %2"))
                    : (in ? uiText("Diagram", "receive %1 at the end of each of %2")
                          : uiText("Diagram", "pay %1 at the end of each of %2"));
    during = fillArgs(pattern, {pmt->label, periods});
  }
  std::string last = fillArgs(uiText("Diagram", "%1 at the end"), {model.zeroLabel});
  if (fv) {
    last = fillArgs(fv->amount > 0 ? uiText("Diagram", "receive %1 at the end")
                                   : uiText("Diagram", "pay %1 at the end"),
                    {fv->label});
  }
  std::string sentence =
      fillArgs(uiText("Diagram", "%1; %2 at %3; %4"), {now, during, model.rateLabel, last});
  if (model.signNote.empty()) return sentence;
  return fillArgs(uiText("Diagram", "%1. %2"), {sentence, model.signNote});
}

}  // namespace zelk
