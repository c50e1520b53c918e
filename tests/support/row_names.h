// SPDX-License-Identifier: MIT
// Names for the rows of table-driven suites, so that a failing row reads
// Registers/DiagramReadings.Test/LoanWithBalloon rather than Test/3, and
// the one-line text of a row's fields for GoogleTest to print.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zelk::test {

// A row's own name as a test name: letters, digits and underscores stay,
// anything else becomes an underscore ("not json" -> not_json).
std::string rowName(std::string_view name);

// The text a row reads, spelled so that rows that differ in one character
// keep different names: letters and digits stay, every other character
// becomes a word ("1,234" -> 1Comma234, "  -42\n" ->
// BlankBlankMinus42Newline, U+20AC -> U20AC); no text at all is Empty.
std::string spelledName(std::string_view text);

// Key characters spelled as spelledName does, except that a newline is the
// Ent key, '/' divides and a blank, which only ends a number, is an
// underscore ("6\n3/" -> 6Ent3Div, "1i 1000v" -> 1i_1000v).
std::string keysName(std::string_view keys);

// A number as a test name: the shortest text that reads back to it, with
// the point as p and the signs as words (-0.25 -> Minus0p25, 2e-05 ->
// 2em05, 1e+09 -> 1e09, infinity -> Inf, NaN -> NaN).
std::string numberName(double value);

// gtest's own text of one field: strings quoted with their newlines
// escaped, so that a row prints on one line (ctest reads the test list
// line by line).
template <class T>
std::string shown(const T& value) {
  return ::testing::PrintToString(value);
}
// A double as the shortest text that reads back to it (gtest's own
// printer keeps six digits: 999999999.9999999 would read 1e+09).
std::string shown(double value);

// Names each row of a suite after its `name` field.
struct ByRowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return rowName(info.param.name);
  }
};

// Names each row of a suite after the keys it presses, its `keys` field.
struct ByKeys {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return keysName(info.param.keys);
  }
};

// Names each row of a suite whose rows are key strings.
struct ByKeyString {
  std::string operator()(const ::testing::TestParamInfo<const char*>& info) const {
    return keysName(info.param);
  }
};

}  // namespace zelk::test
