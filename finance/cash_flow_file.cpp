// SPDX-License-Identifier: MIT
// Reading cash-flow rows from text, line by line, with std::from_chars so
// that the notation never depends on the locale.
#include "finance/cash_flow_file.h"

#include <cctype>
#include <cmath>

#include "finance/csv_line.h"
#include "finance/csv_number.h"

namespace zelk {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Narrows the view without copying, so the result is valid only as long as the text behind it. A
// newline is not a blank here, because feed has already cut the text at newlines.
std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The field quoted for a message, when it is short and plain enough to show.
std::string shown(std::string_view field) {
  // Each non-empty result starts with a blank so that it can follow "the amount" or "the count"
  // directly: x gives: the amount "x" is not a number. A field that is too long or not plain gives
  // "", and the sentence still reads without it.
  if (field.empty()) return " (empty)";
  if (field.size() > 30) return "";
  for (char c : field) {
    // Bytes of 0x80 and above fail one of the two comparisons whether char is signed (negative,
    // below ' ') or unsigned (above '~').
    if (c < ' ' || c > '~' || c == '"') return "";
  }
  return " \"" + std::string(field) + "\"";
}

std::string separatorName(char separator) {
  if (separator == '\t') return "a tab";
  return std::string("\"") + separator + "\"";
}

// YYYY-MM-DD, whether or not that is a day of the calendar.
bool hasDateShape(std::string_view field) {
  // The length is tested first, which keeps the fixed indexes below in range. 2024-02-31 passes
  // here, so it is left to parseIsoDate rather than read as an amount.
  if (field.size() != 10 || field[4] != '-' || field[7] != '-') return false;
  for (std::size_t k : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (std::isdigit(static_cast<unsigned char>(field[k])) == 0) return false;
  }
  return true;
}

// A header names the columns: no field is a number, and one has a letter.
bool isHeader(const std::vector<std::string>& fields, bool commaDecimal) {
  bool letters = false;
  for (const std::string& f : fields) {
    // Only NotANumber lets a field be a heading: a first row whose amount is out of range is
    // refused, not skipped as a header.
    if (readCsvNumber(f, commaDecimal).status != CsvNumber::Status::NotANumber) return false;
    for (char c : f) {
      if (std::isalpha(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80)
        letters = true;
    }
  }
  // Bytes of 0x80 and above count as letters, so headings in other alphabets pass in any locale. A
  // line of punctuation alone has none and stays refused.
  return letters;
}

}  // namespace

std::string describeCashFlowFileError(const CashFlowFileError& e) {
  using F = CashFlowFileFault;
  std::string what;
  switch (e.datedFault) {
    case DatedRowFault::None: break;
    case DatedRowFault::DateNotValid: what = e.why; break;
    case DatedRowFault::DatedAmongUndated:
      what = "this row has a date and the rows above have none: dated and undated rows do not mix";
      break;
    case DatedRowFault::UndatedAmongDated:
      what = "this row has no date and the rows above have one: dated and undated rows do not mix";
      break;
  }
  // A dated fault has already filled `what`, so the switch is sent to None and only the line
  // prefix and the quoted line are added.
  switch (what.empty() ? e.fault : F::None) {
    case F::None:
      if (what.empty()) return "";
      break;
    case F::NoRows: return "there are no cash flows";
    case F::LineTooLong:
      what = "longer than " + std::to_string(CashFlowFileReader::kLongestLine) + " characters";
      break;
    case F::TooManyRows: what = "more than " + std::to_string(kMaxCashFlowRows) + " rows"; break;
    case F::QuoteNotClosed: what = "a quote is not closed"; break;
    case F::TextAfterQuote: what = "a closing quote is followed by more than blanks"; break;
    case F::OtherSeparator:
      what = "the fields are separated by " + separatorName(e.separator) + " here, by " +
             separatorName(e.fileSeparator) + " on line " + std::to_string(e.separatorLine);
      break;
    case F::TooManyFields:
      what = e.dated ? "more fields than a date and an amount"
                     : "more fields than an amount and a count";
      break;
    case F::AmountNotNumber: what = "the amount" + shown(e.field) + " is not a number"; break;
    case F::AmountOutOfRange: what = "the amount" + shown(e.field) + " is out of range"; break;
    case F::AmountNotFinite: what = "the amount must be a finite number"; break;
    case F::CountNotWhole:
      what = "the count" + shown(e.field) + " is not a whole number from 1 to " +
             std::to_string(kMaxCashFlowCount);
      break;
    case F::FirstCountNotOne: what = "the first row is CF0 and its count must be 1"; break;
  }
  // For a line that is too long only its start was ever stored, so the wording does not claim to
  // show all of it.
  const char* quote = e.fault == F::LineTooLong ? "the line starts: " : "the line reads: ";
  return "line " + std::to_string(e.line) + ": " + what + " (" + quote + e.lineText + ")";
}

// Returns false so that callers can refuse and return in one statement. The assignment replaces
// the whole error, so details such as the separators must be set after this call, and the text
// then built again.
bool CashFlowFileReader::refuse(CashFlowFileFault fault, std::string_view line, std::string field) {
  error_ = {fault, lineNumber_, quotedLine(line, kLongestQuote), std::move(field)};
  error_.dated = readingDated_;
  errorText_ = describeCashFlowFileError(error_);
  return false;
}

bool CashFlowFileReader::refuseDated(DatedRowFault fault, std::string_view line, std::string field,
                                     std::string why) {
  // Fills the shared parts with no fault set, which leaves the text empty; it is built again below
  // once the dated fault and its reason are in place.
  refuse(CashFlowFileFault::None, line, std::move(field));
  error_.datedFault = fault;
  error_.why = std::move(why);
  errorText_ = describeCashFlowFileError(error_);
  return false;
}

// A line may span several pieces: line_ carries the unfinished part from one call to the next.
// Once an error is set, every later call returns false at once.
bool CashFlowFileReader::feed(const char* data, std::size_t size) {
  if (error_.failed()) return false;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      ++lineNumber_;
      if (!takeLine(line_)) return false;
      line_.clear();
    } else if (line_.size() < kLongestLine) {
      line_.push_back(data[i]);
    } else if (trimmed(line_).substr(0, 1) != "#") {
      // The line's newline has not been seen, so the line is counted here. With 1000 characters
      // stored, the next one that is not a newline refuses the line, even when all are blanks;
      // only a comment may run on.
      ++lineNumber_;
      return refuse(CashFlowFileFault::LineTooLong, line_);
    }  // else: the rest of a long comment, dropped
  }
  return true;
}

