// SPDX-License-Identifier: MIT
// Typing a number into the display string, feeding the register prompt,
// and choosing the display decimals with TOP and a digit.
#include "engine/number_entry.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/c_locale.h"
#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/entry_marks.h"
#include "engine/front_end.h"
#include "engine/registers.h"

namespace zelk {

namespace {

// The fixed-point format for 1 to 9 decimals.
constexpr char kFixedFormats[10][10] = {"",         "%#14.1lf", "%#14.2lf", "%#14.3lf", "%#14.4lf",
                                        "%#14.5lf", "%#14.6lf", "%#14.7lf", "%#14.8lf", "%#14.9lf"};

void digitKey(Calculator& calc, char digit, int16_t places) {
  if (calc.dispatch.gTopShift != 0) {
    setDisplayDecimals(calc, places);
    calc.dispatch.gTopShift = 0;
    return;
  }
  DOINPUTCHAR(calc, digit);
}

}  // namespace

void setDisplayDecimals(Calculator& calc, int16_t places) {
  if (places < 1 || places > 9) return;
  calc.display.wDecPlaces = places;
  std::memcpy(calc.display.wFormat, kFixedFormats[places], sizeof calc.display.wFormat);
}

bool enterNumber(Calculator& calc, double value) {
  if (calc.dispatch.gPromptFlag != 0) return false;
  clearErrorMessage(calc);
  calc.entry.gInputActive = 0;
  if (calc.entry.gStackLiftEnabled == 1) LIFTTHESTACK(calc);
  calc.entry.gStackLiftEnabled = 1;
  X(calc) = value;
  DRAWLEDONLY(calc);
  // The tape keeps the number whole, as if every digit had been typed.
  calc.frontEnd->appendTapeLine(fullNumberText(value));
  return true;
}

std::string fullNumberText(double value) {
  char text[32];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
  std::string s(text, end.ptr);
  for (char& c : s) {
    if (c == 'e') c = 'E';
  }
  return s;
}

namespace {

constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A typed number without an exponent, as almost every one is: at most 15
// digits make a whole number below 2^53, exact in a double, as is 10^k for
// k <= 15, so one division rounds it correctly, exactly as from_chars
// would. Anything else (an exponent, more digits) is left to from_chars.
bool readPlainNumber(const char* text, double& value) {
  const char* p = text;
  const bool negative = *p == '-';
  if (negative) ++p;
  uint64_t digits = 0;
  int count = 0;
  int decimals = -1;  // -1 until the point
  for (; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') {
      if (++count > 15) return false;
      digits = digits * 10 + static_cast<uint64_t>(*p - '0');
      if (decimals >= 0) ++decimals;
    } else if (*p == '.' && decimals < 0) {
      decimals = 0;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  const double magnitude =
      static_cast<double>(digits) / kExactPowersOfTen[decimals < 0 ? 0 : decimals];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

double readTypedNumber(const char* text) {
  while (*text == ' ') ++text;
  if (double plain = 0; readPlainNumber(text, plain)) return plain;
  // from_chars reads as strtod does in the C locale, correctly rounded,
  // without its cost on every digit typed; it leaves the value alone
  // when the number is beyond a double's range, where strtod's infinity
  // or zero is wanted.
  double x = 0;
  const char* end = text + std::strlen(text);
  const std::from_chars_result r = std::from_chars(text, end, x);
  if (r.ec == std::errc()) return x;
  return strtod_l(text, nullptr, cLocale());
}

void FUNCT_ONE(Calculator& calc) { digitKey(calc, '1', 1); }
void FUNCT_TWO(Calculator& calc) { digitKey(calc, '2', 2); }
void FUNCT_THREE(Calculator& calc) { digitKey(calc, '3', 3); }
void FUNCT_FOUR(Calculator& calc) { digitKey(calc, '4', 4); }
void FUNCT_FIVE(Calculator& calc) { digitKey(calc, '5', 5); }
void FUNCT_SIX(Calculator& calc) { digitKey(calc, '6', 6); }
void FUNCT_SEVEN(Calculator& calc) { digitKey(calc, '7', 7); }
void FUNCT_EIGHT(Calculator& calc) { digitKey(calc, '8', 8); }
void FUNCT_NINE(Calculator& calc) { digitKey(calc, '9', 9); }
void FUNCT_ZERO(Calculator& calc) { DOINPUTCHAR(calc, '0'); }

namespace {

// DOINPUTCHAR's steps 2 to 4, one character into the number.
void typeChar(Calculator& calc, char wChar) {
  if (calc.entry.gInputActive == 0) {
    keepEntryStart(calc);
    calc.entry.gInputActive = 1;
    INIT_LEDSTR(calc);
    INSERTTAPESTR(calc);  // an empty line that follows the typing
    if (calc.entry.gStackLiftEnabled == 1) LIFTTHESTACK(calc);
    calc.entry.gStackLiftEnabled = 1;
  }
  if (calc.display.gLEDStr[0] == ' ') INSERTINPUTCHAR(calc, wChar);
  // Read back even when the character was dropped.
  X(calc) = readTypedNumber(calc.display.gLEDStr);
}

}  // namespace

void DOINPUTCHAR(Calculator& calc, char wChar) {
  if (calc.dispatch.gPromptFlag != 0) {
    INSERTPROMPTCHAR(calc, wChar);
    return;
  }
  if (calc.entry.gInputActive == 0) {
    typeChar(calc, wChar);  // the entry's start is kept instead
    return;
  }
  const EntryMark before = currentEntryMark(calc);
  const bool placed = calc.display.gLEDStr[0] == ' ';
  typeChar(calc, wChar);
  if (placed) {
    pushEntryMark(calc, before);
  } else {
    keepEntryMark(calc, before);
  }
}

void INIT_LEDSTR(Calculator& calc) {
  std::memset(calc.display.gLEDStr, ' ', kDisplayWidth);
  calc.display.gLEDStr[kDisplayWidth] = '\0';
}

void INSERTINPUTCHAR(Calculator& calc, char wChar) {
  char* s = calc.display.gLEDStr;
  std::memmove(s, s + 1, kDisplayWidth - 1);
  s[kDisplayWidth - 1] = wChar;
  DRAWLEDONLY(calc);
  UPDATETAPESTR(calc);
}

void FUNCT_DECIMALPT(Calculator& calc) {
  // A number begun with the point starts with a zero.
  if (calc.dispatch.gPromptFlag == 0 && calc.entry.gInputActive == 0) DOINPUTCHAR(calc, '0');
  DOINPUTCHAR(calc, '.');
}

void FUNCT_EEX(Calculator& calc) {
  const char* s = calc.display.gLEDStr;
  if (calc.entry.gInputActive == 1 && s[0] == ' ' && s[1] == ' ') {
    // The marker and its sign are one character to Backspace.
    const EntryMark before = currentEntryMark(calc);
    typeChar(calc, 'E');
    typeChar(calc, '+');
    pushEntryMark(calc, before);
  }
}

void FUNCT_CHS(Calculator& calc) {
  char* s = calc.display.gLEDStr;
  if (calc.entry.gInputActive == 0) {
    X(calc) = 0 - X(calc);  // 0 stays +0
  } else {
    const EntryMark before = currentEntryMark(calc);
    int p = 0;
    while (p < kDisplayWidth && s[p] == ' ') ++p;
    const char* e = static_cast<const char*>(std::memchr(s, 'E', kDisplayWidth));
    if (e != nullptr) {
      // With an exponent typed, CHS changes the exponent's sign. The sign
      // always follows the marker within the 14 places.
      const int at = static_cast<int>(e - s) + 1;
      if (at < kDisplayWidth) s[at] = s[at] == '+' ? '-' : '+';
      X(calc) = readTypedNumber(s);
    } else {
      X(calc) = 0 - X(calc);
      if (p < kDisplayWidth && s[p] == '-') {
        s[p] = ' ';
      } else if (p > 0) {
        s[p - 1] = '-';
      }
    }
    keepEntryMark(calc, before);
  }
  DRAWLEDONLY(calc);
  UPDATETAPESTR(calc);
}

void INSERTPROMPTCHAR(Calculator& calc, char wChar) {
  char* s = calc.display.gLEDStr;
  // The designation goes after the first blank ("STO _": position 4).
  const char* blank = static_cast<const char*>(std::memchr(s, ' ', kDisplayWidth - 2));
  if (blank == nullptr) return;
  const int q = static_cast<int>(blank - s) + 1;
  if (s[q] == '_') {
    s[q] = wChar;
    if (wChar == '.') {
      s[q + 1] = '_';
    } else {
      calc.dispatch.gPromptFlag = 2;
    }
  } else if (wChar != '.') {
    s[q + 1] = wChar;
    calc.dispatch.gPromptFlag = 2;
  }
  DRAWLEDONLY(calc);
}

}  // namespace zelk
