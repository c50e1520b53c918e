// SPDX-License-Identifier: MIT
// Number entry: digits, the point, EEX and CHS typed into the display
// string, the register prompt's characters, and the choice of decimals.
#pragma once

#include <cstdint>
#include <string>

#include "engine/calculator.h"

namespace zelk {

void FUNCT_ONE(Calculator& calc);
void FUNCT_TWO(Calculator& calc);
void FUNCT_THREE(Calculator& calc);
void FUNCT_FOUR(Calculator& calc);
void FUNCT_FIVE(Calculator& calc);
void FUNCT_SIX(Calculator& calc);
void FUNCT_SEVEN(Calculator& calc);
void FUNCT_EIGHT(Calculator& calc);
void FUNCT_NINE(Calculator& calc);
void FUNCT_ZERO(Calculator& calc);
void FUNCT_CHS(Calculator& calc);
void FUNCT_EEX(Calculator& calc);
void FUNCT_DECIMALPT(Calculator& calc);

void DOINPUTCHAR(Calculator& calc, char wChar);
void INSERTINPUTCHAR(Calculator& calc, char wChar);
void INSERTPROMPTCHAR(Calculator& calc, char wChar);
void INIT_LEDSTR(Calculator& calc);

// Sets the display decimals (1 to 9) and the fixed-point format with them.
void setDisplayDecimals(Calculator& calc, int16_t places);

// Enters `value` as a number typed and ended, from outside the keypad (a
// pasted number, a worksheet's result): the stack lifts as for a typed
// number, X takes the value, the display shows it and the tape writes it
// whole (fullNumberText). Refused (false, nothing changed) while a
// register prompt is open.
bool enterNumber(Calculator& calc, double value);
// `value` as the tape writes a number typed in full: the shortest text
// that reads back to it, with an exponent as typed ("6.02E+23").
std::string fullNumberText(double value);

// Backspace: takes back the last character of the number being typed (a
// digit, the point, EEX with its sign, a change of sign), leaving the
// calculator, the display and the tape as if it had not been typed; the
// last character taken back leaves them as before the number's first
// character, stack and tape included. False, and nothing changed, when no
// number is being typed.
bool backspaceEntry(Calculator& calc);

// Called by the dispatcher as a key press starts and ends: a number begun
// by the key keeps the keystroke counter and the error as the key found
// them, which the key clears before the number's first character.
inline void noteKeyPressStart(Calculator& calc) {
  // A running entry keeps the start it has.
  if (calc.entry.gInputActive != 0) return;
  EntryStart& s = calc.entry.start;
  s.gFinStoCalc = calc.dispatch.gFinStoCalc;
  s.gMsgActive = calc.display.gMsgActive;
  s.lastErrorNumber = calc.display.lastErrorNumber;
  s.lastErrorReason = calc.display.lastErrorReason;
  s.keyNoted = 1;
}
inline void noteKeyPressEnd(Calculator& calc) { calc.entry.start.keyNoted = 0; }

// Reads a display text as a number the way typed entry does: leading
// blanks, a sign, digits and a point, an exponent, as far as they go.
double readTypedNumber(const char* text);

}  // namespace zelk
