// SPDX-License-Identifier: MIT
// How the fuzzer reports a broken invariant: a message on standard error,
// then an abort, which libFuzzer records as a crash with its input.
#pragma once

namespace zelk::fuzz {

// Where in the input the failing event sat, for the message.
struct Position {
  long offset = -1;
  int key = -1;
};

extern Position gPosition;

[[noreturn]] void fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zelk::fuzz
