// SPDX-License-Identifier: MIT
// The cash-flow file reader's refusals, composed from their parts.
#include "ui/qt/sheets/cash_flow_file_reason.h"

#include <QCoreApplication>

#include "ui/qt/money/finance_reasons.h"
#include "ui/qt/platform/locale_number.h"

namespace zelk {

namespace {

// The context of these texts for the translators.
class CashFlowFile {
  // The macro adds a static tr() with CashFlowFile as its context, which the free functions below
  // call without any QObject.
  Q_DECLARE_TR_FUNCTIONS(CashFlowFile)

 public:
  CashFlowFile() = delete;
};

// The field in quotes, or nothing when it is too long or odd to show.
QString shown(const std::string& field) {
  // An empty field needs a text of its own, because callers read an empty result as a field that
  // cannot be shown.
  if (field.empty()) return CashFlowFile::tr("(empty)");
  // size() counts bytes, not letters: sixteen two-byte letters make 32 and are left out. On the
  // empty result callers choose a sentence without the field.
  if (field.size() > 30 || field.find_first_of("\"\t") != std::string::npos) return {};
  return QLatin1Char('"') + QString::fromStdString(field) + QLatin1Char('"');
}

QString separatorName(char separator) {
  if (separator == '\t') return CashFlowFile::tr("a tab");
  return QStringLiteral("\"%1\"").arg(QLatin1Char(separator));
}

// What is wrong with the line, without the line.
QString what(const CashFlowFileError& e) {
  // A dated fault is answered first; None leaves this switch, and only then does the general fault
  // decide.
  switch (e.datedFault) {
    case DatedRowFault::None: break;
    case DatedRowFault::DateNotValid: return financeReason(e.why);
    case DatedRowFault::DatedAmongUndated:
      return CashFlowFile::tr(
          "this row has a date and the rows above have none: dated and undated rows do not mix");
    case DatedRowFault::UndatedAmongDated:
      return CashFlowFile::tr(
          "this row has no date and the rows above have one: dated and undated rows do not mix");
  }
  using F = CashFlowFileFault;
  switch (e.fault) {
    case F::None:
    case F::NoRows: return CashFlowFile::tr("there are no cash flows");
    // The limit comes from the reader's own constant, so the message follows when that changes.
    case F::LineTooLong:
      return CashFlowFile::tr("longer than %1 characters")
          .arg(localeWhole(static_cast<long long>(CashFlowFileReader::kLongestLine)));
    case F::TooManyRows:
      return CashFlowFile::tr("more than %1 rows")
          .arg(localeWhole(static_cast<long long>(kMaxCashFlowRows)));
    case F::QuoteNotClosed: return CashFlowFile::tr("a quote is not closed");
    case F::TextAfterQuote:
      return CashFlowFile::tr("a closing quote is followed by more than blanks");
    case F::OtherSeparator:
      // One arg() call with three texts fills the places in a single pass, so a separator put in
      // is not itself searched for places.
      return CashFlowFile::tr("the fields are separated by %1 here, by %2 on line %3")
          .arg(separatorName(e.separator), separatorName(e.fileSeparator),
               localeWhole(e.separatorLine));
    case F::TooManyFields:
      return e.dated ? CashFlowFile::tr("more fields than a date and an amount")
                     : CashFlowFile::tr("more fields than an amount and a count");
    case F::AmountNotNumber:
      return shown(e.field).isEmpty()
                 ? CashFlowFile::tr("the amount is not a number")
                 : CashFlowFile::tr("the amount %1 is not a number").arg(shown(e.field));
    case F::AmountOutOfRange:
      return shown(e.field).isEmpty()
                 ? CashFlowFile::tr("the amount is out of range")
                 : CashFlowFile::tr("the amount %1 is out of range").arg(shown(e.field));
    case F::AmountNotFinite: return CashFlowFile::tr("the amount must be a finite number");
    // The places differ between the two texts: %1 is the limit in the first, but the field in the
    // second, where the limit moves to %2.
    case F::CountNotWhole: {
      const QString largest = localeWhole(kMaxCashFlowCount);
      return shown(e.field).isEmpty()
                 ? CashFlowFile::tr("the count is not a whole number from 1 to %1").arg(largest)
                 : CashFlowFile::tr("the count %1 is not a whole number from 1 to %2")
                       .arg(shown(e.field), largest);
    }
    case F::FirstCountNotOne:
      return CashFlowFile::tr("the first row is CF0 and its count must be 1");
  }
  return {};
}

}  // namespace

QString cashFlowFileReason(const CashFlowFileError& error) {
  if (error.line == 0) return what(error);
  const QString line = QString::fromStdString(error.lineText);
  const QString number = localeWhole(error.line);
  // For an overlong line the text is announced as the line's start, not as the whole of it.
  if (error.fault == CashFlowFileFault::LineTooLong) {
    return CashFlowFile::tr("line %1: %2 (the line starts: %3)").arg(number, what(error), line);
  }
  // The line is the file's own text and may hold something like "%2"; filling all places in one
  // call keeps it as it stands.
  return CashFlowFile::tr("line %1: %2 (the line reads: %3)").arg(number, what(error), line);
}

}  // namespace zelk
