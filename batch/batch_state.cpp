// SPDX-License-Identifier: MIT
// The lock and the final write of zelk-batch --state, with their messages.
#include "batch/batch_state.h"

#include <cstdio>

#include "ui/files/kept_state_file.h"

namespace zelk {

namespace {

// Locks and saves the state file for a batch run, turning each failure into a line on standard
// error and an exit status that the caller returns.
int say(int status, const std::string& message) {
  std::fprintf(stderr, "zelk-batch: %s\n", message.c_str());
  return status;
}

}  // namespace

int lockBatchState(KeptStateFile& kept) {
  if (kept.acquire(kBatchLockWait)) return 0;
  if (kept.lock().failure() == LockFailure::Busy) {
    return say(kExitStateInUse, kept.path() +
                                    " is in use by another Zelk (the window or zelk-batch); "
                                    "nothing was done");
  }
  return say(2, "cannot keep the state in " + kept.path() + ": " + kept.lock().error() +
                    "; nothing was done");
}

int saveBatchState(KeptStateFile& kept, const std::string& text) {
  const SaveOutcome outcome = kept.save(text);
  // The 0 is dropped because a conflict alone is only a notice: if the state was written, the run
  // still succeeds.
  if (!outcome.conflictPath.empty()) say(0, describeConflict(kept.path(), outcome));
  if (outcome.written) return 0;
  // The conflict line has already been printed, so the failed write adds no second one.
  if (!outcome.conflictPath.empty()) return 2;
  return say(2, "cannot keep the state in " + kept.path() + ": " + outcome.error);
}

}  // namespace zelk
