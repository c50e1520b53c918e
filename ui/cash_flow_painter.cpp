// Laying out and drawing the cash-flow diagram.
#include "ui/cash_flow_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zelk {

namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

constexpr int kSideMargin = 56;  // room for a label centred on time 0 or n
constexpr int kTextHeight = 13;  // a line of the display font
constexpr int kHeadHalf = 4;     // the point is 9 pixels wide
constexpr int kHeadHeight = 7;
constexpr int kMinArrow = 14;  // a small amount still shows its point
constexpr int kGapSlots = 3;   // periods of room the elided payments take
constexpr int kShared = 5;     // two arrows at one time stand this far apart

bool overlaps(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool isFree(const std::vector<Rect>& taken, const Rect& r) {
  return std::none_of(taken.begin(), taken.end(), [&](const Rect& t) { return overlaps(t, r); });
}

// Text placed by its centre, kept inside the area.
Rect centredText(Canvas& c, const std::string& s, int cx, int top, const Rect& area) {
  const int w = c.textExtent(CanvasFont::LED, s);
  const int left =
      std::clamp(cx - w / 2, area.left + 2, std::max(area.left + 2, area.right - 2 - w));
  return {left, top, left + w, top + kTextHeight};
}

void drawText(Canvas& c, const std::string& s, const Rect& at) {
  c.textOut(at.left, at.top, CanvasFont::LED, s);
}

// A shaft three pixels wide from the line to the tip, and the point.
void drawArrow(Canvas& c, int x, int axisY, int tip, bool broken, Color col) {
  const bool up = tip < axisY;
  const int headBase = up ? tip + kHeadHeight : tip - kHeadHeight;
  c.fillRect({x - 1, std::min(axisY, headBase), x + 2, std::max(axisY, headBase) + 1}, col);
  for (int row = 0; row < kHeadHeight; ++row) {
    const int half = (row * kHeadHalf + kHeadHeight / 2) / (kHeadHeight - 1);
    const int y = up ? tip + row : tip - row;
    c.fillRect({x - std::min(half, kHeadHalf), y, x + std::min(half, kHeadHalf) + 1, y + 1}, col);
  }
  if (broken) {
    // The shaft cut in the middle and two slanted strokes across the cut:
    // the arrow is longer than drawn.
    const int mid = (axisY + headBase) / 2;
    c.fillRect({x - 1, mid - 3, x + 2, mid + 3}, kWhite);
    c.selectPen(kBlack, 1);
    c.moveTo(x - 6, mid - 1);
    c.lineTo(x + 7, mid - 5);
    c.moveTo(x - 6, mid + 5);
    c.lineTo(x + 7, mid + 1);
  }
}

std::string periodsText(long count) {
  return std::to_string(count) + (count == 1 ? " payment" : " payments");
}

}  // namespace

double CashFlowGeometry::slotOf(double time) const {
  if (!elided || time <= leftEnd) return time;
  if (time >= rightStart) return time - rightStart + leftEnd + kGapSlots;
  return leftEnd + (time - leftEnd) / (rightStart - leftEnd) * kGapSlots;
}

int CashFlowGeometry::xOfTime(double time) const {
  return axisLeft + static_cast<int>(std::lround(slotOf(time) * slotWidth));
}

