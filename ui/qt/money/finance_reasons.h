// SPDX-License-Identifier: MIT
// The reasons the finance engine gives for a result it cannot compute, in
// the user's language: the engine below the window knows no translator.
#pragma once

#include <QString>
#include <string>

namespace zelk {

// `why` as the engine wrote it (English), translated when it is one of the
// engine's sentences; anything else comes back as it is.
QString financeReason(const std::string& why);

// A weekday or month name of the calendar in the user's language.
QString calendarName(const char* english);

}  // namespace zelk
