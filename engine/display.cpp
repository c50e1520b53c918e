// SPDX-License-Identifier: MIT
// Formatting X for the display, the display and tape hooks, and the error
// display.
#include "engine/display.h"

#include <cstdio>
#include <cstring>

#include "engine/c_locale.h"
#include "engine/calculator.h"
#include "engine/errors.h"
#include "engine/front_end.h"

namespace zelk {

namespace {

constexpr char kScientificFormat[] = "%#14.6lE";
constexpr char kGeneralFormat[] = "%14lG";

// The first `n` characters of the display string, stopping at its end.
std::string_view leading(const Calculator& calc, int n) {
  return {calc.display.gLEDStr, strnlen(calc.display.gLEDStr, static_cast<size_t>(n))};
}

// The string from position k up to its terminator.
std::string_view from(const Calculator& calc, int k) {
  const char* s = calc.display.gLEDStr + k;
  return {s, strnlen(s, static_cast<size_t>(kLEDStrSize - 1 - k))};
}

// Every error row holds the same text.
constexpr char gErrorMsg[9][8] = {" ERROR ", " ERROR ", " ERROR ", " ERROR ", " ERROR ",
                                  " ERROR ", " ERROR ", " ERROR ", " ERROR "};

}  // namespace

static int formatValue(const DisplayState& display, double x, char* out, size_t size) {
  const char* format = kGeneralFormat;
  // The borders belong to fixed point at 1 and -1, to scientific at 1e9;
  // 0 is shown in fixed point.
  if (x != 0 && (x >= 1000000000.0f || x <= -1000000000.0)) {
    format = kScientificFormat;
  } else if (x == 0 || x >= 1.0 || x <= -1.0) {
    // The fixed notation of the decimals key ("%#14.Nlf"), written
    // directly: it is what almost every key shows.
    return formatFixed(out, size, kDisplayWidth, display.wDecPlaces, x);
  }
  return formatInCLocale(out, size, format, x);
}

void clearErrorMessage(Calculator& calc) {
  calc.display.gMsgActive = 0;
  calc.display.lastErrorNumber = 0;
  calc.display.lastErrorReason = "";
}

void formatDisplayString(Calculator& calc) {
  if (calc.entry.gInputActive == 1 || calc.dispatch.gPromptFlag != 0) return;
  formatValue(calc.display, calc.regs.gStackRegs[0].gRegister, calc.display.gLEDStr, kLEDStrSize);
}

std::string formatForDisplay(const Calculator& calc, double value) {
  char text[kLEDStrSize];
  formatValue(calc.display, value, text, sizeof text);
  const char* s = text;
  while (*s == ' ') ++s;
  return s;
}

void UPDATELED(Calculator& calc) {
  formatDisplayString(calc);
  calc.frontEnd->drawDisplayText(leading(calc, kDisplayWidth));
}

void DRAWLEDONLY(Calculator& calc) { UPDATELED(calc); }

void showDisplayString(Calculator& calc) {
  // An error's text ends at its terminator, within the first 14 places.
  if (calc.display.gMsgActive != 0) {
    calc.frontEnd->drawErrorText(leading(calc, kDisplayWidth));
  } else {
    calc.frontEnd->drawDisplayText(leading(calc, kDisplayWidth));
  }
}

void INSERTTAPESTR(Calculator& calc) {
  const char* s = calc.display.gLEDStr;
  for (int k = 0; k < kDisplayWidth; ++k) {
    if (s[k] != ' ') {
      calc.frontEnd->appendTapeLine(from(calc, k));
      return;
    }
  }
  calc.frontEnd->appendTapeLine({});
}

void UPDATETAPESTR(Calculator& calc) {
  const char* s = calc.display.gLEDStr;
  if (s[0] != ' ') {
    calc.frontEnd->rewriteLastTapeLine(from(calc, 0));
    return;
  }
  for (int k = kDisplayWidth - 1; k >= 0; --k) {
    if (s[k] == ' ') {
      calc.frontEnd->rewriteLastTapeLine(from(calc, k + 1));
      return;
    }
  }
}

void DISPLAYERRMSG(Calculator& calc, ErrorNumber number, const char* reason) {
  const int n = static_cast<int>(number);
  if (n > 0) {
    std::memcpy(calc.display.gLEDStr, gErrorMsg[n - 1], sizeof gErrorMsg[0]);
    calc.frontEnd->drawErrorText(leading(calc, kErrorTextWidth));
  } else {
    calc.frontEnd->drawErrorText(leading(calc, kDisplayWidth));
  }
  calc.display.gMsgActive = 1;
  calc.display.lastErrorNumber = static_cast<int16_t>(n);
  calc.display.lastErrorReason = reason != nullptr ? reason : "";
}

std::string displayText(const Calculator& calc) {
  if (calc.display.gMsgActive != 0) return std::string(leading(calc, kErrorTextWidth));
  if (calc.entry.gInputActive == 1 || calc.dispatch.gPromptFlag != 0) {
    return std::string(leading(calc, kDisplayWidth));
  }
  char text[kLEDStrSize];
  formatValue(calc.display, calc.regs.gStackRegs[0].gRegister, text, sizeof text);
  return std::string(text, strnlen(text, kDisplayWidth));
}

}  // namespace zelk
