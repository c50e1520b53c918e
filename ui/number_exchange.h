// Numbers to and from other programs: X as plain text at full precision,
// and a number read from pasted text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelk {

struct Calculator;

// X as the shortest plain text that reads back to the same double.
std::string copyNumberText(const Calculator& calc);

// Reads pasted text as one number: blanks around it, an optional sign,
// digits with an optional point, an optional exponent, and thousands
// separators (comma, apostrophe, thin or plain space) grouping the whole
// part by threes. On failure returns nothing and says why in `why`.
std::optional<double> parsePastedNumber(std::string_view text, std::string& why);

}  // namespace zelk
