// SPDX-License-Identifier: MIT
// Writing a file atomically: the new content replaces the old, nothing is
// left beside it, and a failed write keeps the old file and says why.
#include "ui/files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace zelk::test {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class AtomicFileTest : public ::testing::Test {
 protected:
  TempFolder folder{"atomic-test"};
  std::string dir = folder.dir;
  std::string path = dir + "/file.txt";
};

TEST_F(AtomicFileTest, ReplacesAndLeavesNoTemporaryFile) {
  std::string error;
  ASSERT_TRUE(writeFileAtomically(path, "one", error)) << error;
  ASSERT_TRUE(writeFileAtomically(path, "two", error)) << error;
  EXPECT_EQ(readFile(path), "two");
  EXPECT_EQ(std::system(("test $(ls -A '" + dir + "' | wc -l) -eq 1").c_str()), 0);
}

TEST_F(AtomicFileTest, FailedRenameKeepsTheOldFile) {
  // A folder stands where the file should go: the rename fails.
  const std::string blocked = dir + "/blocked";
  ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
  ASSERT_EQ(std::system(("echo keep > '" + blocked + "/inside'").c_str()), 0);
  std::string error;
  EXPECT_FALSE(writeFileAtomically(blocked, "new", error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(readFile(blocked + "/inside"), "keep\n");
  EXPECT_EQ(std::system(("test $(ls -A '" + dir + "' | wc -l) -eq 1").c_str()), 0);
}

TEST_F(AtomicFileTest, FailedCreateReportsWhy) {
  std::string error;
  EXPECT_FALSE(writeFileAtomically(dir + "/no/such/folder/state.json", "x", error));
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

}  // namespace
}  // namespace zelk::test
