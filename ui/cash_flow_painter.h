// SPDX-License-Identifier: MIT
// The cash-flow diagram drawn through the canvas: a time line from 0 to n,
// an arrow up for money received and down for money paid at each time, the
// payments between the first and last few elided with their count.
#pragma once

#include <string>

#include "ui/canvas.h"
#include "ui/cash_flow.h"
#include "ui/cash_flow_layout.h"

namespace zelk {

inline constexpr Color kCashFlowReceived{0, 128, 0};
inline constexpr Color kCashFlowPaid{192, 0, 0};

// The line under the BEG or END line saying which way the money is drawn:
// "Automatically drawn as a loan: PV received, payments and FV paid", or
// "Drawn ..." when the user chose the reading.
std::string readingCaption(const CashFlowModel& model);

// Fills `area` with white and draws the diagram or, when the registers do
// not describe a cash flow yet, says so in it.
CashFlowGeometry drawCashFlow(Canvas& c, const CashFlowModel& model, const Rect& area);

}  // namespace zelk
