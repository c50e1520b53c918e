// SPDX-License-Identifier: MIT
// Why a CSV file of cash flows was refused, in the user's language and
// with the numbers in the user's locale.
#pragma once

#include <QString>

#include "finance/cash_flow_file.h"

namespace zelk {

QString cashFlowFileReason(const CashFlowFileError& error);

}  // namespace zelk
