// SPDX-License-Identifier: MIT
// Depreciation: straight line, sum of the years' digits, declining balance.
#pragma once

#include <cstdint>

namespace zelk {

struct Calculator;

void FUNCT_SL(Calculator& calc);
void FUNCT_SOYD(Calculator& calc);
void FUNCT_DB(Calculator& calc);
// 1 when the financial registers and the year in X are valid for SL and DB.
int16_t DEPRECINPUTOK(Calculator& calc);

}  // namespace zelk
