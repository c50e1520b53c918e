// SPDX-License-Identifier: MIT
// Painting the calculator picture.
#include "ui/calculator/painter.h"

#include <cstring>
#include <string>

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/keypad_table.h"
#include "ui/text/caption_text.h"

namespace zelk {

namespace {

// The face template: one standard key drawn once per paint and copied
// onto keys 2 to 38.
constexpr int kTemplateSize = 50;
constexpr Rect kTemplateKey{3, 3, 34, 30};

std::string_view caption(const char* field, size_t size) { return {field, strnlen(field, size)}; }

std::string centreText(Canvas& c, std::string_view s) {
  return c.hasOwnCaptionGlyphs() ? latin1ToUtf8(s) : centreCaptionText(s);
}

std::string sideText(Canvas& c, std::string_view s) {
  return c.hasOwnCaptionGlyphs() ? latin1ToUtf8(s) : sideCaptionText(s);
}

// The two-tone line between a key's centre caption and its BOT caption.
void drawSeparator(Canvas& c, const Rect& k) {
  c.selectPen(kDarkGrey, 2);
  c.moveTo(k.left + 4, k.bottom - 12);
  c.lineTo(k.right - 4, k.bottom - 12);
  c.selectPen(kWhite, 1);
  c.moveTo(k.left + 3, k.bottom - 13);
  c.lineTo(k.right - 3, k.bottom - 13);
}

void drawCaptions(Canvas& c, int i) {
  const gCalcPart& part = gPartsTable[i];
  const Rect k = keyRect(i);
  const std::string centre = centreText(c, caption(part.CtrKeyCapStr, sizeof part.CtrKeyCapStr));
  const std::string_view bottom = caption(part.BotKeyCapStr, sizeof part.BotKeyCapStr);
  const int w = c.textExtent(CanvasFont::KeyCap, centre);
  const int x = static_cast<uint16_t>(k.left + k.right - w) / 2;
  if (bottom.empty()) {
    c.textOut(x, k.top + 6, CanvasFont::KeyCap, centre);
    return;
  }
  c.textOut(x, k.top + 1, CanvasFont::KeyCap, centre);
  drawSeparator(c, k);
  const std::string bot = sideText(c, bottom);
  const int b = c.textExtent(CanvasFont::TopKeyCap, bot);
  c.textOut((k.left + k.right - b) / 2, k.bottom - 10, CanvasFont::TopKeyCap, bot);
  const std::string_view top = caption(part.TopKeyCapStr, sizeof part.TopKeyCapStr);
  if (!top.empty()) {
    const std::string t = sideText(c, top);
    const int tw = c.textExtent(CanvasFont::TopKeyCap, t);
    c.textOut((k.left + 1 + k.right - tw) / 2, k.top - 8, CanvasFont::TopKeyCap, t);
  }
}

void drawKeyChar(Canvas& c, int i) {
  const gCalcPart& part = gPartsTable[i];
  const Rect k = keyRect(i);
  const std::string ch = c.hasOwnCaptionGlyphs()
                             ? latin1ToUtf8(std::string_view(part.KeyCharCode, 1))
                             : keyCharText(part.KeyCharCode[0]);
  const int w = c.textExtent(CanvasFont::KeyCap, ch);
  const int x = (k.left + k.right - w) / 2;
  if (part.BotKeyCapStr[0] == '\0') {
    c.textOut(x, k.top + 6, CanvasFont::KeyCap, ch);
    return;
  }
  c.textOut(x, k.top + 1, CanvasFont::KeyCap, ch);
  drawSeparator(c, k);
}

// A raised edge: dark right and bottom (the dark stroke starting at
// `darkTop`), white left and top, a black frame around.
void drawRaisedEdges(Canvas& c, const Rect& k, int darkTop) {
  c.selectPen(kDarkGrey, 2);
  c.moveTo(k.right, darkTop);
  c.lineTo(k.right, k.bottom);
  c.lineTo(k.left, k.bottom);
  c.selectPen(kWhite, 1);
  c.moveTo(k.left, k.bottom - 1);
  c.lineTo(k.left, k.top);
  c.lineTo(k.right, k.top);
  c.frameRect({k.left - 1, k.top - 1, k.right + 2, k.bottom + 2}, kBlack);
}

}  // namespace

Rect keyRect(int i) {
  const KeyRect& r = gPartsTable[i].KeyCapRect;
  return {r.left, r.top, r.right, r.bottom};
}

void drawKeyUp(Canvas& c, const Rect& k) {
  c.fillRect(k, kLightGrey);
  drawRaisedEdges(c, k, k.top);
}

void drawKeyPressed(Canvas& c, const Rect& k) {
  // The face picture moves one pixel right and down.
  c.copyRect(k.left + 2, k.top + 2, k.width() - 6, k.height() - 5, k.left + 3, k.top + 3);
  c.selectPen(kWhite, 2);
  c.moveTo(k.right, k.top + 1);
  c.lineTo(k.right, k.bottom);
  c.lineTo(k.left + 1, k.bottom);
  c.selectPen(kDarkGrey, 1);
  c.moveTo(k.left, k.bottom - 1);
  c.lineTo(k.left, k.top);
  c.lineTo(k.right, k.top);
}

void drawKeyReleased(Canvas& c, const Rect& k) {
  c.copyRect(k.left + 3, k.top + 3, k.width() - 5, k.height() - 4, k.left + 2, k.top + 2);
  drawRaisedEdges(c, k, k.top + 1);
}

void DRAWPARTS(Canvas& c, const Calculator& calc, const Rect& invalid, bool wKeyMapOn) {
  // The template's corner pixel that no stroke covers shows the window
  // background, as on keys 0 and 1.
  std::unique_ptr<Canvas> face = c.createCompatible(kTemplateSize, kTemplateSize);
  face->fillRect({0, 0, kTemplateSize, kTemplateSize}, kYellow);
  drawKeyUp(*face, kTemplateKey);

  c.setClip(invalid);

  // Display bezel, raised.
  const Rect bezel{gLED.left - 6, gLED.top - 4, gLED.right + 6, gLED.bottom + 4};
  c.fillRect(bezel, kLightGrey);
  drawRaisedEdges(c, bezel, bezel.top + 1);

  // Display window.
  c.fillRect(gLED, kWhite);
  c.frameRect(gLED, kBlack);

  // Tape frame: two black frames with a white pixel between them.
  const Rect tapeOuter{gTAPE.left - 2, gTAPE.top - 2, gTAPE.right + 2, gTAPE.bottom + 2};
  c.fillRect(tapeOuter, kWhite);
  c.frameRect(tapeOuter, kBlack);
  c.frameRect(gTAPE, kBlack);

  c.setTransparentText(true);
  drawKeyUp(c, keyRect(0));
  drawKeyUp(c, keyRect(1));
  for (int i = 2; i < kKeyCount; ++i) {
    const Rect k = keyRect(i);
    c.copyFrom(*face, 2, 2, k.width() + 3, k.height() + 3, k.left - 1, k.top - 1);
  }
  for (int i = 0; i < kKeyCount; ++i) {
    if (wKeyMapOn) {
      drawKeyChar(c, i);
    } else {
      drawCaptions(c, i);
    }
  }

  // The display text goes through an ordinary context: always in full.
  c.clearClip();
  c.setTransparentText(false);
  c.fillRect({gLED.left + 1, gLED.top + 5, gLED.right - 1, gLED.bottom - 5}, kWhite);
  drawDisplayText(c, displayText(calc));
}

void drawDisplayText(Canvas& c, std::string_view text) {
  // The whole window inside the frame, not only the character cells: a
  // glyph such as the prompt's underscore reaches below its cell, and a
  // shorter text must leave none of it behind.
  c.fillRect({gLED.left + 1, gLED.top + 1, gLED.right - 1, gLED.bottom - 1}, kWhite);
  c.setTransparentText(false);
  c.textOut(kLEDTextX, kLEDTextY, CanvasFont::LED, latin1ToUtf8(text));
}

void drawErrorDisplay(Canvas& c, std::string_view text) { drawDisplayText(c, text); }

}  // namespace zelk
