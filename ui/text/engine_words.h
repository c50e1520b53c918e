// SPDX-License-Identifier: MIT
// The engine's own words in the user's language: the keypad table's names
// for its keys ("Present value") and the reasons given with an error.
#pragma once

#include <string>
#include <vector>

namespace zelk {

// A key's words from the keypad table; empty stays empty.
std::string keyWords(const char* words);

// The reason the engine gave with an error ("cannot divide by zero").
std::string errorReason(const char* reason);

// Every text marked for the translation tools, in the engine's order:
// a word or reason missing here stays English in every language.
const std::vector<const char*>& markedKeyWords();
const std::vector<const char*>& markedErrorReasons();

}  // namespace zelk
