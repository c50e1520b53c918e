// SPDX-License-Identifier: MIT
// zelk-batch's date commands: days between two dates (actual and 30/360)
// and a date plus a number of days, as text or JSON.
#pragma once

namespace zelk {

// True for an option that starts a date command: --days or --date-add.
bool isDateCommand(const char* arg);

// Runs the date command whose option is argv[at]; the arguments after it are
// its operands, and the only option allowed before it is --json. Prints the
// result on standard output, or one line on standard error, and returns the
// exit status: 0, or 2 for bad input or a result outside the calendar.
int runDateCommand(int argc, char** argv, int at);

}  // namespace zelk
