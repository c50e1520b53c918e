// SPDX-License-Identifier: MIT
// Key characters to key presses, as zelk-batch reads them: the keypad's
// keyboard characters, a newline or CR (a CR LF pair once) for Ent, and a
// blank, a Tab or the gap between two arguments ending a number entry.
#pragma once

#include <cstddef>
#include <string>

namespace zelk {

struct Calculator;

class KeyFeeder {
 public:
  explicit KeyFeeder(Calculator& calc) : calc_(calc) {}

  // Presses the keys of `text`. Returns false at the first character that
  // presses no key, leaving its offset in badOffset() and its byte in badByte().
  bool feed(const char* text, size_t size);
  // The boundary between two arguments.
  void endArgument();

  size_t badOffset() const { return badOffset_; }
  unsigned char badByte() const { return badByte_; }
  size_t keysPressed() const { return keysPressed_; }

 private:
  Calculator& calc_;
  bool lastWasCR_ = false;
  size_t badOffset_ = 0;
  unsigned char badByte_ = 0;
  size_t keysPressed_ = 0;
};

// "'x'" for a printable character, "byte 0xNN" otherwise.
std::string describeByte(unsigned char c);

}  // namespace zelk
