// SPDX-License-Identifier: MIT
// The display string: formatting X, the display and tape hooks, and what a
// repaint of the display shows.
#pragma once

#include <string>

namespace zelk {

struct Calculator;

// Rebuilds gLEDStr from X unless a number or a prompt is being typed,
// and draws its first 14 characters.
void UPDATELED(Calculator& calc);
// Display refresh hook: the engine's side of redrawing the display.
void DRAWLEDONLY(Calculator& calc);
// Tape hooks: append the display text as a new line; rewrite the last line.
void INSERTTAPESTR(Calculator& calc);
void UPDATETAPESTR(Calculator& calc);

// Draws the display string as it stands, without formatting X afresh:
// the error text while an error is up, else the first 14 characters.
// For putting back a display from a kept state.
void showDisplayString(Calculator& calc);

// Takes an error off the display, with the record of which it was.
void clearErrorMessage(Calculator& calc);

// Formats X into gLEDStr as UPDATELED does, without drawing.
void formatDisplayString(Calculator& calc);
// `value` as the display would show it, without leading blanks (the
// whole text, also where the display cuts it at 14 characters).
std::string formatForDisplay(const Calculator& calc, double value);
// What a repaint of the display shows now: the 7-character error text
// while an error is up, else the 14 display characters (formatted afresh
// from X unless a number or a prompt is being typed). Changes nothing.
std::string displayText(const Calculator& calc);

}  // namespace zelk
