// SPDX-License-Identifier: MIT
// The chart under the schedule's table, drawn through the canvas: the
// balance and the cumulative interest over the periods, one sample per
// pixel column, with their scale, the paid-off mark and a legend.
#pragma once

#include "ui/money/number_format.h"
#include "ui/platform/canvas.h"

namespace zelk {

class AmortizationSchedule;

inline constexpr Color kChartBalance{0, 64, 192};
inline constexpr Color kChartInterest{208, 112, 0};

// Charts narrower than this show nothing but their white.
inline constexpr int kChartMinWidth = 120;

// Where the two lines go in a chart `width` by `height` client pixels,
// with `scaleWidth` pixels of numbers on the left of them.
Rect scheduleChartPlotArea(int width, int height, int scaleWidth = 0);

// Fills the chart white and, when there is a schedule and room for it,
// draws the chart, its numbers written by `numbers`. Returns where the
// lines went.
Rect drawScheduleChart(Canvas& c, const AmortizationSchedule* schedule, int width, int height,
                       const NumberFormat& numbers = commaNumbers());

}  // namespace zelk
