// SPDX-License-Identifier: MIT
// A free name beside a file, taken by a rename that never replaces.
#include "ui/files/side_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace zelk {

namespace {

// Enough for years of set-aside files; past it the user is better told.
constexpr int kMaxSideNames = 1000;

// Fails with EEXIST when `to` is taken.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot refuse by itself: look first. Zelk sets files
  // aside only while it holds the state's lock, so no other Zelk races this.
  struct stat st;
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::string setAsideFile(const std::string& path, const std::string& suffix) {
  const std::string first = path + suffix;
  for (int k = 0; k < kMaxSideNames; ++k) {
    std::string target = k == 0 ? first : first + "." + std::to_string(k);
    if (renameWithoutReplacing(path, target)) return target;
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace zelk
