// SPDX-License-Identifier: MIT
// X to other programs: plain text at full precision, as Copy Number
// writes it; pasted_number.h reads numbers back.
#pragma once

#include <string>

namespace zelk {

struct Calculator;

// X as the shortest plain text that reads back to the same double.
std::string copyNumberText(const Calculator& calc);

}  // namespace zelk