CashFlowGeometry layoutCashFlow(const CashFlowModel& model, const Rect& area) {
  CashFlowGeometry g;
  const int top = area.top + kTextHeight + 8;  // below the line saying BEG or END
  const int bottom = area.bottom - 4;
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
  const int maxLength = std::max(kMinArrow, g.axisY - top - kTextHeight - 4);
  for (const CashFlowArrow& a : model.arrows) {
    int x = g.xOfTime(a.time);
    // Two arrows at one time (PV and a payment at the beginning, a payment
    // and FV at the end) stand side by side.
    for (const CashFlowArrow& b : model.arrows) {
      if (&b == &a || b.time != a.time) continue;
      if (a.kind == CashFlowArrow::Kind::PresentValue ||
          b.kind == CashFlowArrow::Kind::FutureValue) {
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

CashFlowGeometry drawCashFlow(Canvas& c, const CashFlowModel& model, const Rect& area) {
  c.fillRect(area, kWhite);
  c.setTransparentText(true);
  const CashFlowGeometry g = layoutCashFlow(model, area);
  if (!model.valid) {
    const std::string text = "No cash flow yet: " + model.why + ".";
    drawText(c, text,
             centredText(c, text, (area.left + area.right) / 2,
                         (area.top + area.bottom - kTextHeight) / 2, area));
    c.setTransparentText(false);
    return g;
  }

  std::vector<Rect> taken;
  const std::string mode = model.begin ? "BEG: payments at the beginning of each period"
                                       : "END: payments at the end of each period";
  c.textOut(area.left + 6, area.top + 4, CanvasFont::LED, mode);

  // The time line, with a tick at every period drawn when they stand apart.
  c.fillRect({g.axisLeft, g.axisY, g.axisRight + 1, g.axisY + 1}, kBlack);
  taken.push_back({g.axisLeft, g.axisY - 1, g.axisRight + 1, g.axisY + 2});
  std::vector<long> ticks;
  const long n = model.periods;
  if (g.slotWidth >= 4) {
    for (long t = 0; t <= n; ++t) {
      if (g.elided && t > g.leftEnd && t < g.rightStart) t = static_cast<long>(g.rightStart);
      ticks.push_back(t);
    }
  } else {
    ticks = {0, n};
  }
  for (long t : ticks) {
    const int x = g.xOfTime(static_cast<double>(t));
    c.fillRect({x, g.axisY - 3, x + 1, g.axisY + 4}, kBlack);
  }

  if (g.elided) {
    // The line broken by two slanted strokes, the count of what is left out
    // under it.
    const int x = g.elisionX;
    c.fillRect({x - 6, g.axisY, x + 7, g.axisY + 1}, kWhite);
    c.selectPen(kBlack, 1);
    for (int dx : {-4, 3}) {
      c.moveTo(x + dx - 3, g.axisY + 7);
      c.lineTo(x + dx + 3, g.axisY - 7);
    }
    const std::string count = periodsText(model.elidedCount);
    const Rect at = centredText(c, count, x, g.axisY + 9, area);
    drawText(c, count, at);
    taken.push_back(at);
    taken.push_back({x - 8, g.axisY - 8, x + 9, g.axisY + 8});
  }

  for (size_t k = 0; k < model.arrows.size(); ++k) {
    const CashFlowArrow& a = model.arrows[k];
    const int x = g.arrowX[k];
    const int tip = g.arrowTip[k];
    drawArrow(c, x, g.axisY, tip, a.broken, a.amount > 0 ? kCashFlowReceived : kCashFlowPaid);
    taken.push_back(
        {x - kHeadHalf, std::min(tip, g.axisY), x + kHeadHalf + 1, std::max(tip, g.axisY) + 1});
  }

  // Labels: PV and FV always, the payments where they do not crowd.
  std::vector<size_t> order;
  for (size_t k = 0; k < model.arrows.size(); ++k) {
    if (model.arrows[k].kind != CashFlowArrow::Kind::Payment) order.push_back(k);
  }
  for (size_t k = 0; k < model.arrows.size(); ++k) {
    if (model.arrows[k].kind == CashFlowArrow::Kind::Payment) order.push_back(k);
  }
  for (size_t k : order) {
    const CashFlowArrow& a = model.arrows[k];
    const int tip = g.arrowTip[k];
    const int top = a.amount > 0 ? tip - kTextHeight - 2 : tip + 3;
    const Rect at = centredText(c, a.label, g.arrowX[k], top, area);
    if (a.kind == CashFlowArrow::Kind::Payment && !isFree(taken, at)) continue;
    drawText(c, a.label, at);
    taken.push_back(at);
  }

  // The rate on the line, in the widest stretch without an arrow.
  std::vector<int> xs = g.arrowX;
  xs.push_back(g.axisLeft);
  xs.push_back(g.axisRight);
  std::sort(xs.begin(), xs.end());
  int best = 0;
  for (size_t k = 1; k < xs.size(); ++k) {
    if (xs[k] - xs[k - 1] > xs[best + 1] - xs[best]) best = static_cast<int>(k - 1);
  }
  const int mid = (xs[static_cast<size_t>(best)] + xs[static_cast<size_t>(best) + 1]) / 2;
  Rect rate = centredText(c, model.rateLabel, mid, g.axisY - kTextHeight - 9, area);
  if (!isFree(taken, rate)) rate = centredText(c, model.rateLabel, mid, g.axisY + 24, area);
  if (!isFree(taken, rate)) {
    const int w = rate.width();
    rate = {area.right - 6 - w, area.top + 4, area.right - 6, area.top + 4 + kTextHeight};
  }
  drawText(c, model.rateLabel, rate);
  taken.push_back(rate);

  // Period numbers beside their tick, under the line where there is room;
  // 0 and n may also stand left of the tick or above the line.
  for (long t : ticks) {
    const std::string s = std::to_string(t);
    const int x = g.xOfTime(static_cast<double>(t));
    const int w = c.textExtent(CanvasFont::LED, s);
    const int below = g.axisY + 3;
    const int above = g.axisY - 3 - kTextHeight;
    std::vector<Rect> places{{x + 3, below, x + 3 + w, below + kTextHeight}};
    if (t == 0 || t == n) {
      places.push_back({x - 3 - w, below, x - 3, below + kTextHeight});
      places.push_back({x + 3, above, x + 3 + w, above + kTextHeight});
      places.push_back({x - 3 - w, above, x - 3, above + kTextHeight});
    }
    for (const Rect& at : places) {
      if (!isFree(taken, at) || at.right > area.right || at.left < area.left) continue;
      c.textOut(at.left, at.top, CanvasFont::LED, s);
      taken.push_back(at);
      break;
    }
  }
  c.setTransparentText(false);
  return g;
}

}  // namespace zelk
