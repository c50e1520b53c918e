// SPDX-License-Identifier: MIT
// The keypad: 39 keys, each with its face rectangle, captions, function
// codes, prompt value and keyboard character. Read by the dispatcher, the
// painter, the input handlers and zelk-batch.
#pragma once

#include <cstdint>

namespace zelk {

struct KeyRect {
  int16_t left, top, right, bottom;
  // Right and bottom edges are outside the key.
  constexpr bool contains(int x, int y) const {
    return left <= x && x < right && top <= y && y < bottom;
  }
};

// A key's functions in plain words, as a screen reader speaks them: the
// plain press, after TOP and after BOT (empty where the shift runs nothing
// of its own).
struct KeyNameSet {
  const char* plain;
  const char* top;
  const char* bot;
};

struct gCalcPart {
  KeyRect KeyCapRect;
  char CtrKeyCapStr[4];
  char TopKeyCapStr[10];
  char BotKeyCapStr[7];
  int16_t KeyPromptValue;
  uint16_t KeyFunctCode;
  uint16_t TopKeyFunctCode;
  uint16_t BotKeyFunctCode;
  char KeyCharCode[1];
  uint8_t PgmCharCode;
  KeyNameSet keyNames;
};

inline constexpr int kKeyCount = 39;

extern const gCalcPart gPartsTable[kKeyCount];

// The key pressed by a typed character ("l" presses the key of "L"),
// lowest index first; -1 when no key has it.
int16_t keyForChar(char c);
// The key whose face holds the client point, lowest index first; -1 if none.
int16_t keyAtPoint(int x, int y);

}  // namespace zelk
