// SPDX-License-Identifier: MIT
// A locale that writes decimals with a comma, for tests that must show the
// calculator is not swayed by it. Made with localedef in a temporary
// folder when the system has none compiled.
#pragma once

#include <string>

namespace zelk::test {

// Sets LC_NUMERIC to German (de_DE.UTF-8). Returns the locale's name, or an
// empty string when no comma locale could be had.
std::string useCommaLocale();

// Puts LC_NUMERIC back to C.
void useCLocale();

}  // namespace zelk::test
