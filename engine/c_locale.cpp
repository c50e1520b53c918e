// SPDX-License-Identifier: MIT
// The C locale for formatting and reading numbers.
#include "engine/c_locale.h"

#include <charconv>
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

int formatFixed(char* out, size_t size, int width, int decimals, double x) {
  char digits[400];
  const std::to_chars_result r =
      std::to_chars(digits, digits + sizeof digits, x, std::chars_format::fixed, decimals);
  if (r.ec != std::errc()) return formatInCLocale(out, size, "%*.*f", width, decimals, x);
  const int length = static_cast<int>(r.ptr - digits);
  const int pad = width > length ? width - length : 0;
  // As snprintf: what fits, terminated; the length it would have had.
  size_t k = 0;
  for (int i = 0; i < pad && k + 1 < size; ++i) out[k++] = ' ';
  for (int i = 0; i < length && k + 1 < size; ++i) out[k++] = digits[i];
  if (size > 0) out[k] = '\0';
  return pad + length;
}

}  // namespace zelk
