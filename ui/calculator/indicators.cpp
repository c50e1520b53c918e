// SPDX-License-Identifier: MIT
// Drawing the indicator strip.
#include "ui/calculator/indicators.h"

#include "engine/calculator.h"
#include "ui/calculator/painter.h"

namespace zelk {

namespace {

// The shifts stand over the left end of the display, BEG over its right
// end; the small caption face fits the strip's ten rows.
constexpr int kLabelY = 2;
constexpr int kShiftX = 18;
constexpr int kBegRight = 156;

void label(Canvas& c, int x, const char* text) {
  c.textOut(x, kLabelY, CanvasFont::TopKeyCap, text);
}

}  // namespace

Indicators indicatorsOf(const Calculator& calc) {
  Indicators lit;
  lit.top = calc.dispatch.gTopShift != 0;
  lit.bot = calc.dispatch.gBotShift != 0;
  lit.beg = calc.finance.gBegEndFlag != 0;
  return lit;
}

void drawIndicators(Canvas& c, const Indicators& lit) {
  c.setClip(kIndicatorStrip);
  c.fillRect(kIndicatorStrip, kYellow);
  const bool wasTransparent = c.transparentText();
  c.setTransparentText(true);
  int x = kShiftX;
  if (lit.top) {
    label(c, x, "TOP");
    x += c.textExtent(CanvasFont::TopKeyCap, "TOP ") + 4;
  }
  if (lit.bot) label(c, x, "BOT");
  if (lit.beg) label(c, kBegRight - c.textExtent(CanvasFont::TopKeyCap, "BEG"), "BEG");
  c.setTransparentText(wasTransparent);
  c.clearClip();
}

}  // namespace zelk
