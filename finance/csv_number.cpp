// SPDX-License-Identifier: MIT
// Numbers in CSV fields: the marks sorted into decimal mark and grouping,
// then read in C notation with std::from_chars.
#include "finance/csv_number.h"

#include <charconv>
#include <string>
#include <vector>

namespace zelk {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isMark(char c) { return c == ',' || c == '.'; }

// The runs of digits between marks, and the marks.
struct Marked {
  std::vector<std::string_view> groups;
  std::string marks;
};

Marked splitAtMarks(std::string_view digits) {
  Marked m;
  std::size_t start = 0;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (isMark(digits[k])) {
      m.groups.push_back(digits.substr(start, k - start));
      m.marks += digits[k];
      start = k + 1;
    }
  }
  m.groups.push_back(digits.substr(start));
  return m;
}

// Whether groups [0, count) group a whole part by threes: 1 to 3 digits
// not starting with 0, then three digits each.
bool groupedByThrees(const std::vector<std::string_view>& groups, std::size_t count) {
  if (groups[0].empty() || groups[0].size() > 3 || groups[0][0] == '0') return false;
  for (std::size_t g = 1; g < count; ++g) {
    if (groups[g].size() != 3) return false;
  }
  return true;
}

// The index of the decimal mark among `m.marks`, marks.size() for none, or
// nothing when the marks cannot be sorted out.
std::optional<std::size_t> decimalMark(const Marked& m, bool commaDecimal) {
  const std::string& marks = m.marks;
  if (marks.empty()) return 0;
  const char last = marks.back();
  const bool allAlike = marks.find_first_not_of(last) == std::string::npos;
  if (!allAlike) {
    // "1,234.5", "1.234,5": the last mark is the decimal one, once.
    if (marks.substr(0, marks.size() - 1).find(last) != std::string::npos) return std::nullopt;
    const char first = marks[0];
    if (marks.substr(0, marks.size() - 1).find_first_not_of(first) != std::string::npos) {
      return std::nullopt;
    }
    return marks.size() - 1;
  }
  if (marks.size() > 1) return marks.size();  // "1,234,567": grouping only
  const char groupingMark = commaDecimal ? '.' : ',';
  const bool groups =
      last == groupingMark && m.groups[1].size() == 3 && groupedByThrees(m.groups, 1);
  return groups ? std::size_t{1} : std::size_t{0};
}

CsvNumber fromPlain(const std::string& plain) {
  double value = 0;
  const auto read = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (read.ec == std::errc::result_out_of_range) return {CsvNumber::Status::OutOfRange, 0};
  if (read.ec != std::errc() || read.ptr != plain.data() + plain.size()) {
    return {CsvNumber::Status::NotANumber, 0};
  }
  return {CsvNumber::Status::Read, value};
}

// "e5", "E-3", or empty.
bool isExponent(std::string_view text) {
  if (text.empty()) return true;
  if (text[0] != 'e' && text[0] != 'E') return false;
  text.remove_prefix(1);
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text) {
    if (!isDigit(c)) return false;
  }
  return true;
}

}  // namespace

CsvNumber readCsvNumber(std::string_view field, bool commaDecimal) {
  std::string plain;
  std::string_view rest = field;
  if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) {
    if (rest[0] == '-') plain = "-";
    rest.remove_prefix(1);
  }
  std::size_t end = 0;
  while (end < rest.size() && (isDigit(rest[end]) || isMark(rest[end]))) ++end;
  const std::string_view exponent = rest.substr(end);
  if (end == 0 || !isExponent(exponent)) {
    // Words the C library reads: "inf", "nan".
    std::string_view c = field;
    if (c.size() > 1 && c[0] == '+' && c[1] != '-' && c[1] != '+') c.remove_prefix(1);
    return fromPlain(std::string(c));
  }
  const Marked m = splitAtMarks(rest.substr(0, end));
  const std::optional<std::size_t> decimal = decimalMark(m, commaDecimal);
  if (!decimal) return {CsvNumber::Status::NotANumber, 0};
  // Groups up to the decimal mark make the whole part, the one after it
  // (if any) the fraction.
  const std::size_t wholeGroups = *decimal + 1;
  const bool hasFraction = *decimal < m.marks.size();
  if (wholeGroups > 1 && !groupedByThrees(m.groups, wholeGroups)) {
    return {CsvNumber::Status::NotANumber, 0};
  }
  std::string whole;
  for (std::size_t g = 0; g < wholeGroups; ++g) whole += m.groups[g];
  const std::string_view fraction = hasFraction ? m.groups.back() : std::string_view();
  if (whole.empty() && fraction.empty()) return {CsvNumber::Status::NotANumber, 0};
  plain += whole.empty() ? "0" : whole;
  if (!fraction.empty()) plain += "." + std::string(fraction);
  plain += exponent;
  return fromPlain(plain);
}

std::optional<long> readCsvCount(std::string_view field, bool commaDecimal, long largest) {
  if (!field.empty() && field[0] == '+') field.remove_prefix(1);
  const Marked m = splitAtMarks(field);
  const char groupingMark = commaDecimal ? '.' : ',';
  if (m.marks.find_first_not_of(groupingMark) != std::string::npos) return std::nullopt;
  if (m.groups.size() > 1 && !groupedByThrees(m.groups, m.groups.size())) return std::nullopt;
  std::string digits;
  for (std::string_view g : m.groups) digits += g;
  long count = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (read.ec != std::errc() || read.ptr != digits.data() + digits.size()) return std::nullopt;
  if (count < 1 || count > largest) return std::nullopt;
  return count;
}

}  // namespace zelk
