// SPDX-License-Identifier: MIT
// Reporting a broken invariant.
#include "fuzz/failure.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace zelk::fuzz {

// Formats a failure message to standard error, prefixed with the input position the running target
// last stored in gPosition (-1 until one does), then aborts.
Position gPosition;

void fail(const char* format, ...) {
  std::fprintf(stderr, "\n== zelk invariant broken at input byte %ld (key %d): ", gPosition.offset,
               gPosition.key);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace zelk::fuzz
