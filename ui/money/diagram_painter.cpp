// SPDX-License-Identifier: MIT
// Drawing the cash-flow diagram, one part after another, each label where
// it does not cover what was drawn before it.
#include "ui/money/diagram_painter.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ui/text/ui_text.h"

namespace zelk {

namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

constexpr int kTextHeight = kDiagramTextHeight;
constexpr int kHeadHalf = 4;      // the point is 9 pixels wide
constexpr int kHeaderIndent = 6;  // the lines above the diagram from its sides
constexpr int kHeadHeight = 7;
constexpr int kBreakHalf = 7;  // the strokes across a broken shaft

bool overlaps(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// One drawing of the diagram: the canvas, the model and its layout, and
// the rectangles that what was drawn so far takes.
struct Sheet {
  Canvas& c;
  const DiagramModel& model;
  const DiagramGeometry& g;
  const Rect& area;
  const NumberFormat& numbers;
  std::vector<Rect> taken;

  bool isFree(const Rect& r) const {
    return std::none_of(taken.begin(), taken.end(), [&](const Rect& t) { return overlaps(t, r); });
  }
  // Text placed by its centre, kept inside the area.
  Rect centredText(const std::string& s, int cx, int top) const {
    const int w = c.textExtent(CanvasFont::LED, s);
    const int left =
        std::clamp(cx - w / 2, area.left + 2, std::max(area.left + 2, area.right - 2 - w));
    return {left, top, left + w, top + kTextHeight};
  }
  void write(const std::string& s, const Rect& at) {
    c.textOut(at.left, at.top, CanvasFont::LED, s);
    taken.push_back(at);
  }
};

// A shaft three pixels wide from the line to the point, and the point: a
// triangle 9 pixels wide and 7 high, smooth-edged where the canvas can.
void drawArrow(Canvas& c, int x, int axisY, int tip, bool broken, Color col) {
  const bool up = tip < axisY;
  const int headBase = up ? tip + kHeadHeight : tip - kHeadHeight;
  c.fillRect({x - 1, std::min(axisY, headBase), x + 2, std::max(axisY, headBase) + 1}, col);
  const double mid = x + 0.5;
  const double point = up ? tip : tip + 1;
  const double base = up ? headBase + 1 : headBase;
  c.fillTriangle({mid, point}, {mid - kHeadHalf - 0.5, base}, {mid + kHeadHalf + 0.5, base}, col);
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

// The time line, with a tick at every period drawn when they stand apart.
// Returns the times that have a tick.
std::vector<long> drawTimeLine(Sheet& s) {
  const DiagramGeometry& g = s.g;
  s.c.fillRect({g.axisLeft, g.axisY, g.axisRight + 1, g.axisY + 1}, kBlack);
  s.taken.push_back({g.axisLeft, g.axisY - 1, g.axisRight + 1, g.axisY + 2});
  std::vector<long> ticks;
  const long n = s.model.periods;
  if (g.slotWidth >= 4) {
    for (long t = 0; t <= n; ++t) {
      if (g.elided && static_cast<double>(t) > g.leftEnd && static_cast<double>(t) < g.rightStart)
        t = static_cast<long>(g.rightStart);
      ticks.push_back(t);
    }
  } else {
    ticks = {0, n};
  }
  for (long t : ticks) {
    const int x = g.xOfTime(static_cast<double>(t));
    s.c.fillRect({x, g.axisY - 3, x + 1, g.axisY + 4}, kBlack);
  }
  return ticks;
}

// The line broken by two slanted strokes.
void drawElision(Sheet& s) {
  const int x = s.g.elisionX;
  const int axisY = s.g.axisY;
  s.c.fillRect({x - 6, axisY, x + 7, axisY + 1}, kWhite);
  s.c.selectPen(kBlack, 1);
  for (int dx : {-4, 3}) {
    s.c.moveTo(x + dx - 3, axisY + 7);
    s.c.lineTo(x + dx + 3, axisY - 7);
  }
  s.taken.push_back({x - 8, axisY - 8, x + 9, axisY + 8});
}

// The count of the payments left out, under the mark or above it where
// the arrows leave room; the bare count where the words do not fit.
void drawElisionCount(Sheet& s) {
  const int x = s.g.elisionX;
  const int axisY = s.g.axisY;
  const long count = s.model.elidedCount;
  const std::string number = s.numbers.whole(count);
  const std::string words = count == 1
                                ? uiText("DiagramPainter", "1 payment")
                                : fillArgs(uiText("DiagramPainter", "%1 payments"), {number});
  for (const std::string& text : {words, number}) {
    for (int top : {axisY + 9, axisY - 9 - kTextHeight}) {
      const Rect at = s.centredText(text, x, top);
      if (s.isFree(at)) return s.write(text, at);
    }
  }
}

void drawArrows(Sheet& s) {
  for (size_t k = 0; k < s.model.arrows.size(); ++k) {
    const DiagramArrow& a = s.model.arrows[k];
    const int x = s.g.arrowX[k];
    const int tip = s.g.arrowTip[k];
    const int axisY = s.g.axisY;
    drawArrow(s.c, x, axisY, tip, a.broken, a.amount > 0 ? kDiagramReceived : kDiagramPaid);
    // The break mark's strokes reach further than the point.
    const int half = a.broken ? kBreakHalf : kHeadHalf;
    s.taken.push_back({x - half, std::min(tip, axisY), x + half + 1, std::max(tip, axisY) + 1});
  }
}

// Labels: PV and FV always, the payments where they do not crowd.
void drawArrowLabels(Sheet& s) {
  const std::vector<DiagramArrow>& arrows = s.model.arrows;
  std::vector<size_t> order;
  for (bool payments : {false, true}) {
    for (size_t k = 0; k < arrows.size(); ++k) {
      if ((arrows[k].kind == DiagramArrow::Kind::Payment) == payments) order.push_back(k);
    }
  }
  for (size_t k : order) {
    const DiagramArrow& a = arrows[k];
    const int tip = s.g.arrowTip[k];
    const int top = a.amount > 0 ? tip - kTextHeight - 2 : tip + 3;
    const Rect at = s.centredText(a.label, s.g.arrowX[k], top);
    if (a.kind == DiagramArrow::Kind::Payment && !s.isFree(at)) continue;
    s.write(a.label, at);
  }
}

// The rate on the line, in the widest stretch between arrows where it
// finds room above or below the line; else in the lowest corner.
void drawRate(Sheet& s) {
  std::vector<int> xs = s.g.arrowX;
  xs.push_back(s.g.axisLeft);
  xs.push_back(s.g.axisRight);
  std::sort(xs.begin(), xs.end());
  std::vector<size_t> stretches;
  for (size_t k = 0; k + 1 < xs.size(); ++k) stretches.push_back(k);
  std::stable_sort(stretches.begin(), stretches.end(),
                   [&](size_t a, size_t b) { return xs[a + 1] - xs[a] > xs[b + 1] - xs[b]; });
  const std::string& label = s.model.rateLabel;
  for (size_t k : stretches) {
    const int mid = (xs[k] + xs[k + 1]) / 2;
    for (int top : {s.g.axisY - kTextHeight - 9, s.g.axisY + 24}) {
      const Rect rate = s.centredText(label, mid, top);
      if (s.isFree(rate)) return s.write(label, rate);
    }
  }
  const int w = s.c.textExtent(CanvasFont::LED, label);
  s.write(label, {s.area.right - 6 - w, s.area.bottom - 4 - kTextHeight, s.area.right - 6,
                  s.area.bottom - 4});
}

// Period numbers beside their tick, under the line where there is room;
// 0 and n may also stand left of the tick or above the line. `ends` picks
// 0 and n, which come before the rate so that it cannot take their room,
// else the periods between them.
void drawPeriodNumbers(Sheet& s, const std::vector<long>& ticks, bool ends) {
  for (long t : ticks) {
    if ((t == 0 || t == s.model.periods) != ends) continue;
    const std::string text = s.numbers.whole(t);
    const int x = s.g.xOfTime(static_cast<double>(t));
    const int w = s.c.textExtent(CanvasFont::LED, text);
    const int below = s.g.axisY + 3;
    const int above = s.g.axisY - 3 - kTextHeight;
    std::vector<Rect> places{{x + 3, below, x + 3 + w, below + kTextHeight}};
    if (t == 0 || t == s.model.periods) {
      // Beside the tick, or clear of an arrow's point on it, or of the two
      // arrows that share it.
      for (int gap : {3, 6, 11}) {
        for (int top : {below, above}) {
          places.push_back({x + gap, top, x + gap + w, top + kTextHeight});
          places.push_back({x - gap - w, top, x - gap, top + kTextHeight});
        }
      }
    }
    for (const Rect& at : places) {
      if (!s.isFree(at) || at.right > s.area.right || at.left < s.area.left) continue;
      s.write(text, at);
      break;
    }
  }
}

}  // namespace

std::string readingCaption(const DiagramModel& model) {
  // The word that differs first, so a narrow window still shows it.
  return fillArgs(model.readingChosen ? uiText("DiagramPainter", "Drawn %1")
                                      : uiText("DiagramPainter", "Automatically drawn %1"),
                  {describeReading(model.reading)});
}

std::vector<std::string> wrapText(Canvas& c, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    const size_t space = text.find(' ', at);
    const size_t end = space == std::string::npos ? text.size() : space;
    const std::string word = text.substr(at, end - at);
    std::string longer = line;
    if (!longer.empty()) longer += ' ';
    longer += word;
    if (!line.empty() && c.textExtent(CanvasFont::LED, longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = std::move(longer);
    }
    at = end + 1;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> diagramHeader(Canvas& c, const DiagramModel& model, const Rect& area) {
  std::vector<std::string> lines;
  if (!model.valid) return lines;
  const int width = area.width() - 2 * kHeaderIndent;
  const std::string timing =
      model.begin ? uiText("DiagramPainter", "BEG: payments at the beginning of each period")
                  : uiText("DiagramPainter", "END: payments at the end of each period");
  for (const std::string& part : {timing, readingCaption(model), model.signNote}) {
    if (part.empty()) continue;
    for (std::string& line : wrapText(c, part, width)) lines.push_back(std::move(line));
  }
  return lines;
}

DiagramGeometry drawDiagram(Canvas& c, const DiagramModel& model, const Rect& area,
                            const NumberFormat& numbers) {
  c.fillRect(area, kWhite);
  c.setTransparentText(true);
  const std::vector<std::string> header = diagramHeader(c, model, area);
  DiagramGeometry g = layoutDiagram(model, area, static_cast<int>(header.size()));
  Sheet s{c, model, g, area, numbers, {}};
  if (!model.valid) {
    // Lines centred in the area, as many as the width needs.
    const std::string text = fillArgs(uiText("Diagram", "No cash flow yet: %1."), {model.why});
    const std::vector<std::string> lines = wrapText(c, text, area.width() - 2 * kHeaderIndent);
    const int height = static_cast<int>(lines.size()) * (kTextHeight + 2) - 2;
    int top = (area.top + area.bottom - height) / 2;
    for (const std::string& line : lines) {
      s.write(line, s.centredText(line, (area.left + area.right) / 2, top));
      top += kTextHeight + 2;
    }
  } else {
    int top = area.top + 4;
    for (const std::string& line : header) {
      s.write(line,
              {area.left + kHeaderIndent, top,
               area.left + kHeaderIndent + c.textExtent(CanvasFont::LED, line), top + kTextHeight});
      top += kTextHeight + 2;
    }
    const std::vector<long> ticks = drawTimeLine(s);
    if (g.elided) drawElision(s);
    drawArrows(s);
    drawArrowLabels(s);
    drawPeriodNumbers(s, ticks, true);
    if (g.elided) drawElisionCount(s);
    drawRate(s);
    drawPeriodNumbers(s, ticks, false);
  }
  c.setTransparentText(false);
  return g;
}

}  // namespace zelk
