// SPDX-License-Identifier: MIT
// One writer at a time for a kept state: an advisory lock on a file beside
// it (state.json.lock), held for as long as a program keeps the state.
#pragma once

#include <chrono>
#include <string>

namespace zelk {

enum class LockFailure {
  None,
  Busy,          // another program holds the lock
  CannotCreate,  // the lock file cannot be created or opened
  CannotLock,    // the file system refuses the lock itself
};

// The lock is flock's: it belongs to the open lock file, so a second
// StateLock on the same state conflicts even in the same process, and the
// system lets go of it when the holder dies. The lock file stays in place.
class StateLock {
 public:
  StateLock() = default;
  ~StateLock();
  StateLock(const StateLock&) = delete;
  StateLock& operator=(const StateLock&) = delete;
  StateLock(StateLock&& other) noexcept;
  StateLock& operator=(StateLock&& other) noexcept;

  // `statePath` + ".lock".
  static std::string lockPathFor(const std::string& statePath);

  // Takes the lock of the state at `statePath` (a lock held before is let
  // go first), trying again every few milliseconds while another holds it,
  // until `timeout` has passed. A missing lock file is created, mode 0600.
  bool tryAcquire(const std::string& statePath, std::chrono::milliseconds timeout);

  void release();
  bool held() const { return fd_ >= 0; }

  // Why the last tryAcquire failed: a kind, and a phrase naming the lock
  // file ("another program holds ...", "cannot create ... (reason)").
  LockFailure failure() const { return failure_; }
  const std::string& error() const { return error_; }

 private:
  bool fail(LockFailure kind, std::string why);

  int fd_ = -1;
  LockFailure failure_ = LockFailure::None;
  std::string error_;
};

}  // namespace zelk
