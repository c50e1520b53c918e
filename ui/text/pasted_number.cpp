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

// Reads what stands before the digits: accounting's parentheses for a
// loss, a currency sign and a plus or minus, from trimmed text that is not
// empty. True when the number is negative.
bool readSign(std::string_view& text) {
  // A sign and a currency sign may stand on either side of each other.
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
  return negative;
}

// Whether what is left after the sign starts as a number does: a digit, or
// a mark before one (".25", a fraction with no whole part). Says why not.
bool startsLikeNumber(std::string_view text, std::string& why) {
  if (!text.empty() && isDigit(text[0])) return true;
  if (text.size() > 1 && (text[0] == '.' || text[0] == ',') && isDigit(text[1])) return true;
  if (!text.empty() && isLetter(text[0])) {
    why = uiText("PastedNumber", "letters where the number should be");
  } else {
    why = uiText("PastedNumber", "it has no digits");
  }
  return false;
}

// Reads the runs of digits and what separates them, leaving in `text`
// what follows the last digit.
std::vector<Group> readGroups(std::string_view& text) {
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
  text.remove_prefix(k);
  return groups;
}

// Whether the separators before the last one are all of one kind.
bool earlierSeparatorsAgree(const std::vector<Group>& groups) {
  for (size_t g = 0; g + 2 < groups.size(); ++g) {
    if (!sameKind(groups[g].separator, groups[0].separator)) return false;
  }
  return true;
}

// Whether no separator before the last one is of the last one's kind.
bool lastSeparatorIsUnique(const std::vector<Group>& groups) {
  const std::string_view last = groups[groups.size() - 2].separator;
  for (size_t g = 0; g + 2 < groups.size(); ++g) {
    if (sameKind(groups[g].separator, last)) return false;
  }
  return true;
}

// How many groups make the whole part; a group after them is the
// fraction. Which separator, if any, is the decimal mark: the last one,
// when it is a point or a comma and the separators before it, if any, are
// all of one other kind. Every other separator groups the whole part.
std::optional<size_t> countWholeGroups(const std::vector<Group>& groups, bool commaDecimal,
                                       std::string& why) {
  const size_t n = groups.size();
  if (n < 2) return n;
  if (!earlierSeparatorsAgree(groups)) {
    why = uiText("PastedNumber", "it mixes several kinds of separators");
    return std::nullopt;
  }
  const std::string_view last = groups[n - 2].separator;
  const bool mark = last == "." || last == ",";
  const bool lastIsUnique = lastSeparatorIsUnique(groups);
  size_t wholeGroups = n;
  if (mark && lastIsUnique && n > 2) {
    wholeGroups = n - 1;  // "1,234.5", "1.234,5", "1 234,56"
  } else if (mark && n == 2) {
    // "1.5" or "1,5". A mark before exactly three digits groups where the
    // user's own numbers group with it: "1,234" is 1234 unless the locale
    // writes a decimal comma, "1.234" is 1234 where it does.
    const bool couldGroup = groups[0].digits.size() <= 3 && groups[1].digits.size() == 3;
    const bool grouping = last == "." ? commaDecimal && couldGroup && !groups[0].digits.empty()
                                      : couldGroup && !commaDecimal;
    if (!grouping) wholeGroups = 1;
  } else if ((!lastIsUnique || n > 2) && !sameKind(groups[0].separator, last)) {
    why = uiText("PastedNumber", "it mixes several kinds of separators");
    return std::nullopt;
  }
  if (wholeGroups > 1 && !groupedByThrees(groups, wholeGroups)) {
    why = uiText("PastedNumber", "its digits are not grouped by threes");
    return std::nullopt;
  }
  return wholeGroups;
}

// The number as the calculator reads a typed one: sign, the whole part's
// digits, and a point before the fraction's.
std::string plainNumber(const std::vector<Group>& groups, size_t wholeGroups, bool negative) {
  std::string plain = negative ? "-" : "";
  for (size_t g = 0; g < wholeGroups; ++g) plain += groups[g].digits;
  if (wholeGroups < groups.size()) plain += "." + groups.back().digits;
  if (plain.empty() || plain == "-") plain += "0";
  return plain;
}

// Reads an exponent ("e5", "E-3") at the start of `rest` onto `plain`.
// False, saying why, when it has no digits ("1e", "1e-").
bool readExponent(std::string_view& rest, std::string& plain, std::string& why) {
  if (rest.empty() || (rest[0] != 'e' && rest[0] != 'E')) return true;
  if (rest.size() > 1 && !isDigit(rest[1]) && rest[1] != '+' && rest[1] != '-') return true;
  size_t e = 1;
  std::string exponent = "e";
  if (e < rest.size() && (rest[e] == '+' || rest[e] == '-')) exponent += rest[e++];
  const size_t firstDigit = e;
  while (e < rest.size() && isDigit(rest[e])) exponent += rest[e++];
  if (e == firstDigit) {
    why = uiText("PastedNumber", "its exponent has no digits");
    return false;
  }
  plain += exponent;
  rest.remove_prefix(e);
  return true;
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
  const bool negative = readSign(text);
  if (!startsLikeNumber(text, why)) return std::nullopt;
  const std::vector<Group> groups = readGroups(text);
  const std::optional<size_t> wholeGroups = countWholeGroups(groups, commaDecimal, why);
  if (!wholeGroups) return std::nullopt;
  std::string plain = plainNumber(groups, *wholeGroups, negative);
  if (!readExponent(text, plain, why)) return std::nullopt;
  trim(text);
  if (!text.empty()) {
    why = describeRest(text);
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
