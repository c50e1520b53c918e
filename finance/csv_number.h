// SPDX-License-Identifier: MIT
// A number in a field of a CSV file as spreadsheets write it: plain
// ("-1000.5", "1.5e3"), or with its whole part grouped by threes
// ("-1,000.00", "1.234.567,89").
#pragma once

#include <optional>
#include <string_view>

namespace zelk {

struct CsvNumber {
  enum class Status { Read, NotANumber, OutOfRange };
  Status status;
  double value;  // when read: may be an infinity or a NaN written as such
};

// Reads `field` (without its quotes and the blanks around it). The comma
// and the point are both marks: when a field holds both, the last is the
// decimal mark and the other groups; a mark that occurs more than once
// groups; a lone mark before exactly three digits groups when it is
// `commaDecimal`'s grouping mark (the point with a decimal comma, else the
// comma) and the whole part before it is 1 to 3 digits not starting with
// 0; any other lone mark is the decimal mark.
CsvNumber readCsvNumber(std::string_view field, bool commaDecimal);

// A whole number from 1 to `largest` in `field`: digits, a plus sign,
// grouped by threes with `commaDecimal`'s grouping mark; nothing else.
std::optional<long> readCsvCount(std::string_view field, bool commaDecimal, long largest);

}  // namespace zelk
