// SPDX-License-Identifier: MIT
// Numbers as the windows write them: in the user's locale (QLocale's
// default), grouped, never "-0". Files and zelk-batch keep the C locale
// and do not come here.
#pragma once

#include <QString>

namespace zelk {

// `value` in fixed notation with `decimals` places, grouped in thousands
// with the locale's separators ("1,264.14", "1.264,14").
QString localeFixed(double value, int decimals);

// A whole count, grouped the locale's way ("1,000,000", "1.000.000").
QString localeWhole(long long count);

// As localeFixed, but with no group separators ("1264.14", "1264,14"): a
// number for another program to read back, as rows on the clipboard.
QString localePlain(double value, int decimals);

}  // namespace zelk
