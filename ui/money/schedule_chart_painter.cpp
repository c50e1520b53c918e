// SPDX-License-Identifier: MIT
// Sampling the schedule and drawing its two lines, its scale and legend.
#include "ui/money/schedule_chart_painter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "finance/amortization_schedule.h"
#include "ui/text/ui_text.h"

namespace zelk {

namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kGrey{160, 160, 160};
constexpr int kTextHeight = 13;

// The two lines at the sampled periods, and the range they span (0
// always included).
struct Samples {
  std::vector<int> xs;
  std::vector<double> balance;
  std::vector<double> interest;
  double lo = 0;
  double hi = 0;
};

// Values to rows of the plot; what is not finite sticks to the edge.
struct Scale {
  Rect plot;
  double lo;
  double hi;
  int yOf(double v) const {
    if (!std::isfinite(v)) v = v > 0 ? hi : lo;
    return plot.bottom - 1 -
           static_cast<int>(std::lround((v - lo) / (hi - lo) * (plot.height() - 1)));
  }
};

int xOfPeriod(const Rect& plot, long period, long n) {
  return plot.left + static_cast<int>(std::lround(static_cast<double>(period) /
                                                  static_cast<double>(n) * (plot.width() - 1)));
}

// Every period when they fit, else one sample per pixel column; period 0
// is the balance before any payment.
Samples sample(const AmortizationSchedule& s, const Rect& plot) {
  const long n = s.periods();
  const long count = std::min<long>(n + 1, plot.width());
  Samples out;
  const ScheduleRow first = s.row(1);
  for (long k = 0; k < count; ++k) {
    const long p = count == n + 1 ? k
                                  : std::lround(static_cast<double>(k) * static_cast<double>(n) /
                                                static_cast<double>(count - 1));
    const ScheduleRow r = p == 0 ? ScheduleRow{} : s.row(p);
    out.xs.push_back(xOfPeriod(plot, p, n));
    out.balance.push_back(p == 0 ? first.balance + first.principal : r.balance);
    out.interest.push_back(p == 0 ? 0 : r.cumulativeInterest);
    for (double v : {out.balance.back(), out.interest.back()}) {
      if (std::isfinite(v)) {
        out.lo = std::min(out.lo, v);
        out.hi = std::max(out.hi, v);
      }
    }
  }
  if (!(out.hi > out.lo)) out.hi = out.lo + 1;
  return out;
}

// The frame, the zero line, and the top, 0 and the bottom of the scale,
// each where it does not crowd one drawn before.
void drawScale(Canvas& c, const Scale& scale, int height, const NumberFormat& numbers) {
  const Rect& plot = scale.plot;
  c.frameRect({plot.left - 1, plot.top - 1, plot.right + 1, plot.bottom + 1}, kGrey);
  const int zeroY = scale.yOf(0);
  c.fillRect({plot.left, zeroY, plot.right, zeroY + 1}, kGrey);
  std::vector<int> labelled;
  for (auto [value, at] :
       {std::pair<double, int>{0.0, zeroY}, {scale.hi, plot.top}, {scale.lo, plot.bottom - 1}}) {
    if (std::any_of(labelled.begin(), labelled.end(),
                    [at = at](int other) { return std::abs(other - at) < kTextHeight; })) {
      continue;
    }
    labelled.push_back(at);
    const std::string s = numbers.fixed(value, 0);
    const int w = c.textExtent(CanvasFont::LED, s);
    c.textOut(plot.left - 6 - w, std::clamp(at - kTextHeight / 2, 0, height - kTextHeight),
              CanvasFont::LED, s);
  }
}

// The payment before the first row (0 from the start) and the last payment
// at the ends of the time axis, its name in the middle.
void drawPeriodAxis(Canvas& c, const Rect& plot, const AmortizationSchedule& s,
                    const NumberFormat& numbers) {
  const int y = plot.bottom + 3;
  const std::string last = numbers.whole(s.lastPeriod());
  c.textOut(plot.left, y, CanvasFont::LED, numbers.whole(s.firstPeriod() - 1));
  c.textOut(plot.right - c.textExtent(CanvasFont::LED, last), y, CanvasFont::LED, last);
  const std::string axis = uiText("ScheduleChart", "period");
  c.textOut((plot.left + plot.right - c.textExtent(CanvasFont::LED, axis)) / 2, y, CanvasFont::LED,
            axis);
}

// A dotted line where the balance first falls to 0 or below.
void drawPaidOffMark(Canvas& c, const Rect& plot, const AmortizationSchedule& s) {
  const long paid = s.firstRowPaidOff() - s.firstPeriod() + 1;  // its row
  if (paid <= 0 || paid >= s.periods()) return;
  const int x = xOfPeriod(plot, paid, s.periods());
  for (int y = plot.top; y < plot.bottom; y += 4) c.fillRect({x, y, x + 1, y + 2}, kBlack);
}

void drawLine(Canvas& c, const Scale& scale, const std::vector<int>& xs,
              const std::vector<double>& values, Color colour) {
  c.selectPen(colour, 2);
  c.moveTo(xs[0], scale.yOf(values[0]));
  for (size_t i = 1; i < xs.size(); ++i) c.lineTo(xs[i], scale.yOf(values[i]));
  c.lineTo(xs.back() + 1, scale.yOf(values.back()));
}

// The legend above the plot.
void drawLegend(Canvas& c, const Rect& plot) {
  int x = plot.left;
  for (auto [name, colour] :
       {std::pair<std::string, Color>{uiText("ScheduleChart", "Balance"), kChartBalance},
        {uiText("ScheduleChart", "Cumulative interest"), kChartInterest}}) {
    c.fillRect({x, 5 + kTextHeight / 2 - 1, x + 16, 5 + kTextHeight / 2 + 2}, colour);
    c.textOut(x + 20, 5, CanvasFont::LED, name);
    x += 20 + c.textExtent(CanvasFont::LED, name) + 24;
  }
}

}  // namespace

Rect scheduleChartPlotArea(int width, int height, int scaleWidth) {
  const int left = std::max(86, scaleWidth + 12);
  return {left, kTextHeight + 10, std::max(left + 1, width - 16),
          std::max(kTextHeight + 11, height - kTextHeight - 8)};
}

Rect drawScheduleChart(Canvas& c, const AmortizationSchedule* schedule, int width, int height,
                       const NumberFormat& numbers) {
  c.fillRect({0, 0, width, height}, kWhite);
  c.setTransparentText(true);
  Rect plot = scheduleChartPlotArea(width, height);
  if (schedule == nullptr || width < kChartMinWidth) return plot;
  Samples samples = sample(*schedule, plot);
  // Room on the left for the widest number of the scale.
  int scaleWidth = 0;
  for (double v : {samples.lo, samples.hi}) {
    scaleWidth = std::max(scaleWidth, c.textExtent(CanvasFont::LED, numbers.fixed(v, 0)));
  }
  if (const Rect wider = scheduleChartPlotArea(width, height, scaleWidth);
      wider.left != plot.left) {
    plot = wider;
    samples = sample(*schedule, plot);
  }
  const Scale scale{plot, samples.lo, samples.hi};
  drawScale(c, scale, height, numbers);
  drawPeriodAxis(c, plot, *schedule, numbers);
  drawPaidOffMark(c, plot, *schedule);
  drawLine(c, scale, samples.xs, samples.balance, kChartBalance);
  drawLine(c, scale, samples.xs, samples.interest, kChartInterest);
  drawLegend(c, plot);
  return plot;
}

}  // namespace zelk
