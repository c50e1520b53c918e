// SPDX-License-Identifier: MIT
// The calculator in words, for screen readers and tooltips: what a key
// does besides its plain function, and which error the display shows.
#pragma once

#include <string>

namespace zelk {

struct Calculator;

// The key's TOP and BOT functions in words and the keyboard character
// that presses it, e.g. "TOP: Amortization. BOT: Times twelve. Key: n".
std::string keyDescription(int key);

// While an error is on the display: its number and what failed, e.g.
// "Error 1: cannot divide by zero". Empty otherwise.
std::string errorExplanation(const Calculator& calc);

}  // namespace zelk