bool CashFlowFileReader::finish() {
  if (error_.failed()) return false;
  // Text that does not end in a newline still has its last line in the buffer.
  if (!line_.empty()) {
    ++lineNumber_;
    if (!takeLine(line_)) return false;
    line_.clear();
  }
  if (rowCount() == 0) {
    // A lone header is more likely a row that does not read.
    if (header_.failed()) {
      error_ = header_;
    } else {
      error_.fault = CashFlowFileFault::NoRows;
    }
    errorText_ = describeCashFlowFileError(error_);
    return false;
  }
  return true;
}

bool CashFlowFileReader::takeLine(std::string_view line) {
  if (lineNumber_ == 1 && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    // Left in place, the mark would stick to the first field, and isHeader would count its bytes
    // as letters.
    line.remove_prefix(kByteOrderMark.size());
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::string_view content = trimmed(line);
  if (content.empty() || content[0] == '#') return true;

  const char shows = csvSeparatorOf(content);
  if (separator_ == '\0' && shows != '\0') {
    // The first content line to show a separator settles it for the file, even when that line
    // proves to be the header.
    separator_ = shows;
    separatorLine_ = lineNumber_;
  }
  const bool commaDecimal = separator_ == ';' || separator_ == '\t';
  // With ';' or a tab between the fields a comma is a decimal comma.
  if (shows != '\0' && shows != separator_ && !(commaDecimal && shows == ',')) {
    refuse(CashFlowFileFault::OtherSeparator, line);
    error_.separator = shows;
    error_.fileSeparator = separator_;
    error_.separatorLine = separatorLine_;
    errorText_ = describeCashFlowFileError(error_);
    return false;
  }
  // A tab may be an empty field's end, so a tab file keeps its tabs.
  const CsvFields split = splitCsvLine(separator_ == '\t' ? line : content, separator_);
  if (split.fault == CsvFields::Fault::QuoteNotClosed) {
    return refuse(CashFlowFileFault::QuoteNotClosed, line);
  }
  if (split.fault == CsvFields::Fault::TextAfterQuote) {
    return refuse(CashFlowFileFault::TextAfterQuote, line);
  }
  // Read before the flag is set. A quote fault has returned by now, so a first line with one is
  // never excused as a header.
  const bool first = !sawContent_;
  sawContent_ = true;
  // The line is tried as a row first, so a first line that reads as a row is never dropped as a
  // header.
  if (takeFields(line, split.fields, commaDecimal)) return true;
  if (!first || !isHeader(split.fields, commaDecimal)) return false;
  // The first line names the columns: kept as refused in case no row follows.
  header_ = error_;
  // Without this reset feed and finish would treat the header's refusal as final.
  error_ = {};
  errorText_.clear();
  return true;
}

bool CashFlowFileReader::takeAmount(std::string_view line, const std::string& text,
                                    bool commaDecimal, double& amount) {
  using F = CashFlowFileFault;
  const CsvNumber read = readCsvNumber(text, commaDecimal);
  if (read.status == CsvNumber::Status::OutOfRange) return refuse(F::AmountOutOfRange, line, text);
  if (read.status == CsvNumber::Status::NotANumber) return refuse(F::AmountNotNumber, line, text);
  if (!std::isfinite(read.value)) return refuse(F::AmountNotFinite, line);
  amount = read.value;
  return true;
}

bool CashFlowFileReader::takeFields(std::string_view line, const std::vector<std::string>& fields,
                                    bool commaDecimal) {
  using F = CashFlowFileFault;
  // Set before any refusal, because refuse copies it into the error, where it picks the wording
  // for too many fields. When dates are refused, a date goes on to be read as an amount.
  readingDated_ = dates_ == CashFlowDates::Read && hasDateShape(fields[0]);
  // The rows already stored decide the kind, so a header does not.
  if (readingDated_ && !rows_.empty()) return refuseDated(DatedRowFault::DatedAmongUndated, line);
  if (readingDated_) return takeDatedFields(line, fields, commaDecimal);
  if (!datedRows_.empty()) return refuseDated(DatedRowFault::UndatedAmongDated, line);
  const std::string& amountText = fields[0];
  double amount = 0;
  if (!takeAmount(line, amountText, commaDecimal, amount)) return false;

  long count = 1;
  if (fields.size() > 1) {
    const auto read = readCsvCount(fields[1], commaDecimal, kMaxCashFlowCount);
    if (!read) return refuse(F::CountNotWhole, line, fields[1]);
    count = *read;
  }
  for (std::size_t k = 2; k < fields.size(); ++k) {
    // Trailing separators are harmless: 100,1,, is accepted, while 100,1,,5 is refused.
    if (!fields[k].empty()) return refuse(F::TooManyFields, line);
  }
  if (rows_.empty() && count != 1) return refuse(F::FirstCountNotOne, line);
  if (rows_.size() == kMaxCashFlowRows) return refuse(F::TooManyRows, line);
  rows_.push_back({amount, count});
  return true;
}

bool CashFlowFileReader::takeDatedFields(std::string_view line,
                                         const std::vector<std::string>& fields,
                                         bool commaDecimal) {
  using F = CashFlowFileFault;
  std::string why;
  const std::optional<Date> date = parseIsoDate(fields[0], why);
  if (!date) return refuseDated(DatedRowFault::DateNotValid, line, fields[0], why);
  // A date alone on its line is passed on as an empty amount, for takeAmount to judge.
  const std::string amountText = fields.size() > 1 ? fields[1] : std::string();
  double amount = 0;
  if (!takeAmount(line, amountText, commaDecimal, amount)) return false;
  for (std::size_t k = 2; k < fields.size(); ++k) {
    if (!fields[k].empty()) return refuse(F::TooManyFields, line);
  }
  if (datedRows_.size() == kMaxCashFlowRows) return refuse(F::TooManyRows, line);
  datedRows_.push_back({*date, amount});
  return true;
}

CashFlowText parseCashFlowText(std::string_view text, CashFlowDates dates) {
  CashFlowFileReader reader(dates);
  if (reader.feed(text.data(), text.size()) && reader.finish()) {
    // The rows are copied out, since the reader ends with this function. On failure the rows read
    // before the bad line are not returned.
    return {reader.rows(), "", {}, reader.datedRows()};
  }
  return {{}, reader.error(), reader.problem()};
}

}  // namespace zelk
