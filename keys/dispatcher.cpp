// SPDX-License-Identifier: MIT
// EXECUTEPART and DISPATCHPART, the shift keys, CLP and the tape separator.
#include "keys/dispatcher.h"

#include <cstring>

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/function_codes.h"
#include "engine/keypad_table.h"
#include "engine/number_entry.h"
#include "keys/function_table.h"

namespace zelk {

namespace {

uint16_t chosenCode(const Calculator& calc, const gCalcPart& key) {
  if (calc.dispatch.gTopShift != 0) return key.TopKeyFunctCode;
  if (calc.dispatch.gBotShift != 0) return key.BotKeyFunctCode;
  return key.KeyFunctCode;
}

}  // namespace

void EXECUTEPART(Calculator& calc, int16_t i) {
  if (i < 0 || i >= kKeyCount) return;
  const gCalcPart& key = gPartsTable[i];
  DispatchState& d = calc.dispatch;

  noteKeyPressStart(calc);
  if (d.gPromptFlag == 0) {
    clearErrorMessage(calc);
    DISPATCHPART(calc, chosenCode(calc, key));
  } else {
    // Only the digits, the point and the financial keys are live here.
    if (key.KeyPromptValue != 0) DISPATCHPART(calc, chosenCode(calc, key));
    if (d.gPromptFlag == 2) {
      DISPATCHPART(calc, d.gCurrPromptFunct);
      d.gCurrPromptFunct = 0;
      d.gPromptFlag = 0;
      DRAWLEDONLY(calc);
    }
  }

  // Decided on the key's plain code, not on what was dispatched.
  if (key.KeyFunctCode != code::kTopShift && key.KeyFunctCode != code::kBotShift) {
    d.gTopShift = 0;
    d.gBotShift = 0;
  }
  noteKeyPressEnd(calc);
}

void DISPATCHPART(Calculator& calc, uint16_t wFunct) {
  DispatchState& d = calc.dispatch;
  // The counter reads 2 only when the operation just before was one of
  // the financial keys, which set it to 1.
  if (d.gFinStoCalc != 2) d.gFinStoCalc = 0;
  if (Operation op = operationFor(wFunct)) op(calc);
  d.gFinStoCalc = static_cast<int16_t>(d.gFinStoCalc + 1);
}

void FUNCT_TOPSHIFT(Calculator& calc) {
  calc.dispatch.gTopShift = 1;
  calc.dispatch.gBotShift = 0;
}

void FUNCT_BOTSHIFT(Calculator& calc) {
  calc.dispatch.gBotShift = 1;
  calc.dispatch.gTopShift = 0;
}

void FUNCT_CLEARPREFIX(Calculator& calc) {
  calc.dispatch.gBotShift = 0;
  calc.dispatch.gTopShift = 0;
  calc.dispatch.gPromptFlag = 0;
  clearErrorMessage(calc);
  DRAWLEDONLY(calc);
}

void FUNCT_DISPMANTISS(Calculator&) {}

void FUNCT_UNDERSCORE(Calculator& calc) {
  endEntryAndEnableLift(calc);
  char saved[kDisplayWidth];
  std::memcpy(saved, calc.display.gLEDStr, kDisplayWidth);
  std::memset(calc.display.gLEDStr, '-', kDisplayWidth);
  INSERTTAPESTR(calc);
  std::memcpy(calc.display.gLEDStr, saved, kDisplayWidth);
}

void endNumberEntry(Calculator& calc) { calc.entry.gInputActive = 0; }

}  // namespace zelk
