// SPDX-License-Identifier: MIT
// One line of a CSV file: which separator it uses, its fields with their
// quotes taken off, and the line quoted for a message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// The separator a line shows, outside quotes: ';' where there is one, else
// a tab between two parts of a field that commas leave (a tab beside a
// comma is a blank), else ','; '\0' when it has none.
char csvSeparatorOf(std::string_view line);

struct CsvFields {
  enum class Fault { None, QuoteNotClosed, TextAfterQuote };
  Fault fault = Fault::None;
  // Without the blanks around them and without their quotes (a doubled
  // quote inside quotes is one quote).
  std::vector<std::string> fields;
};

// `line` split at `separator` ('\0': one field). A field in double quotes
// may hold the separator.
CsvFields splitCsvLine(std::string_view line, char separator);

// `line` as it is for a message: control characters and bytes that are not
// UTF-8 written as \xNN (a tab stays), cut after about `longest` characters
// with "..." when longer.
std::string quotedLine(std::string_view line, std::size_t longest);

}  // namespace zelk
