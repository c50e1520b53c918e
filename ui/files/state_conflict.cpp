// SPDX-License-Identifier: MIT
// Before each write: is the file on disk still the one we know?
#include "ui/files/state_conflict.h"

#include "ui/files/atomic_file.h"
#include "ui/files/side_file.h"
#include "ui/files/state_file.h"
#include "ui/text/ui_text.h"

namespace zelk {

// Compares the file's present identity with the remembered one, moves a stranger aside, and then
// writes. The order matters: the rename must succeed before the write, which would otherwise
// replace the other program's version. describeConflict turns the outcome into a sentence, and
// `conflictPath` can be set whether or not the write then succeeded.
SaveOutcome saveOverKnownFile(const std::string& path, const std::string& text,
                              FileIdentity& known) {
  SaveOutcome out;
  const FileIdentity now = identifyFile(path);
  if (now.exists && now != known) {
    out.conflictPath = setAsideFile(path, ".conflict");
    if (out.conflictPath.empty()) {
      out.error = uiText("StateConflict",
                         "another program changed it, and that version could not be set aside");
      return out;
    }
  }
  FileIdentity written;
  // On failure `known` keeps its former value, so the next save compares against the same identity
  // again.
  if (!writeFileAtomically(path, text, out.error, &written)) return out;
  known = written;
  out.written = true;
  return out;
}

std::string describeConflict(const std::string& path, const SaveOutcome& outcome) {
  // Empty also when a save failed without a conflict being set aside; the caller then has only
  // `error` to report.
  if (outcome.conflictPath.empty()) return {};
  if (outcome.written) {
    return fillArgs(uiText("StateConflict",
                           "The kept state in %1 was changed by another program; that version "
                           "was set aside as %2, and Zelk's own state was written to %1."),
                    {path, outcome.conflictPath});
  }
  return fillArgs(uiText("StateConflict",
                         "The kept state in %1 was changed by another program; that version was "
                         "set aside as %2, but Zelk's own state could not be written: %3."),
                  {path, outcome.conflictPath, outcome.error});
}

}  // namespace zelk
