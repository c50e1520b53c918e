// SPDX-License-Identifier: MIT
// AMORT and simple interest.
#pragma once

namespace zelk {

struct Calculator;

void FUNCT_AMORT(Calculator& calc);
void FUNCT_SIMPLEINT(Calculator& calc);

}  // namespace zelk
