// SPDX-License-Identifier: MIT
// Numbers written through QLocale's default locale.
#include "ui/qt/platform/locale_number.h"

#include <QLocale>
#include <cmath>

namespace zelk {

namespace {

QString fixedIn(const QLocale& locale, double value, int decimals) {
  if (!std::isfinite(value)) return locale.toString(value);
  QString text = locale.toString(value, 'f', decimals);
  // A value that rounds to zero is written without its sign.
  if (value < 0 && locale.toDouble(text) == 0.0) return locale.toString(0.0, 'f', decimals);
  return text;
}

}  // namespace

QString localeFixed(double value, int decimals) { return fixedIn(QLocale(), value, decimals); }

QString localePlain(double value, int decimals) {
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return fixedIn(locale, value, decimals);
}

QString localeWhole(long long count) { return QLocale().toString(count); }

}  // namespace zelk
