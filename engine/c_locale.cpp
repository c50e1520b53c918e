// SPDX-License-Identifier: MIT
// The C locale for formatting and reading numbers.
#include "engine/c_locale.h"

#include <cstdarg>
#include <cstdio>

namespace zelk {

locale_t cLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c;
}

int formatInCLocale(char* out, size_t size, const char* format, ...) {
  // uselocale switches this thread only, so the program's own locale is
  // back as soon as the number is written.
  const locale_t before = uselocale(cLocale());
  va_list args;
  va_start(args, format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int written = std::vsnprintf(out, size, format, args);
#pragma GCC diagnostic pop
  va_end(args);
  uselocale(before);
  return written;
}

}  // namespace zelk
