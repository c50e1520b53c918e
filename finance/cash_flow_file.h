// SPDX-License-Identifier: MIT
// Cash-flow rows read from CSV text, one row a line: "AMOUNT" or
// "AMOUNT,COUNT", or dated rows "YYYY-MM-DD,AMOUNT", as Zelk exports them and as spreadsheets write
// them (a header line, ';' or a tab between the fields, quoted and grouped numbers, the decimal
// comma), whatever the process locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "finance/cash_flows.h"
#include "finance/dated_cash_flows.h"

namespace zelk {

enum class CashFlowFileFault {
  None,
  NoRows,            // no line holds a row
  LineTooLong,       // longer than kLongestLine characters
  TooManyRows,       // more than kMaxCashFlowRows
  QuoteNotClosed,    // a quoted field runs to the end of the line
  TextAfterQuote,    // a closing quote is followed by more than blanks
  OtherSeparator,    // the line separates its fields otherwise than the file
  TooManyFields,     // more than an amount and a count
  AmountNotNumber,   // `field`
  AmountOutOfRange,  // `field`
  AmountNotFinite,
  CountNotWhole,     // `field`
  FirstCountNotOne,  // CF0 counted more than once
};

// What is wrong with the dates of a file read with dates (kept apart from
// the faults above, which every reader of the rows knows).
enum class DatedRowFault {
  None,
  DateNotValid,       // `field`, and `why`
  DatedAmongUndated,  // a dated row after undated ones
  UndatedAmongDated,  // an undated row after dated ones
};

// Whether a reader takes dated rows: those who show only periodic rows
// read a date as an amount that is not a number.
enum class CashFlowDates { Refused, Read };

// Why the text was refused, in parts, for messages in any language.
struct CashFlowFileError {
  CashFlowFileFault fault = CashFlowFileFault::None;
  long line = 0;           // the line at fault, from 1; 0 for none
  std::string lineText;    // that line as it is, made printable and cut when long
  std::string field;       // the amount or count at fault, without its quotes
  char separator = 0;      // OtherSeparator: this line's separator,
  char fileSeparator = 0;  // the file's,
  long separatorLine = 0;  // and the line that first showed it
  DatedRowFault datedFault = DatedRowFault::None;  // when `fault` is None
  std::string why = {};                            // DateNotValid: what is wrong with the date
  bool dated = false;                              // the line is read as a dated row

  bool failed() const {
    return fault != CashFlowFileFault::None || datedFault != DatedRowFault::None;
  }
};

// The error in English (a dated fault first), as zelk-batch writes it: "line 3: the amount "x"
// is not a number (the line reads: x;1)".
std::string describeCashFlowFileError(const CashFlowFileError& error);

// Reads the text in pieces of any size, so that a file of any length is
// read in little memory. Blanks around a line and around its fields, a
// carriage return at its end and a UTF-8 byte order mark are ignored;
// blank lines and lines starting with '#' are skipped. The first other
// line may be a header: one whose fields are none of them numbers and
// have a letter. The separator is the first one a line shows (';', a tab
// or ','), the same in every line after; with ';' or a tab the decimal
// mark may be a comma (see csv_number.h). The first row is CF0 and its
// count must be 1; a row without a count counts once; empty fields after
// the count are ignored.
//
// With CashFlowDates::Read, a row whose first field has the shape
// YYYY-MM-DD is dated: the date, then the amount. The first row decides
// for the file: dated rows and undated ones are never mixed.
class CashFlowFileReader {
 public:
  explicit CashFlowFileReader(CashFlowDates dates = CashFlowDates::Refused) : dates_(dates) {}

  static constexpr std::size_t kLongestLine = 1000;
  // A line quoted in a message is cut after this many characters.
  static constexpr std::size_t kLongestQuote = 60;

  // Takes the next piece; false once a line is bad, and the rest is
  // ignored.
  bool feed(const char* data, std::size_t size);
  // After the last piece: false when a line is bad or there is no row.
  bool finish();

  // Whether the rows read are dated: then datedRows() holds them and rows()
  // is empty, otherwise the other way round.
  bool dated() const { return !datedRows_.empty(); }
  const std::vector<CashFlowRow>& rows() const { return rows_; }
  const std::vector<DatedCashFlow>& datedRows() const { return datedRows_; }
  // What is wrong, starting "line N: " when a line is.
  const std::string& error() const { return errorText_; }
  const CashFlowFileError& problem() const { return error_; }

 private:
  bool takeLine(std::string_view line);
  // Reads the amount field `text` into `amount`; false (the line refused)
  // when it is no finite number.
  bool takeAmount(std::string_view line, const std::string& text, bool commaDecimal,
                  double& amount);
  bool takeFields(std::string_view line, const std::vector<std::string>& fields, bool commaDecimal);
  bool takeDatedFields(std::string_view line, const std::vector<std::string>& fields,
                       bool commaDecimal);
  bool refuse(CashFlowFileFault fault, std::string_view line, std::string field = {});
  bool refuseDated(DatedRowFault fault, std::string_view line, std::string field = {},
                   std::string why = {});
  std::size_t rowCount() const { return rows_.size() + datedRows_.size(); }

  CashFlowDates dates_;
  std::string line_;  // the line read so far
  long lineNumber_ = 0;
  bool sawContent_ = false;  // a line neither blank nor a comment
  char separator_ = '\0';
  long separatorLine_ = 0;
  CashFlowFileError header_;  // the first line taken as a header, as a row refused
  std::vector<CashFlowRow> rows_;
  std::vector<DatedCashFlow> datedRows_;
  bool readingDated_ = false;  // the line being read is a dated row
  CashFlowFileError error_;
  std::string errorText_;
};

struct CashFlowText {
  std::vector<CashFlowRow> rows;
  std::string error;  // empty when the rows are good
  CashFlowFileError problem;
  std::vector<DatedCashFlow> datedRows = {};  // instead of `rows` in a dated file
};

// The whole text at once.
CashFlowText parseCashFlowText(std::string_view text, CashFlowDates dates = CashFlowDates::Refused);

}  // namespace zelk
