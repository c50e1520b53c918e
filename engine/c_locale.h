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

}  // namespace zelk
