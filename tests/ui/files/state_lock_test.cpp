// SPDX-License-Identifier: MIT
// The state's lock: one holder at a time, in this process or another,
// waiting for a holder that lets go, and never held by a dead program.
#include "ui/files/state_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "support/temp_folder.h"

namespace zelk::test {
namespace {

using std::chrono::milliseconds;

// Long enough for a loaded machine; the tests never wait it out when right.
constexpr milliseconds kPatience{30000};

class StateLockTest : public ::testing::Test {
 protected:
  TempFolder folder{"lock-test"};

  // A child process that takes the lock, says so, and waits for one byte
  // (or to be killed) before it exits and so lets go.
  pid_t holdInChild(int& toChild) {
    int up[2], down[2];
    EXPECT_EQ(pipe(up), 0);
    EXPECT_EQ(pipe(down), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      StateLock lock;
      const char held = lock.tryAcquire(path, milliseconds(0)) ? 'y' : 'n';
      if (write(up[1], &held, 1) != 1) _exit(1);
      char go;
      if (read(down[0], &go, 1) == 1) usleep(100 * 1000);  // the parent is waiting by now
      _exit(0);
    }
    close(up[1]);
    close(down[0]);
    char held = 0;
    EXPECT_EQ(read(up[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    close(up[0]);
    toChild = down[1];
    return pid;
  }

  std::string dir = folder.dir;
  std::string path = dir + "/state.json";
};

TEST_F(StateLockTest, OneHolderAtATimeEvenInOneProcess) {
  StateLock first;
  ASSERT_TRUE(first.tryAcquire(path, milliseconds(0))) << first.error();
  struct stat st;
  ASSERT_EQ(stat(StateLock::lockPathFor(path).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  StateLock second;
  EXPECT_FALSE(second.tryAcquire(path, milliseconds(50)));
  EXPECT_EQ(second.failure(), LockFailure::Busy);
  EXPECT_NE(second.error().find(path + ".lock"), std::string::npos) << second.error();

  // Moving the lock keeps it held; releasing the new owner lets go.
  StateLock moved = std::move(first);
  EXPECT_FALSE(first.held());
  EXPECT_FALSE(second.tryAcquire(path, milliseconds(0)));
  moved.release();
  EXPECT_TRUE(second.tryAcquire(path, milliseconds(0))) << second.error();
  EXPECT_EQ(second.failure(), LockFailure::None);
  second.release();
  // The lock file stays for the next program.
  EXPECT_EQ(stat(StateLock::lockPathFor(path).c_str(), &st), 0);
}

TEST_F(StateLockTest, WaitsForAnotherProgramThatLetsGo) {
  int toChild = -1;
  const pid_t child = holdInChild(toChild);
  StateLock lock;
  EXPECT_FALSE(lock.tryAcquire(path, milliseconds(0)));
  EXPECT_EQ(lock.failure(), LockFailure::Busy);
  ASSERT_EQ(write(toChild, "g", 1), 1);
  EXPECT_TRUE(lock.tryAcquire(path, kPatience)) << lock.error();
  close(toChild);
  waitpid(child, nullptr, 0);
}

TEST_F(StateLockTest, AKilledHolderLetsGo) {
  int toChild = -1;
  const pid_t child = holdInChild(toChild);
  StateLock lock;
  EXPECT_FALSE(lock.tryAcquire(path, milliseconds(0)));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(lock.tryAcquire(path, milliseconds(0))) << lock.error();
  close(toChild);
}

TEST_F(StateLockTest, LockFileInAMissingFolder) {
  StateLock lock;
  EXPECT_FALSE(lock.tryAcquire(dir + "/none/state.json", milliseconds(0)));
  EXPECT_EQ(lock.failure(), LockFailure::CannotCreate);
  EXPECT_NE(lock.error().find(dir + "/none/state.json.lock"), std::string::npos) << lock.error();
  EXPECT_FALSE(lock.held());
}

TEST_F(StateLockTest, ALockFileDeletedWhileWaitingIsNotTheOneHeld) {
  StateLock first;
  ASSERT_TRUE(first.tryAcquire(path, milliseconds(0)));
  StateLock waiter;
  bool got = false;
  std::thread wait([&] { got = waiter.tryAcquire(path, kPatience); });
  // The waiter has most likely opened the old lock file by now; if not,
  // it simply finds the new one.
  usleep(200 * 1000);
  ASSERT_EQ(unlink(StateLock::lockPathFor(path).c_str()), 0);
  first.release();
  wait.join();
  ASSERT_TRUE(got) << waiter.error();
  // Whoever comes next opens the lock file there now, and must find it held.
  StateLock next;
  EXPECT_FALSE(next.tryAcquire(path, milliseconds(0)));
  EXPECT_EQ(next.failure(), LockFailure::Busy);
}

}  // namespace
}  // namespace zelk::test
