// SPDX-License-Identifier: MIT
// The user's locale as a NumberFormat.
#include "ui/qt/money/locale_numbers.h"

#include "ui/qt/platform/locale_number.h"

namespace zelk {

NumberFormat localeNumbers() {
  NumberFormat f;
  f.fixed = [](double value, int decimals) { return localeFixed(value, decimals).toStdString(); };
  f.whole = [](long long count) { return localeWhole(count).toStdString(); };
  return f;
}

}  // namespace zelk
