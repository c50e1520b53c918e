// SPDX-License-Identifier: MIT
// libFuzzer target: every input byte is one event for a fresh calculator
// with the headless front end, and the invariants are checked after each.
//
// A byte that is a key's keyboard character presses that key (a newline
// or CR presses Ent), so a seed reads like what is typed into zelk-batch.
// Bytes 0x80 to 0xFF press key (byte - 0x80) mod 39 directly. A blank, a
// Tab or Escape ends a number entry from outside, as the window's Tab,
// the tape's Escape and zelk-batch's blank do. A few control bytes stand
// for what the user does to the tape between keys:
//   0x00 repaint the display          0x01 a b  select from a to b (scaled)
//   0x02 Cut  0x03 Copy  0x04 Paste  0x05 Clear
//   0x06 r    scroll request r mod 8  0x07 caret to the end of the tape
// Every other byte does nothing.
#include <cstddef>
#include <cstdint>

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/keypad_table.h"
#include "engine/mathlib.h"
#include "fuzz/checked_front_end.h"
#include "fuzz/failure.h"
#include "fuzz/invariants.h"
#include "keys/dispatcher.h"
#include "ui/calculator/headless_front_end.h"

namespace zelk::fuzz {

namespace {

class Run {
 public:
  Run(const uint8_t* data, size_t size) : data_(data), size_(size), checked_(fe_) {
    fe_.attach(calc_);
    installFrontEnd(calc_, &checked_);
  }

  void play() {
    checkState(calc_);
    for (pos_ = 0; pos_ < size_; ++pos_) {
      gPosition = {static_cast<long>(pos_), -1};
      event(data_[pos_]);
      checkState(calc_);
      // The whole-tape check reads every character; often enough to
      // catch a drift close to where it began.
      if (pos_ % 64 == 63) checkTape(fe_);
    }
    checkTape(fe_);
  }

 private:
  uint8_t next() { return pos_ + 1 < size_ ? data_[++pos_] : 0; }

  void press(int16_t key) {
    gPosition.key = key;
    const RegisterImage before = RegisterImage::of(calc_);
    const int tapeBefore = fe_.edit().textLength();
    checked_.startKey();
    EXECUTEPART(calc_, key);
    checkErrorChangedNothing(before, calc_, checked_, tapeBefore, fe_.edit().textLength());
  }

  // A position in the tape's text from a byte, 0 to its length.
  int scaled(uint8_t b) { return static_cast<int>(int64_t{fe_.edit().textLength()} * b / 255); }

  void event(uint8_t b) {
    if (b >= 0x80) return press(static_cast<int16_t>((b - 0x80) % kKeyCount));
    switch (b) {
      case '\n':
      case '\r': return press(0);
      case ' ':
      case '\t':
      case 0x1B: return endNumberEntry(calc_);
      case 0x00: displayText(calc_); return;
      case 0x01: {
        const int from = scaled(next());
        fe_.edit().setSel(from, scaled(next()));
        return;
      }
      case 0x02: return fe_.tape().command(EditCommand::Cut);
      case 0x03: return fe_.tape().command(EditCommand::Copy);
      case 0x04: return fe_.tape().command(EditCommand::Paste);
      case 0x05: return fe_.tape().command(EditCommand::Clear);
      case 0x06: {
        const uint8_t r = next();
        // The bar only reports thumb positions within its range.
        const int thumb = fe_.scrollBar().rangeMax() * (r >> 3) / 31;
        return fe_.tape().scroll(static_cast<ScrollRequest>(r & 7), thumb);
      }
      case 0x07: {
        const int end = fe_.edit().textLength();
        return fe_.edit().setSel(end, end);
      }
      default: break;
    }
    const int16_t key = keyForChar(static_cast<char>(b));
    if (key >= 0) press(key);
  }

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  HeadlessFrontEnd fe_;
  CheckedFrontEnd checked_;
  Calculator calc_;
};

}  // namespace

}  // namespace zelk::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zelk::mathlib::maskFloatingPointExceptions();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zelk::fuzz::Run(data, size).play();
  return 0;
}
