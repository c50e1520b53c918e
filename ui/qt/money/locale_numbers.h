// SPDX-License-Identifier: MIT
// The money windows' numbers in the user's locale, for the Qt-free models
// and painters below them.
#pragma once

#include "ui/money/number_format.h"

namespace zelk {

// localeFixed and localeWhole as a NumberFormat: "1.264,14" in German.
NumberFormat localeNumbers();

}  // namespace zelk
