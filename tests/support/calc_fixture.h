// SPDX-License-Identifier: MIT
// A fresh calculator with the headless front end, driven by key characters.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calculator.h"
#include "ui/calculator/headless_front_end.h"

namespace zelk::test {

class CalcTest : public ::testing::Test {
 protected:
  CalcTest() { fe.attach(calc); }

  // Presses the keys of `keys` as zelk-batch does ('\n' is Ent, a blank
  // ends a number entry); fails the test on a character with no key.
  void press(const std::string& keys);

  double x() { return X(calc); }
  double y() { return Y(calc); }
  double z() { return Z(calc); }
  double t() { return T(calc); }
  double lastx() { return LASTX(calc); }
  double fin(int16_t reg) { return FIN(calc, reg); }
  double reg(int16_t r) { return DATA(calc, r); }
  // What a repaint of the display shows.
  std::string display();
  std::vector<std::string> tape() const { return fe.tapeLines(); }
  std::string lastTapeLine() const { return tape().back(); }
  bool errorShown() const { return calc.display.gMsgActive != 0; }
  int errorNumber() const { return calc.display.lastErrorNumber; }

  HeadlessFrontEnd fe;
  Calculator calc;
};

// Presses `keys` on any calculator, as CalcTest::press does.
void pressKeys(Calculator& calc, const std::string& keys);

// Fills the tape to exactly its limit with short lines, so that the next
// line written drops the oldest.
void fillTape(HeadlessFrontEnd& fe);

// A copy of every register value and the tape, to check that an error
// changed nothing.
struct Snapshot {
  explicit Snapshot(const Calculator& calc, const HeadlessFrontEnd& fe);
  bool operator==(const Snapshot& o) const;
  std::vector<double> values;
  std::vector<std::string> tape;
};

}  // namespace zelk::test
