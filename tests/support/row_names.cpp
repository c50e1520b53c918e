// SPDX-License-Identifier: MIT
// Test names made of row names, texts, key characters and numbers.
#include "support/row_names.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zelk::test {
namespace {

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string hex(unsigned long value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%lX", value);
  return buffer;
}

// The word for one ASCII character that cannot stand in a name; nullptr
// for those without one.
const char* wordFor(char c) {
  switch (c) {
    case ' ': return "Blank";
    case '\n': return "Newline";
    case '\t': return "Tab";
    case '.': return "Point";
    case ',': return "Comma";
    case '+': return "Plus";
    case '-': return "Minus";
    case '*': return "Times";
    case '/': return "Slash";
    case '%': return "Percent";
    case '\'': return "Quote";
    case '(': return "Open";
    case ')': return "Close";
    case '$': return "Dollar";
    case '!': return "Bang";
    default: return nullptr;
  }
}

// The length of the UTF-8 sequence that starts with `lead`, 0 if none does.
size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Spells `text`; `keyWord` gives the key meaning of a character where it
// has one that differs from its plain word.
template <class KeyWord>
std::string spell(std::string_view text, KeyWord keyWord) {
  if (text.empty()) return "Empty";
  std::string name;
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    const auto lead = static_cast<unsigned char>(c);
    if (const char* word = keyWord(c)) {
      name += word;
      ++at;
    } else if (isNameChar(c)) {
      name += c;
      ++at;
    } else if (const char* plain = wordFor(c)) {
      name += plain;
      ++at;
    } else if (const size_t length = sequenceLength(lead);
               length != 0 && at + length <= text.size()) {
      // A character beyond ASCII by its code point.
      unsigned long code = lead & (0x7F >> length);
      for (size_t k = 1; k < length; ++k) code = code << 6 | (text[at + k] & 0x3F);
      name += "U" + hex(code);
      at += length;
    } else {
      name += "Byte" + hex(lead);
      ++at;
    }
  }
  return name;
}

}  // namespace

std::string rowName(std::string_view name) {
  if (name.empty()) return "Empty";
  std::string out(name);
  for (char& c : out)
    if (!isNameChar(c)) c = '_';
  return out;
}

std::string spelledName(std::string_view text) {
  return spell(text, [](char) -> const char* { return nullptr; });
}

std::string keysName(std::string_view keys) {
  return spell(keys, [](char c) -> const char* {
    switch (c) {
      case '\n': return "Ent";
      case ' ': return "_";
      case '/': return "Div";
      default: return nullptr;
    }
  });
}

std::string shown(double value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string numberName(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "MinusInf" : "Inf";
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string name;
  for (const char* p = buffer; p != end; ++p) {
    switch (*p) {
      case '-': name += p == buffer ? "Minus" : "m"; break;  // the exponent's sign is short
      case '+': break;
      case '.': name += 'p'; break;
      default: name += *p;
    }
  }
  return name;
}

}  // namespace zelk::test
