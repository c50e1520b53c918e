// SPDX-License-Identifier: MIT
#include "support/calc_fixture.h"

#include <cstring>

#include "engine/display.h"
#include "keys/key_feeder.h"

namespace zelk::test {

// Drives a calculator by key characters, fills its tape and copies its state for comparison. A bad
// key is a fatal failure that leaves only pressKeys, so the calling test runs on.
void pressKeys(Calculator& calc, const std::string& keys) {
  KeyFeeder feeder(calc);
  ASSERT_TRUE(feeder.feed(keys.data(), keys.size()))
      << "no key for " << describeByte(feeder.badByte());
}

void fillTape(HeadlessFrontEnd& fe) {
  // Short lines, so that a number growing by a character drops one.
  std::string text = "0";
  // Stops 37 to 40 characters short of the limit, as a step adds at most 4; the last line takes 2
  // for its break and 35 to 38 signs.
  for (int k = 1; text.size() < kTapeLimit - 40; ++k) text += "\r\n" + std::to_string(k % 100);
  text += "\r\n" + std::string(kTapeLimit - text.size() - 2, '=');
  fe.tape().restore(text);
}

void CalcTest::press(const std::string& keys) { pressKeys(calc, keys); }

std::string CalcTest::display() { return displayText(calc); }

Snapshot::Snapshot(const Calculator& calc, const HeadlessFrontEnd& fe) : tape(fe.tapeLines()) {
  const Registers& r = calc.regs;
  for (const gDataReg& g : r.gStackRegs) values.push_back(g.gRegister);
  values.push_back(r.gLastXReg.gRegister);
  for (const gDataReg& g : r.gDataRegs) values.push_back(g.gRegister);
  for (const gDataReg& g : r.gFinRegs) values.push_back(g.gRegister);
}

// Bitwise, so that NaN and -0 compare as what they are.
bool Snapshot::operator==(const Snapshot& o) const {
  // The sizes are compared first, since memcmp reads as many bytes from both.
  return values.size() == o.values.size() &&
         std::memcmp(values.data(), o.values.data(), values.size() * sizeof(double)) == 0 &&
         tape == o.tape;
}

}  // namespace zelk::test
