// SPDX-License-Identifier: MIT
// Splitting CSV lines: separators outside quotes, quoted fields, and the
// line made printable for a message.
#include "finance/csv_line.h"

#include <cstdio>

namespace zelk {

namespace {

// Finds the separator of a CSV line, cuts the line into trimmed fields without their quotes, and
// makes a line printable for a message. The functions share no state; what csvSeparatorOf returns
// can go straight to splitCsvLine, '\0' included. A tab counts as a blank except where it is the
// separator itself.
bool isBlank(char c, char separator) { return c == ' ' || (c == '\t' && separator != '\t'); }

std::string_view trimmed(std::string_view text, char separator) {
  while (!text.empty() && isBlank(text.front(), separator)) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back(), separator)) text.remove_suffix(1);
  return text;
}

// The length of the UTF-8 character at the start of `s`, or 0 when it is
// not one.
std::size_t utf8Length(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  std::size_t n = 0;
  // Other leads leave n at 0: 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 would start
  // overlong forms, and 0xF5 upwards lies beyond U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) n = 2;
  if (lead >= 0xE0 && lead <= 0xEF) n = 3;
  if (lead >= 0xF0 && lead <= 0xF4) n = 4;
  if (n == 0 || s.size() < n) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return 0;
  }
  return n;
}

}  // namespace

char csvSeparatorOf(std::string_view line) {
  bool quoted = false;
  bool comma = false;
  bool tabInField = false;
  // Whether the field so far, outside quotes, has text before a tab.
  bool textBefore = false, tabAfterText = false;
  for (char c : line) {
    // A doubled quote flips this twice, so the state is right again after it.
    if (c == '"') quoted = !quoted;
    if (quoted) {
      textBefore = true;
      continue;
    }
    if (c == ';') return ';';
    if (c == ',') {
      comma = true;
      textBefore = tabAfterText = false;
    } else if (c == '\t') {
      // In "a\tb" the tab follows text and b confirms it as a separator; in "a,\tb" the comma has
      // cleared textBefore, so the tab is a blank.
      tabAfterText = textBefore;
    } else if (c != ' ') {
      if (tabAfterText) tabInField = true;
      textBefore = true;
    }
  }
  if (tabInField) return '\t';
  return comma ? ',' : '\0';
}

CsvFields splitCsvLine(std::string_view line, char separator) {
  CsvFields out;
  std::size_t k = 0;
  while (true) {
    while (k < line.size() && isBlank(line[k], separator)) ++k;
    std::string field;
    if (k < line.size() && line[k] == '"') {
      bool closed = false;
      for (++k; k < line.size(); ++k) {
        if (line[k] != '"') {
          field += line[k];
        } else if (k + 1 < line.size() && line[k + 1] == '"') {
          field += '"';
          ++k;
        } else {
          closed = true;
          ++k;
          break;
        }
      }
      if (!closed) return {CsvFields::Fault::QuoteNotClosed, {}};
      while (k < line.size() && isBlank(line[k], separator)) ++k;
      if (k < line.size() && line[k] != separator) return {CsvFields::Fault::TextAfterQuote, {}};
      field = std::string(trimmed(field, separator));
    } else {
      // '\0' is kept from find(), which would otherwise split at a NUL byte in the line.
      const std::size_t end = separator == '\0' ? std::string_view::npos : line.find(separator, k);
      field = std::string(
          trimmed(line.substr(k, end == std::string_view::npos ? end : end - k), separator));
      k = end == std::string_view::npos ? line.size() : end;
    }
    out.fields.push_back(std::move(field));
    // After a final separator k is still below the size here, so one more round adds an empty
    // field: "a," gives "a" and "".
    if (k >= line.size()) return out;
    ++k;  // the separator
  }
}

std::string quotedLine(std::string_view line, std::size_t longest) {
  std::string out;
  while (!line.empty()) {
    // Tested before each addition, so the last character or escape may run past `longest`, which
    // counts bytes.
    if (out.size() >= longest) return out + "...";
    const auto c = static_cast<unsigned char>(line[0]);
    std::size_t n = 1;
    if (c >= 0x80) n = utf8Length(line);
    if ((c < 0x20 && c != '\t') || c == 0x7F || n == 0) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
      n = 1;
    } else {
      out += line.substr(0, n);
    }
    line.remove_prefix(n);
  }
  return out;
}

}  // namespace zelk
