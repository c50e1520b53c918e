// SPDX-License-Identifier: MIT
// Where the cash-flow diagram puts its time line and arrows inside its
// area, in client pixels, before anything is drawn.
#pragma once

#include <vector>

#include "ui/money/diagram.h"
#include "ui/platform/canvas.h"

namespace zelk {

// A line of the display font, the diagram's only font.
inline constexpr int kDiagramTextHeight = 13;

struct DiagramGeometry {
  int top = 0;  // where the diagram starts, under the lines above it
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

// The diagram below `headerLines` lines of text at the top of `area`.
DiagramGeometry layoutDiagram(const DiagramModel& model, const Rect& area, int headerLines = 2);

}  // namespace zelk
