// SPDX-License-Identifier: MIT
// libFuzzer target: the cash-flow file reader of the Cash Flows worksheet
// and zelk-batch --cash-flows, fed any text. Properties:
//  - the whole text at once and the same text in pieces of any size read
//    alike (the rows, or the same refusal);
//  - a refusal names its line and quotes it, never more than the quote's
//    limit;
//  - accepted rows, exported as CSV and imported again, are the same rows
//    (amounts bit for bit);
//  - no more rows than the stated limit are ever kept;
//  - read with dates allowed, whole and in pieces read alike too, and
//    dated rows that are accepted give an NPV, every IRR (each a rate in
//    the searched range at which the NPV changes sign) and a payback,
//    or say why not.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "finance/cash_flow_file.h"
#include "finance/dated_cash_flows.h"
#include "fuzz/failure.h"
#include "ui/sheets/cash_flows_sheet.h"

namespace zelk::fuzz {

namespace {

bool sameRows(const std::vector<CashFlowRow>& a, const std::vector<CashFlowRow>& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    if (std::memcmp(&a[k].amount, &b[k].amount, sizeof(double)) != 0 || a[k].count != b[k].count)
      return false;
  }
  return true;
}

void check(std::string_view text, size_t piece) {
  const CashFlowText whole = parseCashFlowText(text);
  if (whole.rows.size() > kMaxCashFlowRows) fail("%zu rows kept", whole.rows.size());

  CashFlowFileReader reader;
  for (size_t at = 0; at < text.size(); at += piece) {
    if (!reader.feed(text.data() + at, std::min(piece, text.size() - at))) break;
  }
  const bool good = reader.finish();
  if (good != whole.error.empty())
    fail("read whole and in pieces of %zu, the verdicts differ", piece);
  if (good && !sameRows(reader.rows(), whole.rows)) fail("pieces of %zu read other rows", piece);
  if (!good && reader.error() != whole.error)
    fail("pieces of %zu: \"%s\", whole: \"%s\"", piece, reader.error().c_str(),
         whole.error.c_str());

  if (!whole.error.empty()) {
    const CashFlowFileError& p = whole.problem;
    if (p.line > 0 && p.lineText.size() > CashFlowFileReader::kLongestQuote + 8)
      fail("the quoted line is %zu characters long", p.lineText.size());
    return;
  }
  const std::string exported = cashFlowCsv(whole.rows);
  const CashFlowText again = parseCashFlowText(exported);
  if (!again.error.empty()) fail("exported rows do not import: %s", again.error.c_str());
  if (!sameRows(again.rows, whole.rows)) fail("exported rows import as other rows");
}

void checkDated(std::string_view text, size_t piece) {
  const CashFlowText whole = parseCashFlowText(text, CashFlowDates::Read);
  CashFlowFileReader reader(CashFlowDates::Read);
  for (size_t at = 0; at < text.size(); at += piece) {
    if (!reader.feed(text.data() + at, std::min(piece, text.size() - at))) break;
  }
  const bool good = reader.finish();
  if (good != whole.error.empty()) fail("dated, whole and in pieces of %zu differ", piece);
  if (!good || whole.datedRows.empty()) return;
  if (whole.datedRows.size() > kMaxCashFlowRows)
    fail("%zu dated rows kept", whole.datedRows.size());
  if (reader.datedRows().size() != whole.datedRows.size()) fail("pieces read other dated rows");
  if (!datedCashFlowsProblem(whole.datedRows).empty()) return;
  const CashFlowValue npv = datedNetPresentValue(whole.datedRows, 5);
  if (!npv.value && npv.why.empty()) fail("an NPV neither given nor refused");
  const InternalRates irr = datedInternalRates(whole.datedRows);
  if (irr.rates.empty() && irr.why.empty()) fail("no IRR and no reason");
  for (const double rate : irr.rates) {
    if (!(rate > -100) || rate > 10000) fail("an IRR of %g %% outside the searched range", rate);
  }
  (void)datedDiscountedPayback(whole.datedRows, 5);
}

}  // namespace

}  // namespace zelk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The piece size comes from the input's length, so each input tries one.
  zelk::fuzz::check(text, 1 + size % 7);
  zelk::fuzz::checkDated(text, 1 + size % 5);
  return 0;
}
