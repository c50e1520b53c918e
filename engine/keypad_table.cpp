// SPDX-License-Identifier: MIT
// The 39 keys of the keypad, in index order.
#include "engine/keypad_table.h"

namespace zelk {

// Caption bytes above 127 are glyphs of the key-cap faces: 0x82 delta,
// 0x83 down arrow, 0x84 exchange arrow, 0x85 sigma, 0x86 division sign.
// One row per key; the last column holds its functions in words.
// clang-format off
const gCalcPart gPartsTable[kKeyCount] = {
    {{182, 217, 213, 278}, "Ent", "", "LSTX", 0, 11, 0, 71, {'\r'}, 0, {"Enter", "", "Last X"}},
    {{182, 13, 213, 40}, "n", "  AMORT ", "12x", 'N', 34, 41, 35, {'n'}, 0, {"Number of periods", "Amortization", "Times twelve"}},
    {{220, 13, 251, 40}, "i", "  INT ", "12/", 'I', 36, 33, 37, {'i'}, 0, {"Interest rate", "Simple interest", "Divide by twelve"}},
    {{258, 13, 289, 40}, "PV", "  DB ", "RND", 'V', 38, 51, 66, {'v'}, 0, {"Present value", "Declining-balance depreciation", "Round"}},
    {{296, 13, 327, 40}, "FV", "  SL ", "BEG", 'F', 40, 49, 31, {'f'}, 0, {"Future value", "Straight-line depreciation", "Payments at the beginning"}},
    {{334, 13, 365, 40}, "PMT", "  SOYD ", "END", 'P', 39, 50, 32, {'p'}, 0, {"Payment", "Sum-of-the-years'-digits depreciation", "Payments at the end"}},
    {{182, 47, 213, 74}, "yX", "", "~", 0, 61, 0, 60, {'y'}, 0, {"Y to the power X", "", "Square root"}},
    {{220, 47, 251, 74}, "1/x", "", "eX", 0, 62, 0, 64, {'c'}, 0, {"Reciprocal", "", "E to the power X"}},
    {{258, 47, 289, 74}, "%T", "", "LN", 0, 25, 0, 65, {'L'}, 0, {"Percent of total", "", "Natural logarithm"}},
    {{296, 47, 327, 74}, "\x82%", "", "FRAC", 0, 24, 0, 68, {'r'}, 0, {"Delta percent", "", "Fractional part"}},
    {{334, 47, 365, 74}, "%", "", "INTG", 0, 23, 0, 67, {'%'}, 0, {"Percent", "", "Integer part"}},
    {{182, 81, 213, 108}, "y,r", "", "x,r", 0, 58, 0, 59, {'>'}, 0, {"Y estimate and correlation", "", "X estimate and correlation"}},
    {{220, 81, 251, 108}, "\x85+", "", "E-", 0, 53, 0, 54, {'e'}, 0, {"Sigma plus", "", "Sigma minus"}},
    {{258, 81, 289, 108}, "EEX", "", "CLR", 0, 13, 0, 22, {'x'}, 0, {"Enter exponent", "", "Clear all registers"}},
    {{296, 81, 327, 108}, "X\x84Y", "", "FIN", 0, 69, 0, 30, {'w'}, 0, {"Exchange X and Y", "", "Clear financial registers"}},
    {{334, 81, 365, 108}, "CLX", "", "CLS", 0, 15, 0, 52, {'s'}, 0, {"Clear X", "", "Clear statistics"}},
    {{182, 115, 213, 142}, "R\x83", "", "", 0, 70, 0, 0, {'d'}, 0, {"Roll down", "", ""}},
    {{220, 115, 251, 142}, "CHS", "", "CLP", 0, 12, 0, 74, {'h'}, 0, {"Change sign", "", "Clear prefix"}},
    {{258, 115, 289, 142}, "n!", "", "s", 0, 63, 0, 57, {'!'}, 0, {"Factorial", "", "Standard deviation"}},
    {{296, 115, 327, 142}, "STO", "", "xw", 0, 20, 0, 56, {'m'}, 0, {"Store", "", "Weighted mean"}},
    {{334, 115, 365, 142}, "RCL", "", "x", 0, 21, 0, 55, {'g'}, 0, {"Recall", "", "Mean"}},
    {{182, 149, 213, 176}, "TOP", "", "", 0, 72, 0, 0, {'t'}, 0, {"Top shift", "", ""}},
    {{220, 149, 251, 176}, "7", "", "", '7', 7, 7, 0, {'7'}, 0, {"Seven", "Show seven decimals", ""}},
    {{258, 149, 289, 176}, "8", "", "", '8', 8, 8, 0, {'8'}, 0, {"Eight", "Show eight decimals", ""}},
    {{296, 149, 327, 176}, "9", "", "", '9', 9, 9, 0, {'9'}, 0, {"Nine", "Show nine decimals", ""}},
    {{334, 149, 365, 176}, "\x86", "", "", 0, 19, 0, 0, {'/'}, 0, {"Divide", "", ""}},
    {{182, 183, 213, 210}, "BOT", "", "", 0, 73, 0, 0, {'b'}, 0, {"Bottom shift", "", ""}},
    {{220, 183, 251, 210}, "4", "", "", '4', 4, 4, 0, {'4'}, 0, {"Four", "Show four decimals", ""}},
    {{258, 183, 289, 210}, "5", "", "", '5', 5, 5, 0, {'5'}, 0, {"Five", "Show five decimals", ""}},
    {{296, 183, 327, 210}, "6", "", "", '6', 6, 6, 0, {'6'}, 0, {"Six", "Show six decimals", ""}},
    {{334, 183, 365, 210}, "*", "", "", 0, 18, 0, 0, {'*'}, 0, {"Times", "", ""}},
    {{220, 217, 251, 244}, "1", "", "", '1', 1, 1, 0, {'1'}, 0, {"One", "Show one decimal", ""}},
    {{258, 217, 289, 244}, "2", "", "", '2', 2, 2, 0, {'2'}, 0, {"Two", "Show two decimals", ""}},
    {{296, 217, 327, 244}, "3", "", "", '3', 3, 3, 0, {'3'}, 0, {"Three", "Show three decimals", ""}},
    {{334, 217, 365, 244}, "-", "", "", 0, 17, 0, 0, {'-'}, 0, {"Minus", "", ""}},
    {{220, 251, 251, 278}, "0", "", "", '0', 10, 0, 0, {'0'}, 0, {"Zero", "", ""}},
    {{258, 251, 289, 278}, ".", "", "", '.', 14, 0, 0, {'.'}, 0, {"Decimal point", "", ""}},
    {{296, 251, 327, 278}, "---", "", "", 0, 77, 0, 0, {'u'}, 0, {"Tape separator", "", ""}},
    {{334, 251, 365, 278}, "+", "", "", 0, 16, 0, 0, {'+'}, 0, {"Plus", "", ""}},
};
// clang-format on

int16_t keyForChar(char c) {
  // The table holds a capital 'L' for the percent-of-total key and has no row for 'l', so without
  // this step a typed 'l' would find nothing. It is the one letter folded: the comparison below is
  // exact, so 'n' finds index 1 while 'N' finds no key.
  if (c == 'l') c = 'L';
  // The result is a position in gPartsTable, not a function code: '7' gives index 22, whose
  // KeyFunctCode is 7. Reordering the rows changes what both lookups return.
  for (int16_t i = 0; i < kKeyCount; ++i) {
    // KeyCharCode is a single char with no terminator, so it must be compared as a character and
    // never passed to a string function. The 39 characters are all different, so the row order
    // decides nothing here unless a new row repeats one.
    if (gPartsTable[i].KeyCharCode[0] == c) return i;
  }
  // -1 is not a valid index, so a caller has to test for it before reading gPartsTable. A line
  // feed ends here, since Enter's row holds '\r'.
  return -1;
}

// The point must be in the same coordinates as the KeyCapRect values.
int16_t keyAtPoint(int x, int y) {
  // The rows are searched rather than computed from a grid position because Enter, at index 0,
  // stands in the bottom left corner and is two rows tall: (200, 250) belongs to it.
  for (int16_t i = 0; i < kKeyCount; ++i) {
    // No two faces overlap, so at most one row matches. The edges are half-open: at y = 20, x =
    // 212 is still on n (index 1), 213 to 219 lie on no key, and 220 begins i (index 2).
    if (gPartsTable[i].KeyCapRect.contains(x, y)) return i;
  }
  // Gaps between the faces and points outside the keypad, negative coordinates included, end here.
  return -1;
}

}  // namespace zelk
