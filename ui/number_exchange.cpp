// Copy Number and Paste Number.
#include "ui/number_exchange.h"

#include <cctype>
#include <cmath>

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/number_entry.h"
#include "engine/registers.h"
#include "ui/json_text.h"

namespace zelk {

namespace {

// Writes X as text and reads pasted text back into a double. The parser trims blanks, then moves k
// once from left to right over sign, whole part, fraction and exponent, copying into `plain` all
// but the separators. Each failure sets `why` and returns nothing, while success leaves `why` as
// it was. Only a text used up to its very end is converted.
constexpr std::string_view kThinSpace = "\xe2\x80\x89";
constexpr std::string_view kNarrowNoBreakSpace = "\xe2\x80\xaf";
constexpr std::string_view kNoBreakSpace = "\xc2\xa0";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The length of a thousands separator at the start of `s`, or 0.
size_t separatorAt(std::string_view s) {
  if (s.empty()) return 0;
  if (s[0] == ',' || s[0] == '\'' || s[0] == ' ') return 1;
  // These take two or three UTF-8 bytes, so the caller must advance by the returned length, not by
  // one.
  for (std::string_view sep : {kThinSpace, kNarrowNoBreakSpace, kNoBreakSpace}) {
    if (s.substr(0, sep.size()) == sep) return sep.size();
  }
  return 0;
}

}  // namespace

std::string copyNumberText(const Calculator& calc) {
  return shortestNumber(calc.regs.gStackRegs[0].gRegister);
}

std::optional<double> parsePastedNumber(std::string_view text, std::string& why) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) {
    why = "there is no number to paste";
    return std::nullopt;
  }
  if (text.size() > 400) {
    why = "the text is too long to be one number";
    return std::nullopt;
  }
  std::string plain;  // the number without its separators
  size_t k = 0;
  if (text[k] == '+' || text[k] == '-') plain += text[k++];

  // The whole part: groups of three after the first, one kind of separator.
  std::string_view separator;
  // Digits since the last separator; `digits` counts those of the whole part and the fraction
  // together.
  size_t groupDigits = 0;
  size_t digits = 0;
  bool grouped = false;
  while (k < text.size()) {
    const char c = text[k];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      plain += c;
      ++groupDigits;
      ++digits;
      ++k;
      continue;
    }
    const size_t sepLength = separatorAt(text.substr(k));
    if (sepLength == 0) break;
    const std::string_view sep = text.substr(k, sepLength);
    // The first group may have one to three digits and later ones need exactly three: "1264,000"
    // fails at the comma with groupDigits at 4. "1,264 000" fails at the space, which differs from
    // the comma before it.
    if (digits == 0 || (grouped ? groupDigits != 3 : groupDigits > 3) ||
        (grouped && sep != separator)) {
      why = "its digits are not grouped by threes";
      return std::nullopt;
    }
    separator = sep;
    grouped = true;
    groupDigits = 0;
    k += sepLength;
  }
  // No separator follows the last group, so the loop can't check it: "1,26" ends with groupDigits
  // at 2 and is refused here.
  if (grouped && groupDigits != 3) {
    why = "its digits are not grouped by threes";
    return std::nullopt;
  }
  if (k < text.size() && text[k] == '.') {
    plain += text[k++];
    while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) {
      plain += text[k++];
      ++digits;
    }
  }
  // Tested after the fraction, so ".5" passes while "." or a lone sign does not.
  if (digits == 0) {
    why = "it has no digits";
    return std::nullopt;
  }
  if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
    plain += 'e';
    ++k;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) plain += text[k++];
    size_t expDigits = 0;
    while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) {
      plain += text[k++];
      ++expDigits;
    }
    if (expDigits == 0) {
      why = "its exponent has no digits";
      return std::nullopt;
    }
  }
  if (k != text.size()) {
    why = "it holds more than a number";
    return std::nullopt;
  }
  const double value = readTypedNumber(plain.c_str());
  if (!std::isfinite(value)) {
    why = "it is too large for the calculator";
    return std::nullopt;
  }
  return value;
}

}  // namespace zelk
