// SPDX-License-Identifier: MIT
// How the worksheet windows write and read numbers: in the user's locale,
// money at the display's decimals, and every value in full on hover and
// in the cells the user edits.
#pragma once

#include <QString>
#include <optional>

namespace zelk {

struct Calculator;

// `value` as money: fixed point at the display's decimals ("1,264.14",
// never "-0.00"); beyond 10^15, where a double holds no cents, as the
// display writes it.
QString moneyText(const Calculator& calc, double value);

// `value` as the display shows it (fixed point, or six significant digits
// below 1 and in scientific notation from 10^9), with the locale's marks.
QString displayedText(const Calculator& calc, double value);

// The shortest text in the locale that reads back to the same double.
QString fullText(double value);

// Whether the locale writes a decimal comma, as typed numbers are read.
bool localeDecimalComma();

// A whole number typed as the locale writes it ("1.000" in German) or
// plainly ("-1000"); nothing when it is neither.
std::optional<long long> readWholeNumber(const QString& text);

}  // namespace zelk
