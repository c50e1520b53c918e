// SPDX-License-Identifier: MIT
// Numbers as the calculator writes and reads them: always with a point,
// whatever locale the program around the engine runs in.
#pragma once

#include <locale.h>

#include <cstddef>

namespace zelk {

// The C locale, made once and kept for the life of the program.
locale_t cLocale();

// snprintf under the C locale, whatever LC_NUMERIC says.
int formatInCLocale(char* out, size_t size, const char* format, ...);

// What formatInCLocale(out, size, "%*.*f", width, decimals, x) writes and
// returns, without switching locales or parsing a format: the display's
// fixed notation, on every key.
int formatFixed(char* out, size_t size, int width, int decimals, double x);

}  // namespace zelk
