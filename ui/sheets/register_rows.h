// SPDX-License-Identifier: MIT
// Every register in view: the stack, LAST X, the financial registers and
// the twenty data registers as rows of name and value, with the means and
// standard deviations the statistics sums give, or why the keys would
// refuse them. Reading them changes nothing.
#pragma once

#include <string>
#include <vector>

namespace zelk {

struct Calculator;

struct RegisterRow {
  enum class Section { Stack, Finance, Data, Statistics };
  Section section;
  std::string name;   // "X", "PV", "R3"
  std::string alias;  // "Σx²" for R3, "BEG" or "END" beside n; else empty
  bool hasValue;      // false where the keys would refuse: then `shown` says why
  double value;
  std::string shown;  // in the display's current format, or the reason
  std::string full;   // the shortest text that reads back to the same double
};

std::vector<RegisterRow> registerRows(const Calculator& calc);

// "X: 12.50" and so on, one sentence for a screen reader.
std::string spokenRow(const RegisterRow& row);
// The same with the value written as `shown` ("X: 12,50").
std::string spokenRow(const RegisterRow& row, const std::string& shown);

}  // namespace zelk
