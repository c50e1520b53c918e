// SPDX-License-Identifier: MIT
// Writing the kept state without silently overwriting a file that another
// program replaced or changed since we last read or wrote it.
#pragma once

#include <string>

#include "ui/files/file_identity.h"

namespace zelk {

struct SaveOutcome {
  bool written = false;      // the file now holds our state
  std::string conflictPath;  // where a file changed behind us was kept, or empty
  std::string error;         // why our state was not written (a phrase), or empty
};

// Writes `text` to `path` atomically. A file there that is not `known` (the
// identity we last read or wrote) is first set aside as `path`.conflict
// (.conflict.1, ... when taken) and kept whole; when it cannot be set aside
// nothing is written. A file deleted behind us is simply written anew. After
// a write `known` is the identity of our own file.
SaveOutcome saveOverKnownFile(const std::string& path, const std::string& text,
                              FileIdentity& known);

// One sentence for the user (capitalised, with its full stop) about a save that found another
// program's version, naming both files (empty when there was none).
std::string describeConflict(const std::string& path, const SaveOutcome& outcome);

}  // namespace zelk
