// SPDX-License-Identifier: MIT
// libFuzzer target: the bond maths, fed terms as text, one field a word:
//   SETTLEMENT MATURITY COUPON REDEMPTION FREQUENCY BASIS (y|p) VALUE
// e.g. "2024-01-10 2034-01-10 5 100 2 0 y 6.5". Text that does not read
// that way is dropped. Properties: every result either has figures, all
// finite and with clean + accrued = dirty, or says why and names a field;
// the coupon dates hold settlement; and where the price moves enough with
// the yield, the yield of the price of a yield gives back that yield.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "finance/bond.h"
#include "finance/bond_days.h"
#include "fuzz/failure.h"

namespace {

using zelk::fuzz::fail;

std::optional<double> number(const std::string& word) {
  double value = 0;
  const auto read = std::from_chars(word.data(), word.data() + word.size(), value);
  if (read.ec != std::errc() || read.ptr != word.data() + word.size()) return std::nullopt;
  return value;
}

std::optional<int> whole(const std::string& word) {
  int value = 0;
  const auto read = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || read.ec != std::errc() || read.ptr != word.data() + word.size()) {
    return std::nullopt;
  }
  return value;
}

// Dates the calendar may refuse still go to the maths, which must refuse
// them too: "YYYY-MM-DD" with any numbers.
std::optional<zelk::Date> anyDate(const std::string& word) {
  const size_t first = word.find('-', 1);
  const size_t second = first == std::string::npos ? first : word.find('-', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const auto year = whole(word.substr(0, first));
  const auto month = whole(word.substr(first + 1, second - first - 1));
  const auto day = whole(word.substr(second + 1));
  if (!year || !month || !day) return std::nullopt;
  return zelk::Date{*year, *month, *day};
}

void checkResult(const zelk::BondResult& result, const char* what) {
  if (!result.figures) {
    if (result.why.empty()) fail("%s: a refusal without a reason", what);
    if (result.field == zelk::BondField::None) fail("%s: a refusal names no field", what);
    return;
  }
  if (!result.why.empty()) fail("%s: figures with a refusal: %s", what, result.why.c_str());
  const zelk::BondFigures& f = *result.figures;
  for (double v : {f.price, f.yieldPercent, f.accrued, f.dirty, f.duration, f.modifiedDuration}) {
    if (!std::isfinite(v)) fail("%s: a figure is not finite", what);
  }
  if (f.accrued < 0 || f.duration < 0) fail("%s: negative accrued interest or duration", what);
  const double scale = std::fabs(f.price) + std::fabs(f.accrued);
  if (std::fabs(f.price + f.accrued - f.dirty) > 1e-12 * scale + 1e-300) {
    fail("%s: clean %.17g + accrued %.17g is not dirty %.17g", what, f.price, f.accrued, f.dirty);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 200) return 0;
  std::istringstream words(std::string(reinterpret_cast<const char*>(data), size));
  std::string w[8];
  for (std::string& word : w) {
    if (!(words >> word)) return 0;
  }
  const auto settlement = anyDate(w[0]);
  const auto maturity = anyDate(w[1]);
  const auto coupon = number(w[2]);
  const auto redemption = number(w[3]);
  const auto frequency = whole(w[4]);
  const auto basis = whole(w[5]);
  const auto value = number(w[7]);
  if (!settlement || !maturity || !coupon || !redemption || !frequency || !basis || !value ||
      (w[6] != "y" && w[6] != "p")) {
    return 0;
  }
  const zelk::BondTerms terms{*settlement, *maturity, *coupon, *redemption, *frequency, *basis};
  const zelk::BondResult problem = zelk::bondTermsProblem(terms);
  if (problem.why.empty()) {
    const zelk::CouponPeriod period = zelk::couponPeriod(terms);
    const zelk::CouponDays days = zelk::couponDays(terms, period);
    if (period.remaining < 1) fail("no coupon left before maturity");
    if (zelk::bondActualDays(period.previous, terms.settlement) < 0 ||
        zelk::bondActualDays(terms.settlement, period.next) <= 0) {
      fail("the coupon period does not hold settlement");
    }
    if (!(days.period > 0) || days.sincePrevious < 0 || days.toNext < 0) {
      fail("day counts out of range: A %g E %g DSC %g", days.sincePrevious, days.period,
           days.toNext);
    }
  }
  if (w[6] == "p") {
    const zelk::BondResult result = zelk::bondAtPrice(terms, *value);
    checkResult(result, "at a price");
    if (result.figures && result.figures->price != *value) fail("the price given is not kept");
    return 0;
  }
  const zelk::BondResult result = zelk::bondAtYield(terms, *value);
  checkResult(result, "at a yield");
  if (!result.figures || !problem.why.empty()) return 0;
  const zelk::BondFigures& f = *result.figures;
  const zelk::BondResult back = zelk::bondAtPrice(terms, f.price);
  if (!(f.price > 0)) return 0;  // a clean price of 0 or less has no yield
  checkResult(back, "back at the price");
  // The yield is well fixed when a yield change of 1e-8 % moves the dirty
  // price by far more than its rounding; then it must come back to 1e-6 %
  // (of itself when large).
  const double slope = f.modifiedDuration * f.dirty / 100;  // dirty per % of yield
  if (back.figures && slope * 1e-8 > 1e-9 * f.dirty && f.dirty < 1e250 &&
      f.price > 1e-3 * f.dirty) {
    const double error = std::fabs(back.figures->yieldPercent - f.yieldPercent);
    if (error > 1e-6 * std::fmax(1.0, std::fabs(f.yieldPercent))) {
      fail("yield %.17g gives price %.17g, which gives yield %.17g", f.yieldPercent, f.price,
           back.figures->yieldPercent);
    }
  }
  return 0;
}
