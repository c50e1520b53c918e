// SPDX-License-Identifier: MIT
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

// Called after a character placed into the text of a running entry, with
// the state before it. The text without its sign is longer than in any
// state before, so the new state is one never seen in this entry.
void pushEntryMark(Calculator& calc, const EntryMark& before);

// Called after a change of sign, or a character dropped from a full text,
// with the state before it: it may have led back to an earlier state.
void keepEntryMark(Calculator& calc, const EntryMark& before);

}  // namespace zelk
