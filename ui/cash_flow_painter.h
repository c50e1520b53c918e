// The cash-flow diagram drawn through the canvas: a time line from 0 to n,
// an arrow up for money received and down for money paid at each time, the
// payments between the first and last few elided with their count.
#pragma once

#include <vector>

#include "ui/canvas.h"
#include "ui/cash_flow.h"

namespace zelk {

inline constexpr Color kCashFlowReceived{0, 128, 0};
inline constexpr Color kCashFlowPaid{192, 0, 0};

// Where the diagram puts things inside its area, in client pixels.
struct CashFlowGeometry {
  int axisY = 0;
  int axisLeft = 0;           // time 0
  int axisRight = 0;          // time n
  std::vector<int> arrowX;    // one per arrow of the model, in its order
  std::vector<int> arrowTip;  // the y of each arrow's point
  int elisionX = 0;           // the middle of the elision mark, 0 when none

  // Time in periods to a place on the line: the elided payments share a gap
  // three periods wide, so 1 period and 480 read alike.
  bool elided = false;
  double leftEnd = 0;     // last time drawn before the gap
  double rightStart = 0;  // first time drawn after it
  double slotWidth = 0;   // pixels per period outside the gap
  double slotOf(double time) const;
  int xOfTime(double time) const;
};

CashFlowGeometry layoutCashFlow(const CashFlowModel& model, const Rect& area);

// Fills `area` with white and draws the diagram or, when the registers do
// not describe a cash flow yet, says so in it.
CashFlowGeometry drawCashFlow(Canvas& c, const CashFlowModel& model, const Rect& area);

}  // namespace zelk
