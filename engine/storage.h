// SPDX-License-Identifier: MIT
// STO, RCL and CLR.
#pragma once

namespace zelk {

struct Calculator;

void FUNCT_STONN(Calculator& calc);
void FUNCT_RCLNN(Calculator& calc);
void FUNCT_CLEARREGS(Calculator& calc);

}  // namespace zelk
