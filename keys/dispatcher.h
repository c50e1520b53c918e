// SPDX-License-Identifier: MIT
// From a pressed key to one operation: shifts, the register prompt and the
// keystroke counter, plus the dispatcher's own small operations.
#pragma once

#include <cstdint>

namespace zelk {

struct Calculator;

// Presses key `i` of the keypad table (0 to 38; any other index is ignored).
void EXECUTEPART(Calculator& calc, int16_t i);
void DISPATCHPART(Calculator& calc, uint16_t wFunct);

void FUNCT_TOPSHIFT(Calculator& calc);
void FUNCT_BOTSHIFT(Calculator& calc);
void FUNCT_CLEARPREFIX(Calculator& calc);
void FUNCT_DISPMANTISS(Calculator& calc);
void FUNCT_UNDERSCORE(Calculator& calc);

// Ends a running number entry from outside the keypad (Tab, Escape, a
// click away from the tape): X already holds the value, nothing else moves.
void endNumberEntry(Calculator& calc);

}  // namespace zelk
