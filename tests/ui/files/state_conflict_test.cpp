// SPDX-License-Identifier: MIT
// Keeping the state beside other programs: a file replaced or changed
// behind us is set aside whole before we write, under a name never used
// before; our own writes and a deleted file are no conflict.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/calc_fixture.h"
#include "support/temp_folder.h"
#include "ui/files/atomic_file.h"
#include "ui/files/kept_state_file.h"

namespace zelk::test {
namespace {

using std::chrono::milliseconds;

// Plays another program's edits on the state file while a keeper holds its lock. In the main test
// a file is loaded, changed behind the keeper and then saved over: the save must notice that the
// file is not the one it remembers, set it aside under a .conflict name and then write. The other
// tests cover the numbering of those names, the keeper's memory of its own writes, bad files,
// refused saves and folder creation. Files are read back whole, and a missing one reads as empty.
std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

class StateConflictTest : public CalcTest {
 protected:
  TempFolder folder{"conflict-test"};

  // What another program (an editor, a copy from a backup) puts there.
  void writeBehind(const std::string& text) {
    // An ASSERT in a helper leaves only the helper, so a failed write is reported here but the
    // calling test runs on.
    std::string error;
    ASSERT_TRUE(writeFileAtomically(path, text, error)) << error;
  }

  // Members are initialised in the order they are declared: folder, then dir, then path. Each
  // takes its value from the one before, so this order must stay.
  std::string dir = folder.dir;
  std::string path = dir + "/state.json";
};

struct BehindCase {
  const char* name;
  // Decides both whether the start text is written first and whether the load must report Loaded
  // or Missing.
  bool fileAtStart;
  // Changes the file behind the keeper; returns what it left there.
  std::function<std::string(const std::string& path, const std::string& start)> change;
  bool conflict;
};

TEST_F(StateConflictTest, FilesChangedBehindUsAreSetAside) {
  const BehindCase cases[] = {
      {"untouched", true, [](const std::string&, const std::string&) { return ""; }, false},
      {"deleted", true,
       [](const std::string& p, const std::string&) {
         unlink(p.c_str());
         return "";
       },
       false},
      {"replaced by the same bytes", true,
       [](const std::string& p, const std::string& start) {
         std::string e;
         // The content stays equal but the rename brings a new inode, so a check by content alone
         // would miss this case.
         writeFileAtomically(p, start, e);
         return start;
       },
       true},
      {"grown in place", true,
       [](const std::string& p, const std::string& start) {
         std::ofstream(p, std::ios::app) << "\n";
         return start + "\n";
       },
       true},
      {"rewritten in place, same size, later", true,
       [](const std::string& p, const std::string& start) {
         // Same inode, same size: only the modification time tells.
         std::string other = start;
         other[other.size() - 2] = ' ';
         const int fd = open(p.c_str(), O_WRONLY);
         struct stat st;
         fstat(fd, &st);
         // After a short write the text is emptied, so the later comparison with the .conflict
         // file fails instead of resting on a change that did not happen.
         if (pwrite(fd, other.data(), other.size(), 0) != static_cast<ssize_t>(other.size())) {
           other.clear();
         }
         // st was read before the write, so this sets the old time plus one second. Without the
         // step a coarse file clock could leave both times equal.
         st.st_mtim.tv_sec += 1;
         const timespec times[2] = {st.st_atim, st.st_mtim};
         futimens(fd, times);
         close(fd);
         return other;
       },
       true},
      {"created where there was none", false,
       [](const std::string& p, const std::string&) {
         std::string e;
         writeFileAtomically(p, "someone else's\n", e);
         return "someone else's\n";
       },
       true},
  };
  press("12\n34");
  const std::string start = serializeState(calc, "");
  press("+");
  const std::string ours = serializeState(calc, "");
  for (const BehindCase& c : cases) {
    SCOPED_TRACE(c.name);
    // With the folder emptied, each conflict gets the plain .conflict name; a leftover from the
    // case before would push it to .conflict.1.
    std::system(("rm -f '" + dir + "'/*").c_str());
    if (c.fileAtStart) writeBehind(start);
    KeptStateFile kept(path);
    ASSERT_TRUE(kept.acquire(milliseconds(0))) << kept.lock().error();
    Calculator read;
    EXPECT_EQ(kept.load(read).status, c.fileAtStart ? LoadStatus::Loaded : LoadStatus::Missing);
    const std::string other = c.change(path, start);

    const SaveOutcome out = kept.save(ours);
    EXPECT_TRUE(out.written) << out.error;
    EXPECT_EQ(readFile(path), ours);
    if (c.conflict) {
      EXPECT_EQ(out.conflictPath, path + ".conflict");
      EXPECT_EQ(readFile(path + ".conflict"), other);
      const std::string told = describeConflict(path, out);
      EXPECT_NE(told.find(path + ".conflict"), std::string::npos) << told;
      EXPECT_NE(told.find(path + " was changed"), std::string::npos) << told;
    } else {
      EXPECT_EQ(out.conflictPath, "");
      EXPECT_FALSE(exists(path + ".conflict"));
      EXPECT_EQ(describeConflict(path, out), "");
    }
  }
}

TEST_F(StateConflictTest, ConflictsAreNumberedNeverOverwritten) {
  std::ofstream(path + ".conflict") << "from last week\n";
  KeptStateFile kept(path);
  ASSERT_TRUE(kept.acquire(milliseconds(0)));
  for (int k = 1; k <= 3; ++k) {
    // Replaces what the keeper last knew: no file in round 1, its own save of the round before in
    // rounds 2 and 3. The plain name is taken, so the copies go to .1, .2 and .3.
    writeBehind("other " + std::to_string(k) + "\n");
    const SaveOutcome out = kept.save("ours " + std::to_string(k) + "\n");
    EXPECT_TRUE(out.written) << out.error;
    EXPECT_EQ(out.conflictPath, path + ".conflict." + std::to_string(k));
  }
  EXPECT_EQ(readFile(path + ".conflict"), "from last week\n");
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(readFile(path + ".conflict." + std::to_string(k)),
              "other " + std::to_string(k) + "\n");
  }
  EXPECT_EQ(readFile(path), "ours 3\n");
}

TEST_F(StateConflictTest, OurOwnWritesAreRememberedAndNoConflict) {
  writeBehind("kept before this start\n");
  KeptStateFile kept(path);
  // A fresh start does not read the file: it is known from the lock on.
  ASSERT_TRUE(kept.acquire(milliseconds(0)));
  ino_t before = identifyFile(path).inode;
  for (int k = 0; k < 3; ++k) {
    const SaveOutcome out = kept.save(std::string(static_cast<size_t>(k) + 1, 'x'));
    EXPECT_TRUE(out.written) << out.error;
    EXPECT_EQ(out.conflictPath, "") << k;
    const FileIdentity now = identifyFile(path);
    // The keeper must remember the file it has just put there, or its next save would take that
    // file for a foreign one.
    EXPECT_TRUE(kept.known() == now);
    EXPECT_NE(now.inode, before);  // a new file each time, taken over by rename
    // The next round compares with the file it replaces, not with older ones: a freed inode number
    // may be used again.
    before = now.inode;
  }
  EXPECT_FALSE(exists(path + ".conflict"));
}

TEST_F(StateConflictTest, ABadFileSetAsideIsNoConflict) {
  writeBehind("not a state\n");
  KeptStateFile kept(path);
  ASSERT_TRUE(kept.acquire(milliseconds(0)));
  EXPECT_EQ(kept.load(calc).status, LoadStatus::Bad);
  EXPECT_EQ(kept.setAsideBad(), path + ".bad");
  const SaveOutcome out = kept.save("ours\n");
  EXPECT_TRUE(out.written) << out.error;
  EXPECT_EQ(out.conflictPath, "");
  EXPECT_EQ(readFile(path + ".bad"), "not a state\n");
}

TEST_F(StateConflictTest, NothingIsWrittenThatWouldLoseAFile) {
  KeptStateFile kept(path);
  // Without the lock another Zelk may be writing: refused.
  SaveOutcome out = kept.save("ours\n");
  EXPECT_FALSE(out.written);
  EXPECT_NE(out.error.find("lock"), std::string::npos) << out.error;
  EXPECT_FALSE(exists(path));

  // Another program's version that cannot be set aside (every name taken)
  // stays where it is.
  ASSERT_TRUE(kept.acquire(milliseconds(0)));
  std::ofstream(path + ".conflict") << "";
  // With the plain name this fills 1 + 999 = 1000 names, .conflict to .conflict.999, after which
  // the save gives up.
  for (int k = 1; k < 1000; ++k) std::ofstream(path + ".conflict." + std::to_string(k)) << "";
  writeBehind("theirs\n");
  out = kept.save("ours\n");
  EXPECT_FALSE(out.written);
  EXPECT_EQ(out.conflictPath, "");
  EXPECT_NE(out.error, "");
  EXPECT_EQ(readFile(path), "theirs\n");
}

TEST_F(StateConflictTest, MakeFolderCreatesPrivateFolders) {
  KeptStateFile kept(dir + "/state/zelk/state.json");
  std::string error;
  ASSERT_TRUE(kept.makeFolder(error)) << error;
  ASSERT_TRUE(kept.makeFolder(error)) << error;  // already there
  struct stat st;
  ASSERT_EQ(stat((dir + "/state/zelk").c_str(), &st), 0);
  // The mask drops the file type bits; 0700 leaves access to the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(kept.acquire(milliseconds(0))) << kept.lock().error();
}

}  // namespace
}  // namespace zelk::test
