// SPDX-License-Identifier: MIT
// Numbers grouped with commas, in the C locale.
#include "ui/money/number_format.h"

#include <cmath>

#include "engine/c_locale.h"
#include "ui/text/grouped_number.h"

namespace zelk {

NumberFormat commaNumbers() {
  NumberFormat f;
  f.fixed = [](double value, int decimals) {
    char text[400];  // the largest double has 309 digits before the point
    formatInCLocale(text, sizeof text, "%.*f", decimals, value);
    // A value that rounds to zero is written without its sign.
    std::string out = text;
    if (out[0] == '-' && out.find_first_of("123456789") == std::string::npos) out.erase(0, 1);
    return groupedNumber(out);
  };
  f.whole = [](long long count) { return groupedNumber(std::to_string(count)); };
  return f;
}

}  // namespace zelk
