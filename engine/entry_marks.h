// Backspace's record of a running number entry, kept by the typing
// operations: the state the entry began from and the state before each
// character since.
#pragma once

#include "engine/calculator.h"

namespace zelk {

// The running entry's text and X as they stand.
EntryMark currentEntryMark(const Calculator& calc);

// Called as a number's first character is about to change anything.
void keepEntryStart(Calculator& calc);

// Called after a character of a running entry, with the state before it.
void keepEntryMark(Calculator& calc, const EntryMark& before);

}  // namespace zelk
