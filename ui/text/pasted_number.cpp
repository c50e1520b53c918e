// SPDX-License-Identifier: MIT
// Reading a number pasted from another program: spreadsheets and bank
// pages write signs, currency, grouping and decimal marks in many ways.
#include "ui/text/pasted_number.h"

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/number_entry.h"
#include "ui/text/ui_text.h"

namespace zelk {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Wide blanks that pages write between groups of digits.
constexpr std::string_view kWideBlanks[] = {"\xc2\xa0", "\xe2\x80\x89", "\xe2\x80\xaf"};
constexpr std::string_view kCurrencies[] = {"$", "\xe2\x82\xac", "\xc2\xa3", "\xc2\xa5"};

// The length of a blank of any width at the start of `s`, or 0.
size_t blankAt(std::string_view s) {
  if (s.empty()) return 0;
  if (isBlank(s[0])) return 1;
  for (std::string_view b : kWideBlanks) {
    if (s.substr(0, b.size()) == b) return b.size();
  }
  return 0;
}

void trim(std::string_view& s) {
  while (size_t n = blankAt(s)) s.remove_prefix(n);
  for (bool more = true; more && !s.empty();) {
    more = false;
    if (isBlank(s.back())) {
      s.remove_suffix(1);
      more = true;
    }
    for (std::string_view b : kWideBlanks) {
      if (s.size() >= b.size() && s.substr(s.size() - b.size()) == b) {
        s.remove_suffix(b.size());
        more = true;
      }
    }
  }
}

bool dropPrefix(std::string_view& s, std::string_view p) {
  if (s.substr(0, p.size()) != p) return false;
  s.remove_prefix(p.size());
  return true;
}

bool dropSuffix(std::string_view& s, std::string_view p) {
  if (s.size() < p.size() || s.substr(s.size() - p.size()) != p) return false;
  s.remove_suffix(p.size());
  return true;
}

// Takes one currency sign off either end of `s`.
void dropCurrency(std::string_view& s) {
  for (std::string_view c : kCurrencies) {
    if (dropPrefix(s, c) || dropSuffix(s, c)) {
      trim(s);
      return;
    }
  }
}

// A run of digits and the separator that ends it ('\0' at the end).
struct Group {
  std::string digits;
  std::string_view separator;
};

// The separator (a blank of any width, a comma, a point or an apostrophe)
// at the start of `s`, or an empty view.
std::string_view separatorAt(std::string_view s) {
  if (size_t n = blankAt(s)) return s.substr(0, n);
  if (!s.empty() && (s[0] == ',' || s[0] == '.' || s[0] == '\'')) return s.substr(0, 1);
  return {};
}

bool isBlankSeparator(std::string_view sep) { return !sep.empty() && blankAt(sep) == sep.size(); }

// Same kind of separator: every blank is one kind.
bool sameKind(std::string_view a, std::string_view b) {
  return a == b || (isBlankSeparator(a) && isBlankSeparator(b));
}

bool groupedByThrees(const std::vector<Group>& groups, size_t count) {
  if (groups[0].digits.empty() || groups[0].digits.size() > 3) return false;
  for (size_t g = 1; g < count; ++g) {
    if (groups[g].digits.size() != 3) return false;
  }
  return true;
}

std::string describeRest(std::string_view rest) {
  if (isLetter(rest[0])) return uiText("PastedNumber", "letters after the number");
  if (isDigit(rest[0]) || rest[0] == '-' || rest[0] == '+')
    return uiText("PastedNumber", "more than one number");
  // A whole UTF-8 character, so that the message shows what was there.
  size_t n = 1;
  while (n < rest.size() && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80) ++n;
  return fillArgs(uiText("PastedNumber", "'%1' after the number"),
                  {std::string(rest.substr(0, n))});
}

}  // namespace

bool localeWritesDecimalComma() {
  const std::lconv* conv = std::localeconv();
  return conv != nullptr && conv->decimal_point != nullptr &&
         std::strcmp(conv->decimal_point, ",") == 0;
}

std::optional<double> parsePastedNumber(std::string_view text, std::string& why) {
  return parsePastedNumber(text, why, localeWritesDecimalComma());
}

