// SPDX-License-Identifier: MIT
// The state's lock: flock on a lock file, taken without blocking and tried
// again until a deadline, so no caller ever waits without end.
#include "ui/files/state_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "ui/text/ui_text.h"

namespace zelk {

namespace {

// Between two tries: short against a holder about to finish, long enough
// not to spin.
constexpr std::chrono::milliseconds kRetryPause{20};

// True when `fd` is still the file named `path`: a lock file deleted or
// replaced while we waited locks nothing for the next program.
bool stillNamed(int fd, const std::string& path) {
  struct stat held, named;
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

StateLock::~StateLock() { release(); }

StateLock::StateLock(StateLock&& other) noexcept
    : fd_(other.fd_), failure_(other.failure_), error_(std::move(other.error_)) {
  other.fd_ = -1;
}

StateLock& StateLock::operator=(StateLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    failure_ = other.failure_;
    error_ = std::move(other.error_);
    other.fd_ = -1;
  }
  return *this;
}

std::string StateLock::lockPathFor(const std::string& statePath) { return statePath + ".lock"; }

bool StateLock::tryAcquire(const std::string& statePath, std::chrono::milliseconds timeout) {
  release();
  const std::string lockPath = lockPathFor(statePath);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int fd = -1;
  for (;;) {
    if (fd < 0) fd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
      return fail(LockFailure::CannotCreate,
                  fillArgs(uiText("StateLock", "cannot create its lock file %1 (%2)"),
                           {lockPath, std::strerror(errno)}));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (stillNamed(fd, lockPath)) {
        fd_ = fd;
        failure_ = LockFailure::None;
        error_.clear();
        return true;
      }
      // Deleted or replaced while we waited: the next program opens the
      // lock file there now, so that is the one to lock.
      ::close(fd);
      fd = -1;
    } else if (errno == EINTR) {
      continue;
    } else if (errno != EWOULDBLOCK) {
      const std::string why = std::strerror(errno);
      ::close(fd);
      return fail(LockFailure::CannotLock,
                  fillArgs(uiText("StateLock", "cannot lock %1 (%2)"), {lockPath, why}));
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      if (fd >= 0) ::close(fd);
      return fail(
          LockFailure::Busy,
          fillArgs(uiText("StateLock", "another program holds its lock file %1"), {lockPath}));
    }
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(kRetryPause, deadline - now));
  }
}

void StateLock::release() {
  // Closing the only descriptor of the open file lets go of its lock.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool StateLock::fail(LockFailure kind, std::string why) {
  failure_ = kind;
  error_ = std::move(why);
  return false;
}

}  // namespace zelk
