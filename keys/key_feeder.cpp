// SPDX-License-Identifier: MIT
// zelk-batch's reading of key characters.
#include "keys/key_feeder.h"

#include <cstdio>

#include "engine/calculator.h"
#include "engine/keypad_table.h"
#include "keys/dispatcher.h"

namespace zelk {

namespace {
// Turns characters into EXECUTEPART presses one by one, keeping lastWasCR_ between calls so that a
// CR LF pair split over two feeds still presses Ent once.
constexpr int16_t kEnterKey = 0;
}

bool KeyFeeder::feed(const char* text, size_t size) {
  for (size_t k = 0; k < size; ++k) {
    const char c = text[k];
    if (c == '\n' && lastWasCR_) {
      lastWasCR_ = false;
      continue;  // CR LF presses Ent once
    }
    lastWasCR_ = c == '\r';
    if (c == '\n' || c == '\r') {
      EXECUTEPART(calc_, kEnterKey);
      ++keysPressed_;
    } else if (c == ' ' || c == '\t') {
      // No key runs here, so keysPressed_ stays as it is.
      endNumberEntry(calc_);
    } else {
      const int16_t key = keyForChar(c);
      if (key < 0) {
        badOffset_ = k;
        badByte_ = static_cast<unsigned char>(c);
        // The keys before the bad character stay pressed and counted.
        return false;
      }
      EXECUTEPART(calc_, key);
      ++keysPressed_;
    }
  }
  return true;
}

void KeyFeeder::endArgument() {
  // A newline that opens the next argument is then a press of its own.
  lastWasCR_ = false;
  endNumberEntry(calc_);
}

std::string describeByte(unsigned char c) {
  char buf[16];
  if (c >= 0x21 && c < 0x7f) {
    std::snprintf(buf, sizeof buf, "'%c'", c);
  } else {
    std::snprintf(buf, sizeof buf, "byte 0x%02X", c);
  }
  return buf;
}

}  // namespace zelk
