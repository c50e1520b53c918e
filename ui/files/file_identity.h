// SPDX-License-Identifier: MIT
// Which file a path names and what state it is in, as stat reports it: a
// file replaced or changed behind our back no longer matches.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>

namespace zelk {

struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};  // to the nanosecond where the file system keeps it
};

bool operator==(const FileIdentity& a, const FileIdentity& b);
inline bool operator!=(const FileIdentity& a, const FileIdentity& b) { return !(a == b); }

// The file at `path` now; `exists` is false when there is none (or it
// cannot be looked at).
FileIdentity identifyFile(const std::string& path);

// The file open as `fd`.
FileIdentity identifyOpenFile(int fd);

}  // namespace zelk
