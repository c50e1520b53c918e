// SPDX-License-Identifier: MIT
// Cash-flow rows read from text, one row a line: "AMOUNT" or
// "AMOUNT,COUNT" in C-locale notation, whatever the process locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "finance/cash_flows.h"

namespace zelk {

// Reads the text in pieces of any size, so that a file of any length is
// read in little memory. Blanks and tabs around a line, around its fields
// and a carriage return at its end are ignored; blank lines and lines
// starting with '#' are skipped. The first row is CF0 and its count must
// be 1; a row without a count counts once.
class CashFlowFileReader {
 public:
  static constexpr std::size_t kLongestLine = 1000;

  // Takes the next piece; false once a line is bad, and the rest is
  // ignored.
  bool feed(const char* data, std::size_t size);
  // After the last piece: false when a line is bad or there is no row.
  bool finish();

  const std::vector<CashFlowRow>& rows() const { return rows_; }
  // What is wrong, starting "line N: " when a line is.
  const std::string& error() const { return error_; }

 private:
  bool takeLine(std::string_view line);
  bool refuse(const std::string& what);

  std::string line_;  // the line read so far
  long lineNumber_ = 0;
  std::vector<CashFlowRow> rows_;
  std::string error_;
};

struct CashFlowText {
  std::vector<CashFlowRow> rows;
  std::string error;  // empty when the rows are good
};

// The whole text at once.
CashFlowText parseCashFlowText(std::string_view text);

}  // namespace zelk
