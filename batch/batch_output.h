// What zelk-batch prints: the tape, the display, or the state as JSON.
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

}  // namespace zelk
