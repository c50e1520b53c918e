// SPDX-License-Identifier: MIT
// zelk-batch --state FILE: the file's lock for the whole run, and the
// state written back at its end.
#pragma once

#include <chrono>
#include <string>

namespace zelk {

class KeptStateFile;

// How long a run waits for another Zelk keeping the same file to finish.
inline constexpr std::chrono::milliseconds kBatchLockWait{2000};
// The exit status when that other Zelk still holds it.
inline constexpr int kExitStateInUse = 3;

// Takes the file's lock. Returns 0 when held; otherwise prints one line
// and returns the exit status: kExitStateInUse when another Zelk holds it,
// 2 when the lock file cannot be made.
int lockBatchState(KeptStateFile& kept);

// Writes the state back. A version another program put there meanwhile is
// set aside and named in one line; a failed write prints one line and
// returns 2. Returns 0 when written.
int saveBatchState(KeptStateFile& kept, const std::string& text);

}  // namespace zelk
