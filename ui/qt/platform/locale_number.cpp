// SPDX-License-Identifier: MIT
// Numbers written through QLocale's default locale.
#include "ui/qt/platform/locale_number.h"

#include <QLocale>
#include <cmath>

namespace zelk {

QString localeFixed(double value, int decimals) {
  if (!std::isfinite(value)) return QLocale().toString(value);
  const QString text = QLocale().toString(value, 'f', decimals);
  // A value that rounds to zero is written without its sign.
  if (value < 0 && QLocale().toDouble(text) == 0.0) return QLocale().toString(0.0, 'f', decimals);
  return text;
}

QString localeWhole(long long count) { return QLocale().toString(count); }

}  // namespace zelk
