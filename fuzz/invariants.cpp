// SPDX-License-Identifier: MIT
// The invariants the fuzzer checks.
#include "fuzz/invariants.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/calculator.h"
#include "engine/display.h"
#include "fuzz/checked_front_end.h"
#include "fuzz/failure.h"
#include "ui/calculator/headless_front_end.h"
#include "ui/calculator/tape.h"

namespace zelk::fuzz {

namespace {

// Compares the calculator and its tape with fixed rules and stops at the first one broken, since
// fail never returns; later checks can therefore rely on earlier ones. checkState judges one
// moment, while checkErrorChangedNothing needs a RegisterImage and tape length taken before the
// key ran and a CheckedFrontEnd whose counts were reset for that key. checkTape recounts the tape
// from its full text. Registers are compared as raw bits, so a NaN matches the same NaN and 0
// differs from -0.
uint64_t bitsOf(double v) {
  uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

void checkFlag(const char* name, int16_t value) {
  if (value != 0 && value != 1) fail("%s is %d, not 0 or 1", name, value);
}

void checkRegFlags(const gDataReg* regs, int count) {
  for (int k = 0; k < count; ++k) {
    if (regs[k].gRegFlags != 0) fail("a register's flags word is %d", regs[k].gRegFlags);
  }
}

}  // namespace

RegisterImage RegisterImage::of(const Calculator& calc) {
  RegisterImage image{};
  const Registers& r = calc.regs;
  int k = 0;
  // The running k fixes the numbering that a failure reports as register #k: stack first, then
  // last X, data and financial registers. A register array added here also needs room in bits.
  for (const gDataReg& g : r.gStackRegs) image.bits[k++] = bitsOf(g.gRegister);
  image.bits[k++] = bitsOf(r.gLastXReg.gRegister);
  for (const gDataReg& g : r.gDataRegs) image.bits[k++] = bitsOf(g.gRegister);
  for (const gDataReg& g : r.gFinRegs) image.bits[k++] = bitsOf(g.gRegister);
  return image;
}

bool RegisterImage::operator==(const RegisterImage& o) const {
  return std::equal(std::begin(bits), std::end(bits), std::begin(o.bits));
}

void checkState(const Calculator& calc) {
  const DisplayState& d = calc.display;
  // This comes before displayText, so a string without an end is reported here and not read past
  // its array.
  if (std::memchr(d.gLEDStr, '\0', sizeof d.gLEDStr) == nullptr)
    fail("the display string has no terminator within its %d bytes", kLEDStrSize);

  // What a repaint would show, computed on a copy: a repaint reformats
  // the display string, and the fuzzer must not repaint behind the keys.
  Calculator copy = calc;
  const std::string shown = displayText(copy);
  if (d.gMsgActive != 0) {
    if (shown != " ERROR ") fail("with an error up the display shows \"%s\"", shown.c_str());
  } else if (shown.size() != static_cast<size_t>(kDisplayWidth)) {
    fail("the display shows %zu characters: \"%s\"", shown.size(), shown.c_str());
  }

  const EntryState& e = calc.entry;
  const DispatchState& s = calc.dispatch;
  checkFlag("gStackLiftEnabled", e.gStackLiftEnabled);
  checkFlag("gInputActive", e.gInputActive);
  checkFlag("gTopShift", s.gTopShift);
  checkFlag("gBotShift", s.gBotShift);
  checkFlag("gMsgActive", d.gMsgActive);
  checkFlag("gBegEndFlag", calc.finance.gBegEndFlag);
  if (s.gTopShift != 0 && s.gBotShift != 0) fail("both shifts are set");
  // Between keys a prompt is closed (0) or open (1), never complete.
  if (s.gPromptFlag != 0 && s.gPromptFlag != 1) fail("gPromptFlag is %d", s.gPromptFlag);
  if (s.gPromptFlag == 0 && s.gCurrPromptFunct != 0)
    fail("no prompt open but gCurrPromptFunct is %u", s.gCurrPromptFunct);
  if (s.gPromptFlag == 1 && s.gCurrPromptFunct != 20 && s.gCurrPromptFunct != 21)
    fail("a prompt is open for function %u", s.gCurrPromptFunct);
  // A digit typed now must belong to either the prompt or the number, so the two states exclude
  // each other.
  if (s.gPromptFlag == 1 && e.gInputActive != 0) fail("a prompt is open during a number entry");
  // At most two dispatches per key, each adding one to 0, 1 or 2.
  if (s.gFinStoCalc < 0 || s.gFinStoCalc > 3) fail("gFinStoCalc is %d", s.gFinStoCalc);

  if (d.wDecPlaces < 1 || d.wDecPlaces > 9) fail("wDecPlaces is %d", d.wDecPlaces);
  char format[10];
  // With 2 decimals this builds "%#14.2lf". The range check above keeps the decimals to one digit,
  // so the text and its terminator take 9 of the 10 bytes.
  std::snprintf(format, sizeof format, "%%#14.%dlf", d.wDecPlaces);
  if (std::strncmp(format, d.wFormat, sizeof format) != 0)
    fail("wFormat is \"%.10s\" with %d decimals", d.wFormat, d.wDecPlaces);

  if (d.gMsgActive != 0 && d.lastErrorNumber == 0) fail("an error is up with no error number");
  const int16_t n = d.lastErrorNumber;
  if (n != 0 && n != 1 && n != 2 && n != 5 && n != 6) fail("error number %d", n);

  checkRegFlags(calc.regs.gStackRegs, kStackSize);
  checkRegFlags(&calc.regs.gLastXReg, 1);
  checkRegFlags(calc.regs.gDataRegs, kDataRegCount);
  checkRegFlags(calc.regs.gFinRegs, kFinRegCount);
}

void checkErrorChangedNothing(const RegisterImage& before, const Calculator& calc,
                              const CheckedFrontEnd& checked, int tapeLengthBefore,
                              int tapeLengthAfter) {
  // A key that showed no error may change registers and tape freely.
  if (checked.errorsShown() == 0) return;
  const RegisterImage after = RegisterImage::of(calc);
  for (int k = 0; k < RegisterImage::kCount; ++k) {
    if (before.bits[k] != after.bits[k]) fail("a key that showed an error changed register #%d", k);
  }
  // The count catches a rewrite that leaves the length as it was; the length comparison below
  // catches changes that bypass the counted hooks.
  if (checked.tapeWrites() != 0) fail("a key that showed an error wrote the tape");
  if (tapeLengthAfter != tapeLengthBefore)
    fail("a key that showed an error changed the tape's length");
}

void checkTape(HeadlessFrontEnd& fe) {
  MemoryEditControl& edit = fe.edit();
  const std::string text = edit.text();
  if (static_cast<int>(text.size()) != edit.textLength()) fail("text length disagrees");
  if (edit.textLength() > kTapeLimit)
    fail("the tape holds %d characters, over its limit", edit.textLength());
  // Lines are newlines plus one, so an empty tape has 1 line and "a\nb\n" has 3.
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  if (edit.lineCount() != lines) fail("line count %d for %d lines", edit.lineCount(), lines);
  if (edit.selStart() < 0 || edit.selStart() > edit.selEnd() || edit.selEnd() > edit.textLength())
    fail("selection %d..%d outside the text", edit.selStart(), edit.selEnd());
  // The thumb range stops at the largest 16-bit value: 40000 lines must give 32767.
  if (fe.tape().maxThumbPos() != std::min(lines, 32767))
    fail("maxThumbPos %d for %d lines", fe.tape().maxThumbPos(), lines);
  if (fe.tape().currThumbPos() < 0) fail("currThumbPos %d", fe.tape().currThumbPos());
  const int pos = fe.scrollBar().pos();
  if (pos < 0 || pos > fe.scrollBar().rangeMax()) fail("scroll position %d out of range", pos);
}

}  // namespace zelk::fuzz
