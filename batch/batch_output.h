// SPDX-License-Identifier: MIT
// What zelk-batch prints: the tape, the display, the schedule or the state
// as JSON, and how a run ends: its exit status.
#pragma once

#include <cstdio>
#include <string>

namespace zelk {

struct Calculator;
class HeadlessFrontEnd;
class AmortizationSchedule;

void printTape(std::FILE* out, const HeadlessFrontEnd& fe);
void printDisplay(std::FILE* out, Calculator& calc);
void printSchedule(std::FILE* out, const AmortizationSchedule& schedule);
void printJson(std::FILE* out, Calculator& calc, const HeadlessFrontEnd& fe);

// Exit statuses; --help and the manual page list them.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // an error on the display, or output not written
inline constexpr int kExitBadInput = 2;

// When the display shows an error after the last key, says which on `err`,
// after what is already printed on `out`, and gives kExitFailed;
// otherwise kExitDone.
int reportShownError(std::FILE* out, std::FILE* err, const Calculator& calc);

// Flushes and closes standard output. A write that failed on the way (a
// full disk, a closed pipe) is said on standard error and turns a
// `status` of kExitDone into kExitFailed; any other status is kept.
int closeOutput(int status);

}  // namespace zelk
