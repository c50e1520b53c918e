// SPDX-License-Identifier: MIT
// The function-code table: from a code to the operation of whichever
// subsystem runs it. The one place that names every operation.
#pragma once

#include <cstdint>

#include "engine/function_codes.h"

namespace zelk {

// The operation of a function code, or nullptr for code 0, the
// unassigned codes and every code above 77.
Operation operationFor(uint16_t code);

}  // namespace zelk