std::optional<double> parsePastedNumber(std::string_view text, std::string& why,
                                        bool commaDecimal) {
  trim(text);
  if (text.empty()) {
    why = uiText("PastedNumber", "there is no number to paste");
    return std::nullopt;
  }
  if (text.size() > 400) {
    why = uiText("PastedNumber", "the text is too long to be one number");
    return std::nullopt;
  }
  // Accounting writes a loss in parentheses; a sign and a currency sign
  // may stand on either side of each other.
  bool negative = false;
  if (text.front() == '(' && text.back() == ')') {
    negative = true;
    text = text.substr(1, text.size() - 2);
    trim(text);
  }
  dropCurrency(text);
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    if (text[0] == '-') negative = !negative;
    text.remove_prefix(1);
    trim(text);
    dropCurrency(text);
  }
  if (text.empty() || !isDigit(text[0])) {
    if (!text.empty() && (text[0] == '.' || text[0] == ',') && text.size() > 1 &&
        isDigit(text[1])) {
      // ".25": a fraction with no whole part.
    } else if (!text.empty() && isLetter(text[0])) {
      why = uiText("PastedNumber", "letters where the number should be");
      return std::nullopt;
    } else {
      why = uiText("PastedNumber", "it has no digits");
      return std::nullopt;
    }
  }

  // Runs of digits and what separates them.
  std::vector<Group> groups(1);
  size_t k = 0;
  while (k < text.size()) {
    if (isDigit(text[k])) {
      groups.back().digits += text[k++];
      continue;
    }
    const std::string_view sep = separatorAt(text.substr(k));
    if (sep.empty() || k + sep.size() >= text.size() || !isDigit(text[k + sep.size()])) break;
    groups.back().separator = sep;
    groups.emplace_back();
    k += sep.size();
  }
  std::string_view rest = text.substr(k);

  // Which separator, if any, is the decimal mark: the last one, when it
  // is a point or a comma and the separators before it, if any, are all
  // of one other kind. Every other separator groups the whole part.
  const size_t n = groups.size();
  size_t wholeGroups = n;
  if (n >= 2) {
    const std::string_view last = groups[n - 2].separator;
    const bool mark = last == "." || last == ",";
    bool lastIsUnique = true;
    for (size_t g = 0; g + 2 < n; ++g) {
      if (sameKind(groups[g].separator, last)) lastIsUnique = false;
      if (!sameKind(groups[g].separator, groups[0].separator)) {
        why = uiText("PastedNumber", "it mixes several kinds of separators");
        return std::nullopt;
      }
    }
    if (mark && lastIsUnique && n > 2) {
      wholeGroups = n - 1;  // "1,234.5", "1.234,5", "1 234,56"
    } else if (mark && n == 2) {
      // "1.5" or "1,5"; "1,234" is a grouping unless the locale writes a
      // comma for the decimals, "1.234" is the calculator's own point.
      const bool couldGroup = groups[0].digits.size() <= 3 && groups[1].digits.size() == 3;
      if (last == "." || !couldGroup || commaDecimal) wholeGroups = 1;
    } else if (!lastIsUnique || n > 2) {
      if (!sameKind(groups[0].separator, last)) {
        why = uiText("PastedNumber", "it mixes several kinds of separators");
        return std::nullopt;
      }
    }
    if (wholeGroups > 1 && !groupedByThrees(groups, wholeGroups)) {
      why = uiText("PastedNumber", "its digits are not grouped by threes");
      return std::nullopt;
    }
  }

  std::string plain = negative ? "-" : "";
  for (size_t g = 0; g < wholeGroups; ++g) plain += groups[g].digits;
  if (wholeGroups < n) plain += "." + groups[n - 1].digits;
  if (plain.empty() || plain == "-") plain += "0";

  if (!rest.empty() && (rest[0] == 'e' || rest[0] == 'E') &&
      (rest.size() == 1 || isDigit(rest[1]) || rest[1] == '+' || rest[1] == '-')) {
    size_t e = 1;
    std::string exponent = "e";
    if (e < rest.size() && (rest[e] == '+' || rest[e] == '-')) exponent += rest[e++];
    const size_t firstDigit = e;
    while (e < rest.size() && isDigit(rest[e])) exponent += rest[e++];
    if (e == firstDigit) {
      why = uiText("PastedNumber", "its exponent has no digits");
      return std::nullopt;
    }
    plain += exponent;
    rest.remove_prefix(e);
  }
  trim(rest);
  if (!rest.empty()) {
    why = describeRest(rest);
    return std::nullopt;
  }
  const double value = readTypedNumber(plain.c_str());
  if (!std::isfinite(value)) {
    why = uiText("PastedNumber", "it is too large for the calculator");
    return std::nullopt;
  }
  return value;
}

}  // namespace zelk
