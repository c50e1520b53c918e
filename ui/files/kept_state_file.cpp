// SPDX-License-Identifier: MIT
// Lock, read, set aside and write, in one object per kept state.
#include "ui/files/kept_state_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "ui/text/ui_text.h"

namespace zelk {

// Keeps `known_` in step with the file on disk, so that save can tell our own version from a
// foreign one. acquire, load and setAsideBad refresh or clear it, and saveOverKnownFile updates it
// by reference after a write. Where folders may be missing, makeFolder has to come before acquire,
// because the lock file lies beside the state file.
bool KeptStateFile::makeFolder(std::string& error) const {
  // Each folder above the file, outermost first; one already there is fine.
  for (std::string::size_type slash = path_.find('/', 1); slash != std::string::npos;
       slash = path_.find('/', slash + 1)) {
    // For /a/b/state this gives /a, then /a/b; the search starts at 1 to pass over the root slash.
    const std::string folder = path_.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      error = fillArgs(uiText("KeptStateFile", "its folder %1 cannot be created (%2)"),
                       {folder, std::strerror(errno)});
      return false;
    }
  }
  return true;
}

bool KeptStateFile::acquire(std::chrono::milliseconds timeout) {
  if (!lock_.tryAcquire(path_, timeout)) return false;
  // Looked up only once the lock is held, so what an earlier holder wrote before letting go counts
  // as known.
  known_ = identifyFile(path_);
  return true;
}

LoadResult KeptStateFile::load(Calculator& calc) { return loadStateFile(path_, calc, &known_); }

std::string KeptStateFile::setAsideBad() {
  std::string aside = setAsideBadFile(path_);
  if (!aside.empty()) known_ = {};
  return aside;
}

SaveOutcome KeptStateFile::save(const std::string& text) {
  if (!lock_.held()) {
    SaveOutcome refused;
    refused.error = fillArgs(uiText("KeptStateFile", "Zelk does not hold its lock file %1"),
                             {StateLock::lockPathFor(path_)});
    return refused;
  }
  return saveOverKnownFile(path_, text, known_);
}

}  // namespace zelk
