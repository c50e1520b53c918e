// SPDX-License-Identifier: MIT
// The calculator picture: the bezel and window of the display, the tape
// frame, the keys with their captions, the three looks of a key, and the
// display text, drawn on a Canvas in client pixels.
#pragma once

#include <string_view>

#include "ui/platform/canvas.h"

namespace zelk {

struct Calculator;

inline constexpr Color kLightGrey{192, 192, 192};
inline constexpr Color kDarkGrey{127, 127, 127};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
// The window background.
inline constexpr Color kYellow{255, 255, 176};

inline constexpr int kClientWidth = 373;
inline constexpr int kClientHeight = 286;
inline constexpr Rect gLED{16, 17, 163, 37};
inline constexpr Rect gTAPE{10, 49, 169, 278};
// What a change of the key-assignment mode repaints.
inline constexpr Rect kKeypadArea{180, 11, 367, 280};
// The display text's origin: gLED.left + 23, gLED.top + 4.
inline constexpr int kLEDTextX = 39;
inline constexpr int kLEDTextY = 21;

Rect keyRect(int i);

void drawKeyUp(Canvas& c, const Rect& key);
void drawKeyPressed(Canvas& c, const Rect& key);
void drawKeyReleased(Canvas& c, const Rect& key);

// The paint: everything up to the captions is clipped to `invalid`; the
// display text is then drawn in full (the error text while one is up), as
// formatted from `calc` without changing it. The background must already
// be laid.
void DRAWPARTS(Canvas& c, const Calculator& calc, const Rect& invalid, bool wKeyMapOn);

// Clears the display window inside its frame, then draws the display
// characters at the text origin.
void drawDisplayText(Canvas& c, std::string_view text);
// Blanks the display window and draws an error text.
void drawErrorDisplay(Canvas& c, std::string_view text);

}  // namespace zelk
