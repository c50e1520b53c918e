// What zelk-batch prints: the tape, the display, or the state as JSON.
#pragma once

#include <cstdio>
#include <string>

namespace zelk {

struct Calculator;
class HeadlessFrontEnd;

// The shortest text that reads back to the same double; "inf", "-inf" and
// "nan" (quoted) for the values JSON has no number for.
std::string jsonNumber(double v);

void printTape(std::FILE* out, const HeadlessFrontEnd& fe);
void printDisplay(std::FILE* out, Calculator& calc);
void printJson(std::FILE* out, Calculator& calc, const HeadlessFrontEnd& fe);

}  // namespace zelk
