// SPDX-License-Identifier: MIT
// The function codes the engine and the operations name, and the type of
// one operation. The table from code to operation lives in keys/.
#pragma once

#include <cstdint>

namespace zelk {

struct Calculator;

using Operation = void (*)(Calculator&);

inline constexpr uint16_t kHighestFunctionCode = 77;

namespace code {
inline constexpr uint16_t kEnter = 11;
inline constexpr uint16_t kSto = 20;
inline constexpr uint16_t kRcl = 21;
inline constexpr uint16_t kTopShift = 72;
inline constexpr uint16_t kBotShift = 73;
}  // namespace code

}  // namespace zelk
