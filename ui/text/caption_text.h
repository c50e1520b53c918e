// SPDX-License-Identifier: MIT
// What the key captions look like in a face without the calculator's own
// glyphs: the caption bytes above 127 and the captions that stand for
// mathematical signs, as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

// Centre captions (key-cap font): bytes 0x82 to 0x86 and the power "yX".
std::string centreCaptionText(std::string_view caption);
// Top and bottom captions (small font): "~", "E-", "x", "xw", "eX".
std::string sideCaptionText(std::string_view caption);
// A key's keyboard character as shown in key-assignment mode.
std::string keyCharText(char c);
// Bytes taken as Latin-1, for a font that has the caption glyphs itself.
std::string latin1ToUtf8(std::string_view bytes);

}  // namespace zelk
