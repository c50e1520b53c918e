// SPDX-License-Identifier: MIT
// Texts the window shows that are composed below the Qt layer (refusals,
// summaries, help rows): marked for the translation tools and translated
// through the one translator the window installs at start.
#pragma once

#include <initializer_list>
#include <string>

namespace zelk {

// Gives `source` of `context` in the user's language, as UTF-8.
using TextTranslator = std::string (*)(const char* context, const char* source);

// Installed once by the window before it shows anything, like the
// toolkit's own translator; zelk-batch and the tests install none and read
// the English source texts. nullptr goes back to English.
void setTextTranslator(TextTranslator translator);

// `source` in the user's language. The translation tools read every call
// of uiText as a call of translate(), so both arguments must be literals.
std::string uiText(const char* context, const char* source);

// `pattern` with %1, %2, ... replaced by the arguments in order, as the
// toolkit's QString::arg does; a translation may move them.
std::string fillArgs(const std::string& pattern, std::initializer_list<std::string> args);

}  // namespace zelk
