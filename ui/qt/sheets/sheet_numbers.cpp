// SPDX-License-Identifier: MIT
// Worksheet numbers through QLocale, taking the digits the display writes.
#include "ui/qt/sheets/sheet_numbers.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/calculator.h"
#include "engine/display.h"
#include "ui/qt/platform/locale_number.h"

namespace zelk {

namespace {

// Above this a double's last digit is beyond the cents.
constexpr double kLargestFixedMoney = 1e15;

// Plain C-locale text ("-6.93889", "12.50") in the locale with as many
// decimals. The text is already rounded, so writing it again at its own
// decimals keeps every digit.
QString localized(const std::string& plain) {
  double value = 0;
  std::from_chars(plain.data(), plain.data() + plain.size(), value);
  const std::size_t point = plain.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
  return localeFixed(value, decimals);
}

}  // namespace

QString moneyText(const Calculator& calc, double value) {
  if (std::isfinite(value) && std::fabs(value) >= kLargestFixedMoney) {
    return displayedText(calc, value);
  }
  return localeFixed(value, calc.display.wDecPlaces);
}

QString displayedText(const Calculator& calc, double value) {
  const std::string shown = formatForDisplay(calc, value);
  if (!std::isfinite(value)) return QString::fromStdString(shown);
  const std::size_t e = shown.find('E');
  if (e == std::string::npos) return localized(shown);
  return localized(shown.substr(0, e)) + QString::fromStdString(shown.substr(e));
}

QString fullText(double value) {
  // Fixed point where it stays short, so 100000 is not written 1E+05.
  const double size = std::fabs(value);
  const char format = size == 0 || (size >= 1e-5 && size < kLargestFixedMoney) ? 'f' : 'g';
  return QLocale().toString(value, format, QLocale::FloatingPointShortest);
}

bool localeDecimalComma() { return QLocale().decimalPoint() == QStringLiteral(","); }

std::optional<long long> readWholeNumber(const QString& text) {
  bool ok = false;
  long long n = QLocale().toLongLong(text.trimmed(), &ok);
  if (!ok) n = text.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return n;
}

}  // namespace zelk
