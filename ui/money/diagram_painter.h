// SPDX-License-Identifier: MIT
// The cash-flow diagram drawn through the canvas: a time line from 0 to n,
// an arrow up for money received and down for money paid at each time, the
// payments between the first and last few elided with their count.
#pragma once

#include <string>
#include <vector>

#include "ui/money/diagram.h"
#include "ui/money/diagram_layout.h"
#include "ui/platform/canvas.h"

namespace zelk {

inline constexpr Color kDiagramReceived{0, 128, 0};
inline constexpr Color kDiagramPaid{192, 0, 0};

// The line under the BEG or END line saying which way the money is drawn:
// "Automatically drawn as the keys compute", or "Drawn as a loan: PV
// received, payments and FV paid" when the user chose the reading.
std::string readingCaption(const DiagramModel& model);

// `text` broken at blanks into lines no wider than `width` (a word wider
// than that stands on a line of its own).
std::vector<std::string> wrapText(Canvas& c, const std::string& text, int width);

// The lines above the diagram: BEG or END, the reading, and the note on
// the signs when there is one, wrapped to the area's width.
std::vector<std::string> diagramHeader(Canvas& c, const DiagramModel& model, const Rect& area);

// Fills `area` with white and draws the diagram or, when the registers do
// not describe a cash flow yet, says so in it, wrapped to its width. The
// period numbers and counts are written by `numbers`.
DiagramGeometry drawDiagram(Canvas& c, const DiagramModel& model, const Rect& area,
                            const NumberFormat& numbers = commaNumbers());

}  // namespace zelk
