// SPDX-License-Identifier: MIT
// libFuzzer target: Paste Number's reader, fed any text, under a point
// and under a comma locale. Property: a number it accepts, entered into X
// and copied again with Copy Number, pastes back to the same value (the
// same bits, or NaN for NaN) in the same locale.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/number_entry.h"
#include "engine/registers.h"
#include "fuzz/failure.h"
#include "ui/text/number_exchange.h"
#include "ui/text/pasted_number.h"

namespace zelk::fuzz {

namespace {

bool sameValue(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

void checkPaste(std::string_view text, bool commaDecimal) {
  std::string why;
  const std::optional<double> read = parsePastedNumber(text, why, commaDecimal);
  if (!read) {
    if (why.empty()) fail("a refused paste says no reason");
    return;
  }
  Calculator calc;
  if (!enterNumber(calc, *read)) fail("an accepted paste could not be entered");
  const double x = X(calc);
  const std::string copied = copyNumberText(calc, commaDecimal);
  const std::optional<double> back = parsePastedNumber(copied, why, commaDecimal);
  if (!back) fail("\"%s\" copied from X does not paste back: %s", copied.c_str(), why.c_str());
  if (!sameValue(*back, x))
    fail("\"%s\" pastes back as %.17g, not %.17g", copied.c_str(), *back, x);
}

}  // namespace

}  // namespace zelk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zelk::fuzz::checkPaste(text, false);
  zelk::fuzz::checkPaste(text, true);
  return 0;
}
