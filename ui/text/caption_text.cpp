// SPDX-License-Identifier: MIT
// Caption bytes to the signs they stand for.
#include "ui/text/caption_text.h"

namespace zelk {

namespace {

struct Sign {
  std::string_view caption;
  std::string_view utf8;
};

// Whole captions that label a mathematical sign.
constexpr Sign kCentreSigns[] = {
    {"yX", "y\u02E3"},  // y to the x
};
constexpr Sign kSideSigns[] = {
    {"~", "\u221A"},         // square root
    {"E-", "\u03A3\u2212"},  // sigma minus
    {"x", "x\u0304"},        // mean, x bar
    {"xw", "x\u0304w"},      // weighted mean
    {"eX", "e\u02E3"},       // e to the x
};

// The key-cap font's own glyphs in the caption bytes.
std::string_view glyph(unsigned char b) {
  switch (b) {
    case 0x82: return "\u0394";  // delta
    case 0x83: return "\u2193";  // roll down
    case 0x84: return "\u2194";  // exchange
    case 0x85: return "\u03A3";  // sigma
    case 0x86: return "\u00F7";  // divide
    default: return {};
  }
}

template <size_t N>
std::string mapped(std::string_view caption, const Sign (&signs)[N]) {
  for (const Sign& s : signs) {
    if (s.caption == caption) return std::string(s.utf8);
  }
  std::string out;
  for (char c : caption) {
    const std::string_view g = glyph(static_cast<unsigned char>(c));
    if (!g.empty()) {
      out += g;
    } else {
      out += latin1ToUtf8(std::string_view(&c, 1));
    }
  }
  return out;
}

}  // namespace

std::string latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (b >> 6));
      out += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return out;
}

std::string centreCaptionText(std::string_view caption) { return mapped(caption, kCentreSigns); }

std::string sideCaptionText(std::string_view caption) { return mapped(caption, kSideSigns); }

std::string keyCharText(char c) {
  if (c == '\r') return "\u21B5";  // the Enter key's character, which no font draws
  return latin1ToUtf8(std::string_view(&c, 1));
}

}  // namespace zelk
