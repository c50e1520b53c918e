// SPDX-License-Identifier: MIT
// Laying out the cash-flow diagram: the time line, its gap and the arrows.
#include "ui/money/diagram_layout.h"

#include <algorithm>
#include <cmath>

namespace zelk {

namespace {

constexpr int kSideMargin = 56;  // room for a label centred on time 0 or n
constexpr int kMinArrow = 14;    // a small amount still shows its point
constexpr int kGapSlots = 3;     // periods of room the elided payments take
constexpr int kShared = 5;       // two arrows at one time stand this far apart

}  // namespace

double DiagramGeometry::slotOf(double time) const {
  if (!elided || time <= leftEnd) return time;
  if (time >= rightStart) return time - rightStart + leftEnd + kGapSlots;
  return leftEnd + (time - leftEnd) / (rightStart - leftEnd) * kGapSlots;
}

int DiagramGeometry::xOfTime(double time) const {
  return axisLeft + static_cast<int>(std::lround(slotOf(time) * slotWidth));
}

DiagramGeometry layoutDiagram(const DiagramModel& model, const Rect& area, int headerLines) {
  DiagramGeometry g;
  // Below the lines saying BEG or END and how the money is read, 2 pixels
  // apart.
  const int top = area.top + 4 + headerLines * (kDiagramTextHeight + 2) + 2;
  const int bottom = area.bottom - 4;
  g.top = top;
  g.axisY = (top + bottom) / 2;
  g.axisLeft = area.left + kSideMargin;
  g.axisRight = std::max(g.axisLeft + 1, area.right - kSideMargin);
  if (!model.valid) return g;

  g.elided = model.elidedCount > 0;
  if (g.elided) {
    g.leftEnd = model.elidedFrom - 1;
    g.rightStart = model.elidedTo + 1;
  }
  const double n = static_cast<double>(model.periods);
  g.slotWidth = (g.axisRight - g.axisLeft) / g.slotOf(n);
  if (g.elided) g.elisionX = g.xOfTime((g.leftEnd + g.rightStart) / 2);

  // Room for a label between the point and the edge of the area.
  const int maxLength = std::max(kMinArrow, g.axisY - top - kDiagramTextHeight - 4);
  for (const DiagramArrow& a : model.arrows) {
    int x = g.xOfTime(a.time);
    // Two arrows at one time (PV and a payment at the beginning, a payment
    // and FV at the end) stand side by side.
    for (const DiagramArrow& b : model.arrows) {
      if (&b == &a || b.time != a.time) continue;
      if (a.kind == DiagramArrow::Kind::PresentValue || b.kind == DiagramArrow::Kind::FutureValue) {
        x -= kShared;
      } else {
        x += kShared;
      }
    }
    const int length = std::max(kMinArrow, static_cast<int>(std::lround(a.length * maxLength)));
    g.arrowX.push_back(x);
    g.arrowTip.push_back(a.amount > 0 ? g.axisY - length : g.axisY + length);
  }
  return g;
}

}  // namespace zelk
