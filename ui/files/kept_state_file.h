// SPDX-License-Identifier: MIT
// The state file as one program keeps it: its lock held from start to end,
// what was last read or written remembered, and another program's changes
// set aside rather than overwritten. The window and zelk-batch both use it.
#pragma once

#include <chrono>
#include <string>

#include "ui/files/file_identity.h"
#include "ui/files/state_conflict.h"
#include "ui/files/state_file.h"
#include "ui/files/state_lock.h"

namespace zelk {

struct Calculator;

class KeptStateFile {
 public:
  explicit KeptStateFile(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  // Creates the folders of the path that are missing, each the user's
  // alone (0700), as XDG state folders are. False with a phrase on failure.
  bool makeFolder(std::string& error) const;

  // Takes the lock (see StateLock::tryAcquire); on failure lock().failure()
  // and lock().error() say why. The file there now counts as known, so a
  // start that does not read it (zelk --fresh) replaces it without a
  // conflict.
  bool acquire(std::chrono::milliseconds timeout);
  const StateLock& lock() const { return lock_; }
  bool locked() const { return lock_.held(); }

  // Reads the kept state into `calc` (see loadStateFile) and remembers the
  // file read. A Bad file is left where it is.
  LoadResult load(Calculator& calc);

  // Renames a bad file aside as .bad (see setAsideBadFile); the next save
  // then writes a new file. Returns the new name, empty when it failed.
  std::string setAsideBad();

  // Writes `text` as saveOverKnownFile does; needs the lock. Tell the user
  // describeConflict(path(), outcome) when outcome.conflictPath is set.
  SaveOutcome save(const std::string& text);

  // The file as last read or written (exists false when none was there).
  const FileIdentity& known() const { return known_; }

 private:
  std::string path_;
  StateLock lock_;
  FileIdentity known_;
};

}  // namespace zelk
