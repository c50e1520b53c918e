// SPDX-License-Identifier: MIT
// Backspace while typing a number: each typed character's state kept, and
// put back one character at a time.
#include <cstring>

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/entry_marks.h"
#include "engine/front_end.h"
#include "engine/number_entry.h"
#include "engine/same_bits.h"

namespace zelk {

namespace {

bool sameMark(const EntryMark& a, const EntryMark& b) {
  return std::memcmp(a.text, b.text, sizeof a.text) == 0 && sameBits(a.x, b.x);
}

// Back to the state before the number's first character.
void putBackEntryStart(Calculator& calc) {
  const EntryStart& s = calc.entry.start;
  std::memcpy(calc.regs.gStackRegs, s.stack, sizeof s.stack);
  std::memcpy(calc.display.gLEDStr, s.ledStr, sizeof s.ledStr);
  calc.entry.gStackLiftEnabled = s.gStackLiftEnabled;
  calc.entry.gInputActive = 0;
  calc.entry.markCount = 0;
  calc.dispatch.gFinStoCalc = s.gFinStoCalc;
  calc.display.gMsgActive = s.gMsgActive;
  calc.display.lastErrorNumber = s.lastErrorNumber;
  calc.display.lastErrorReason = s.lastErrorReason;
  calc.frontEnd->removeLastTapeLine();
  showDisplayString(calc);
}

}  // namespace

EntryMark currentEntryMark(const Calculator& calc) {
  EntryMark m;
  std::memcpy(m.text, calc.display.gLEDStr, sizeof m.text);
  m.x = calc.regs.gStackRegs[0].gRegister;
  return m;
}

void keepEntryStart(Calculator& calc) {
  EntryState& e = calc.entry;
  EntryStart& s = e.start;
  std::memcpy(s.stack, calc.regs.gStackRegs, sizeof s.stack);
  std::memcpy(s.ledStr, calc.display.gLEDStr, sizeof s.ledStr);
  s.gStackLiftEnabled = e.gStackLiftEnabled;
  if (s.keyNoted == 0) {
    // Typed without a key press (a test, a script): nothing was cleared.
    s.gFinStoCalc = calc.dispatch.gFinStoCalc;
    s.gMsgActive = calc.display.gMsgActive;
    s.lastErrorNumber = calc.display.lastErrorNumber;
    s.lastErrorReason = calc.display.lastErrorReason;
  }
  e.markCount = 0;
}

void keepEntryMark(Calculator& calc, const EntryMark& before) {
  EntryState& e = calc.entry;
  const EntryMark now = currentEntryMark(calc);
  if (sameMark(now, before)) return;  // a dropped character that read X back unchanged
  // Back at a state kept before (a sign changed twice): the characters
  // since then are as good as taken back.
  for (int k = 0; k < e.markCount; ++k) {
    if (sameMark(e.marks[k], now)) {
      e.markCount = static_cast<int16_t>(k);
      return;
    }
  }
  pushEntryMark(calc, before);
}

void pushEntryMark(Calculator& calc, const EntryMark& before) {
  EntryState& e = calc.entry;
  if (e.markCount == kEntryMarkCount) {
    std::memmove(e.marks, e.marks + 1, sizeof e.marks - sizeof e.marks[0]);
    --e.markCount;
  }
  e.marks[e.markCount++] = before;
}

bool backspaceEntry(Calculator& calc) {
  EntryState& e = calc.entry;
  if (e.gInputActive == 0 || calc.dispatch.gPromptFlag != 0) return false;
  if (e.markCount == 0) {
    putBackEntryStart(calc);
    return true;
  }
  const EntryMark& m = e.marks[--e.markCount];
  std::memcpy(calc.display.gLEDStr, m.text, sizeof m.text);
  calc.regs.gStackRegs[0].gRegister = m.x;
  DRAWLEDONLY(calc);
  UPDATETAPESTR(calc);
  return true;
}

}  // namespace zelk
