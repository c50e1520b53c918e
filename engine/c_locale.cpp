// SPDX-License-Identifier: MIT
// The C locale for formatting and reading numbers.
#include "engine/c_locale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace zelk {

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr double kTwoTo52 = 4503599627370496.0;

// The common case of the display's fixed notation, without to_chars's
// general machinery: when |x| 10^decimals is below 2^52, the digits are
// the whole number nearest to it. Its distance from that whole number is
// found exactly enough to tell whether it is near a tie: 10^decimals is
// 2^decimals times at most 21 bits, so |x| split into its top 21 bits and
// the rest multiplies out exactly, and within 1e-7 of a tie the general
// path decides instead, as printf would, on the exact value. No library
// call: this runs on every key. Returns the length written, or 0.
int fixedDigitsFast(char* digits, double x, int decimals) {
  if (decimals < 0 || decimals > 9) return 0;
  const double scale = kPowersOfTen[decimals];
  const double magnitude = std::fabs(x);
  const double scaled = magnitude * scale;
  if (!(scaled < kTwoTo52)) return 0;  // also NaN and infinity
  // Adding and taking away 2^52 rounds to a whole number, ties to even.
  const double shifted = scaled + kTwoTo52;
  const double nearest = shifted - kTwoTo52;
  uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  bits &= ~uint64_t{0xFFFFFFFF};
  double high = 0;
  std::memcpy(&high, &bits, sizeof high);
  const double low = magnitude - high;
  // high * scale is exact and within a factor 2 of nearest (or nearest is
  // 0), so their difference is exact too; low * scale is exact.
  const double off = (high * scale - nearest) + low * scale;
  if (!(std::fabs(off) < 0.4999999)) return 0;
  uint64_t whole = static_cast<uint64_t>(nearest);
  // Backwards from the end: the decimals, the point, the whole part.
  char reversed[24];
  char* p = reversed + sizeof reversed;
  for (int i = 0; i < decimals; ++i, whole /= 10) *--p = static_cast<char>('0' + whole % 10);
  if (decimals > 0) *--p = '.';
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (std::signbit(x)) *--p = '-';
  const int length = static_cast<int>(reversed + sizeof reversed - p);
  std::memcpy(digits, p, static_cast<size_t>(length));
  return length;
}

}  // namespace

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
  int length = fixedDigitsFast(digits, x, decimals);
  if (length == 0) {
    const std::to_chars_result r =
        std::to_chars(digits, digits + sizeof digits, x, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) return formatInCLocale(out, size, "%*.*f", width, decimals, x);
    length = static_cast<int>(r.ptr - digits);
  }
  const int pad = width > length ? width - length : 0;
  // As snprintf: what fits, terminated; the length it would have had.
  if (size == 0) return pad + length;
  const size_t room = size - 1;
  const size_t spaces = std::min(static_cast<size_t>(pad), room);
  const size_t shown = std::min(static_cast<size_t>(length), room - spaces);
  std::memset(out, ' ', spaces);
  std::memcpy(out + spaces, digits, shown);
  out[spaces + shown] = '\0';
  return pad + length;
}

}  // namespace zelk
