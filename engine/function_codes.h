// The function codes: one table from code to operation.
#pragma once

#include <cstdint>

namespace zelk {

struct Calculator;

using Operation = void (*)(Calculator&);

inline constexpr uint16_t kHighestFunctionCode = 77;

// The operation of a function code, or nullptr for code 0, the
// unassigned codes and every code above 77.
Operation operationFor(uint16_t code);

namespace code {
inline constexpr uint16_t kEnter = 11;
inline constexpr uint16_t kSto = 20;
inline constexpr uint16_t kRcl = 21;
inline constexpr uint16_t kTopShift = 72;
inline constexpr uint16_t kBotShift = 73;
}  // namespace code

}  // namespace zelk
