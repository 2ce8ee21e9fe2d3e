/*
 * Exercises the key-value store on real folders: the tests reopen, damage, lock and remove its
 * files, then check what a later store reads and what the log says. Opening a store binds it to a
 * folder, where it takes the lock and reads store.txt; a store that cannot own the folder goes on
 * in memory. Opening it again with an empty path frees the folder. The log is shared by the
 * process, so tests that count its lines clear it first.
 */
#include "platform/services/store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/core/log.hpp"

namespace fb {
namespace {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test programs running at the same time, and the
    // tests within one, out of each other's folders.
    dir = fs::temp_directory_path() / ("fb_store_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left a folder under the same process id.
    fs::remove_all(dir);
    Log::clear();
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(StoreTest, ValuesSurviveARestartAndAbsentKeysReadZero) {
  Store a;
  a.open(dir);
  EXPECT_EQ(a.getInt("ads"), 0);
  ASSERT_TRUE(a.setInt("ads", 3));
  ASSERT_TRUE(a.setInt("ratecount", -2));
  // The first store is still open and holds the folder, so this one works on a copy; that is
  // enough to show the values had reached the file.
  Store b;
  b.open(dir);
  EXPECT_EQ(b.getInt("ads"), 3);
  EXPECT_EQ(b.getInt("ratecount"), -2);
  EXPECT_FALSE(b.has("coin"));
}

TEST_F(StoreTest, CountersSaturateAtTheLargestIntAndStayDurable) {
  Store a;
  a.open(dir);
  EXPECT_EQ(a.increment("ads"), 1);
  // One below the limit: the next increment reaches INT32_MAX, and the one after must stay there
  // instead of overflowing.
  ASSERT_TRUE(a.setInt("ads", INT32_MAX - 1));
  EXPECT_EQ(a.increment("ads"), INT32_MAX);
  EXPECT_EQ(a.increment("ads"), INT32_MAX);
  Store b;
  b.open(dir);
  EXPECT_EQ(b.getInt("ads"), INT32_MAX);
}

TEST_F(StoreTest, RaiseKeepsTheLargerValueAndWritesOnlyWhenItRises) {
  Store a;
  a.open(dir);
  int writes = 0;
  // The hook runs after a write that reached the file, so counting its calls counts the writes.
  a.setAfterWrite([&] { ++writes; });
  struct Case {
    int32_t offered;
    bool rises;
    int32_t kept;
  };
  // An absent key reads as 0, so offering 0 or -3 first is no rise. After 7 is stored, 5 and an
  // equal 7 leave it alone, and 8 replaces it.
  const Case cases[] = {{0, false, 0}, {-3, false, 0}, {7, true, 7}, {5, false, 7}, {7, false, 7}, {8, true, 8}};
  int expectedWrites = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(a.raise("best", c.offered), c.rises) << c.offered;
    EXPECT_EQ(a.getInt("best"), c.kept) << c.offered;
    expectedWrites += c.rises ? 1 : 0;
    EXPECT_EQ(writes, expectedWrites) << c.offered;
  }
  Store b;
  b.open(dir);
  EXPECT_EQ(b.getInt("best"), 8);
}

TEST_F(StoreTest, CorruptFileIsKeptAsideReportedAndTheStoreStartsEmpty) {
  // In turn: no header, no end line, a value that is no number, an end count of 2 for one entry, a
  // key given twice although the count fits, text after the end line, a second end line, and an
  // entry after the end line.
  const char* broken[] = {"garbage",
                          "fruitblend store 1\nads 3\n",
                          "fruitblend store 1\nads x\nend 1\n",
                          "fruitblend store 1\nads 3\nend 2\n",
                          "fruitblend store 1\nads 1\nads 5\nend 2\n",
                          "fruitblend store 1\nads 3\nend 1\nx\n",
                          "fruitblend store 1\nads 3\nend 1\n\nend 1\n",
                          "fruitblend store 1\nend 0\nads 3\nend 1\n"};
  for (const char* text : broken) {
    fs::create_directories(dir);
    std::ofstream(dir / "store.txt") << text;
    Log::clear();
    Store s;
    s.open(dir);
    EXPECT_EQ(s.getInt("ads"), 0) << text;
    EXPECT_TRUE(fs::exists(dir / "store.txt.corrupt")) << text;
    std::ifstream aside(dir / "store.txt.corrupt");
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, text) << "the corrupt file is kept as it was";
    EXPECT_TRUE(Log::contains("is corrupt; kept as")) << text;
    // With the corrupt file moved aside, the name store.txt is free and the store can save again.
    ASSERT_TRUE(s.setInt("ads", 1));
    fs::remove_all(dir);
  }
}

TEST_F(StoreTest, TheReportSaysWhyAFileIsCorrupt) {
  fs::create_directories(dir);
  std::ofstream(dir / "store.txt") << "fruitblend store 1\nads 1\nads 5\nend 2\n";
  Store s;
  s.open(dir);
  EXPECT_TRUE(Log::contains("starting empty (key \"ads\" appears twice on line 3)"));
}

TEST_F(StoreTest, AnOversizedFileIsKeptAsideWithoutBeingRead) {
  fs::create_directories(dir);
  std::ofstream(dir / "store.txt") << "fruitblend store 1\n";
  fs::resize_file(dir / "store.txt", 3ull << 30);  // sparse: reading it whole would take gigabytes
  Store s;
  s.open(dir);
  EXPECT_TRUE(Log::contains("starting empty (larger than 1 MiB)"));
  // The full 3 GiB size shows that the file was moved as it was, neither cut nor replaced.
  EXPECT_EQ(fs::file_size(dir / "store.txt.corrupt"), 3ull << 30);
  EXPECT_TRUE(s.setInt("ads", 2));
}

// A folder path so long that the store file and its lock fit under PATH_MAX but its
// ".corrupt" name does not: the rename fails the way it would in a read-only folder, even
// for root.
TEST_F(StoreTest, ACorruptFileThatCannotBeMovedIsReportedTruthfullyAndNotOverwritten) {
  fs::path deep = dir;
  // PATH_MAX is 4096 with the terminating null, so a path has at most 4095 characters. Less the 11
  // of "/store.lock", the folder gets 4084. Adding the 18 of "/store.txt.corrupt" makes 4102,
  // which is too long.
  const size_t target = 4095 - std::string("/store.lock").size();
  while (deep.string().size() + 200 < target) deep /= std::string(199, 'd');
  // The last name fills what is left, less one for its slash. No name is longer than 199
  // characters, because a single name has a limit of its own, 255 on common Linux file systems.
  deep /= std::string(target - deep.string().size() - 1, 'e');
  ASSERT_EQ((deep / "store.lock").string().size(), 4095u);
  fs::create_directories(deep);
  std::ofstream(deep / "store.txt") << "broken";
  Store s;
  s.open(deep);
  EXPECT_TRUE(Log::contains("could not be kept aside")) << Log::lines().back();
  // The log must not claim a copy that does not exist.
  EXPECT_FALSE(Log::contains("; kept as "));
  EXPECT_TRUE(s.memoryOnly());
  // In memory-only mode a change counts as a success although no file is written.
  EXPECT_TRUE(s.setInt("ads", 4));
  EXPECT_EQ(s.getInt("ads"), 4);
  // The broken file is the user's only copy, so it must still be there unchanged.
  std::ifstream still(deep / "store.txt");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(still)), {}), "broken");
}

TEST_F(StoreTest, ASecondGameOnTheSameFolderRunsOnAnInMemoryCopy) {
  Store first;
  first.open(dir);
  ASSERT_TRUE(first.setInt("ads", 3));
  Log::clear();
  {
    Store second;
    second.open(dir);
    EXPECT_TRUE(second.memoryOnly());
    EXPECT_EQ(second.getInt("ads"), 3);
    EXPECT_TRUE(second.setInt("ads", 9));
    EXPECT_TRUE(second.setInt("ratecount", 1));
    // One line covers the opening and both changes.
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_TRUE(Log::contains("is in use by another running game; this one keeps its changes in memory only"));
  }
  // This write saves the first store's own values: ads stays 3, not the 9 the second one held in
  // memory.
  ASSERT_TRUE(first.setInt("coin", 1));
  EXPECT_EQ(first.getInt("ads"), 3);
  first.open({});  // the first game ends: the folder is free again
  Store third;
  third.open(dir);
  EXPECT_FALSE(third.memoryOnly());
  EXPECT_EQ(third.getInt("ads"), 3);
  EXPECT_EQ(third.getInt("coin"), 1);
  // This key was set in the second store alone, so it ended with that store.
  EXPECT_FALSE(third.has("ratecount"));
}

TEST_F(StoreTest, RefusesKeysThatWouldBreakTheFileAndStaysReadable) {
  struct Case {
    std::string key;
    std::string reason;
  };
  // A space or line break in a key would change how its line is read back, and "end" would pass
  // for the closing line. The length limit is tested from both sides: 65 bytes are refused here,
  // 64 are accepted below.
  const std::vector<Case> refused = {
      {"two words", "letters, digits and _ only"},
      {"", "empty"},
      {"a\nend 0", "letters, digits and _ only"},
      {"end", "\"end\" marks the file's last line"},
      {"tab\t", "letters, digits and _ only"},
      {"cr\r", "letters, digits and _ only"},
      {"caf\xC3\xA9", "letters, digits and _ only"},
      {std::string(65, 'k'), "longer than 64 bytes"},
      {std::string(100000, 'k'), "longer than 64 bytes"},
  };
  Store s;
  s.open(dir);
  ASSERT_TRUE(s.setInt("coin", 2));
  for (const auto& c : refused) {
    Log::clear();
    EXPECT_FALSE(s.setInt(c.key, 1)) << c.key;
    EXPECT_FALSE(s.has(c.key)) << c.key;
    ASSERT_EQ(Log::lines().size(), 1u) << c.key;
    EXPECT_NE(Log::lines()[0].find("refused key"), std::string::npos);
    EXPECT_NE(Log::lines()[0].find("(" + c.reason + ")"), std::string::npos) << Log::lines()[0];
    EXPECT_LT(Log::lines()[0].size(), 200u) << "a long key is echoed cut";
  }
  // The reserved word is matched by case, so "END" is an ordinary key.
  for (const std::string& key : std::vector<std::string>{"END", "_", "a1", std::string(64, 'k')})
    EXPECT_TRUE(s.setInt(key, 3)) << key;
  // This frees the lock. Otherwise the next store would log that the folder is in use, and the
  // check for an empty log would fail.
  s.open({});  // the game ends
  Log::clear();
  Store again;
  again.open(dir);
  EXPECT_TRUE(Log::lines().empty()) << Log::lines().front();
  EXPECT_FALSE(fs::exists(dir / "store.txt.corrupt"));
  EXPECT_EQ(again.getInt("coin"), 2);
  EXPECT_EQ(again.getInt("END"), 3);
  EXPECT_EQ(again.getInt(std::string(64, 'k')), 3);
  EXPECT_FALSE(again.has("end"));
}

// Line ends an editor may leave are not damage: the file reads as the same store.
TEST_F(StoreTest, CrlfLineEndsAndTrailingBlankLinesReadAsTheSameStore) {
  // The last text has no line break after its end line, which is accepted as well.
  const char* texts[] = {
      "fruitblend store 1\r\ncoin 5\r\nratecount 2\r\nend 2\r\n",
      "fruitblend store 1\ncoin 5\nratecount 2\nend 2\n\n",
      "fruitblend store 1\ncoin 5\nratecount 2\nend 2\r\n\r\n  \n",
      "fruitblend store 1\ncoin 5\nratecount 2\nend 2",
  };
  for (const char* text : texts) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Binary mode writes the \r\n pairs exactly as given.
    std::ofstream(dir / "store.txt", std::ios::binary) << text;
    Log::clear();
    Store s;
    s.open(dir);
    EXPECT_EQ(s.getInt("coin"), 5) << text;
    EXPECT_EQ(s.getInt("ratecount"), 2) << text;
    EXPECT_FALSE(fs::exists(dir / "store.txt.corrupt")) << text;
    EXPECT_TRUE(Log::lines().empty()) << text;
  }
}

// A link planted under the temporary file's old fixed name (or any name) is never written
// through: the file it points to stays as it was, and the store is still saved.
TEST_F(StoreTest, PlantedLinksInTheFolderAreNeverFollowed) {
  // The target lies beside the test folder, not in it, so clearing the folder for a round cannot
  // remove it.
  const fs::path outside = dir.string() + "_outside";
  for (const char* planted : {"store.txt.tmp", "store.txt.1.tmp"}) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(outside) << "precious";
    fs::create_symlink(outside, dir / planted);
    {
      Store s;
      s.open(dir);
      // Several writes, so that a temporary name with a counter in it would have a chance to meet
      // the planted one.
      for (int32_t i = 1; i <= 3; ++i) ASSERT_TRUE(s.setInt("coin", i));
    }
    std::ifstream kept(outside);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "precious") << planted;
    // Renaming the planted link into place would have left store.txt as a link.
    EXPECT_FALSE(fs::is_symlink(dir / "store.txt"));
    Store after;
    after.open(dir);
    EXPECT_EQ(after.getInt("coin"), 3) << planted;
  }
  fs::remove(outside);
}

// Without the lock nothing is written (two games would race on one file); the values stay
// readable in memory. These lock files cannot be opened, even by root.
TEST_F(StoreTest, ALockFileThatCannotBeOpenedKeepsChangesInMemoryOnly) {
  const fs::path outside = dir.string() + "_outside";
  struct Case {
    const char* name;
    std::function<void()> plant;
  };
  // The functions run later, inside the loop, because the folder they plant into is emptied and
  // made again for each case.
  const std::vector<Case> cases = {
      {"a folder", [&] { fs::create_directory(dir / "store.lock"); }},
      {"a dangling link", [&] { fs::create_symlink(dir / "nowhere", dir / "store.lock"); }},
      {"a link to a file", [&] { fs::create_symlink(outside, dir / "store.lock"); }},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(outside) << "precious";
    std::ofstream(dir / "store.txt") << "fruitblend store 1\ncoin 2\nend 1\n";
    c.plant();
    Log::clear();
    Store s;
    s.open(dir);
    EXPECT_TRUE(s.memoryOnly()) << c.name;
    EXPECT_EQ(s.getInt("coin"), 2) << c.name;
    for (int32_t i = 3; i < 10; ++i) EXPECT_TRUE(s.setInt("coin", i));
    EXPECT_EQ(s.getInt("coin"), 9);
    // Seven changes follow the failed lock, and still there is a single line.
    ASSERT_EQ(Log::lines().size(), 1u) << c.name;
    EXPECT_NE(Log::lines()[0].find("cannot lock"), std::string::npos) << Log::lines()[0];
    EXPECT_NE(Log::lines()[0].find("keeps its changes in memory only"), std::string::npos);
    std::ifstream file(dir / "store.txt");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), {}), "fruitblend store 1\ncoin 2\nend 1\n") << c.name;
    // The two entries are store.txt and the planted store.lock; a third would be a leftover
    // temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "nothing written beside";
    std::ifstream kept(outside);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "precious") << c.name;
  }
  fs::remove(outside);
}

// A folder that vanishes, or whose place a file takes, fails every write: each cause is
// logged once with the error the system gave, not once per write.
TEST_F(StoreTest, WriteFailuresAreLoggedOncePerCause) {
  Store s;
  s.open(dir);
  ASSERT_TRUE(s.setInt("coin", 1));
  // The store had opened normally, so it is not in memory-only mode: it keeps trying to write, and
  // setInt returns false.
  fs::remove_all(dir);
  Log::clear();
  for (int32_t i = 2; i < 50; ++i) EXPECT_FALSE(s.setInt("coin", i));
  ASSERT_EQ(Log::lines().size(), 1u);
  EXPECT_NE(Log::lines()[0].find("cannot create a temporary file (No such file or directory)"), std::string::npos)
      << Log::lines()[0];
  // A file at the folder's path changes the system's error from "No such file or directory" to
  // "Not a directory". That is a new cause, so it gets a second line.
  std::ofstream(dir) << "a file where the folder was";
  for (int32_t i = 50; i < 100; ++i) EXPECT_FALSE(s.setInt("coin", i));
  ASSERT_EQ(Log::lines().size(), 2u);
  EXPECT_NE(Log::lines()[1].find("(Not a directory)"), std::string::npos) << Log::lines()[1];
  // A false result means not saved, not refused: the last value offered, 99, is still the one read
  // back.
  EXPECT_EQ(s.getInt("coin"), 99) << "values stay in memory";
  fs::remove(dir);
}

// A folder that cannot be used is named with the system's reason, once; the game runs on
// from memory. (Root writes through permission bits, so the read-only case needs a user.)
TEST_F(StoreTest, AnUnusableFolderIsReportedOnceWithItsRealCause) {
  fs::create_directories(dir);
  std::ofstream(dir / "a_file") << "x";
  fs::create_directories(dir / "read_only");
  // Read and search without write: the folder can be entered, but nothing can be created in it.
  fs::permissions(dir / "read_only", fs::perms::owner_read | fs::perms::owner_exec);
  struct Case {
    fs::path folder;
    std::string cause;
    bool rootToo;
  };
  const std::vector<Case> cases = {
      {dir / "a_file" / "prefs", "cannot create the folder (Not a directory)", true},
      {dir / "a_file", "not a folder", true},
      {dir / "read_only" / "prefs", "cannot create the folder (Permission denied)", false},
  };
  for (const auto& c : cases) {
    if (!c.rootToo && ::geteuid() == 0) continue;
    std::string why;
    EXPECT_FALSE(Store::prepareFolder(c.folder, why)) << c.folder;
    EXPECT_EQ(why, c.cause);
    Log::clear();
    Store s;
    s.open(c.folder);
    EXPECT_TRUE(s.memoryOnly());
    // These changes succeed, unlike those of a store whose folder vanished after opening: here the
    // store knew from the start that it would not write.
    for (int32_t i = 0; i < 20; ++i) EXPECT_TRUE(s.setInt("coin", i));
    EXPECT_EQ(s.getInt("coin"), 19);
    ASSERT_EQ(Log::lines().size(), 1u) << c.folder;
    EXPECT_NE(Log::lines()[0].find(c.folder.string() + ": " + c.cause), std::string::npos) << Log::lines()[0];
  }
  std::string why;
  // An empty path is refused, while missing parent folders are created along with the last one.
  EXPECT_FALSE(Store::prepareFolder("", why));
  EXPECT_TRUE(Store::prepareFolder(dir / "new" / "prefs", why)) << why;
  fs::permissions(dir / "read_only", fs::perms::owner_all);
}

// The hook copies the folder on (the browser's storage): it must run once per write, only
// when the file already holds the new value, and never for refused or failed writes.
TEST_F(StoreTest, AfterWriteRunsOncePerWriteThatReachedTheFile) {
  Store s;
  s.open(dir);
  std::vector<std::string> seen;
  // Reading the file inside the hook records what was on disk at that moment; a hook called before
  // the write would have seen the old value.
  s.setAfterWrite([&] {
    std::ifstream in(dir / "store.txt");
    std::stringstream text;
    text << in.rdbuf();
    seen.push_back(text.str());
  });
  ASSERT_TRUE(s.setInt("ads", 4));
  ASSERT_TRUE(s.setInt("ads", 5));
  EXPECT_FALSE(s.setInt("two words", 1));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].find("ads 4\n"), std::string::npos);
  EXPECT_NE(seen[1].find("ads 5\n"), std::string::npos);

  fs::remove_all(dir);  // the disk refuses the next write
  EXPECT_FALSE(s.setInt("ads", 6));
  EXPECT_EQ(seen.size(), 2u);

  // A store without a folder accepts the change but writes no file, so the hook has nothing to
  // copy and stays silent.
  Store memory;
  int calls = 0;
  memory.setAfterWrite([&] { ++calls; });
  memory.open({});
  EXPECT_TRUE(memory.setInt("ads", 1));
  EXPECT_EQ(calls, 0);
}

// A writer is killed with SIGKILL in the middle of a burst of writes; whatever the moment,
// the file holds at least the last value whose write had returned.
TEST_F(StoreTest, KillDuringWritesNeverLosesAnAcknowledgedValue) {
  for (int round = 0; round < 6; ++round) {
    fs::remove_all(dir);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      Store s;
      s.open(dir);
      // The loop has no end of its own: the child runs until it is killed or the pipe fails.
      for (int32_t i = 1;; ++i) {
        s.setInt("coin", i);
        // The number is sent after setInt has returned, so a value read from the pipe is one whose
        // write was over. _exit ends the child without running the test program's exit handlers a
        // second time.
        if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(1);
      }
    }
    ::close(pipeFds[1]);
    // The parent has closed its writing end, so once the child is dead its reads run out instead
    // of waiting forever.
    int32_t acknowledged = 0, v = 0;
    // From 20 acknowledgements in the first round to 95 in the sixth, so the kill comes after a
    // different number of writes.
    const int wanted = 20 + round * 15;
    while (acknowledged < wanted && ::read(pipeFds[0], &v, sizeof v) == sizeof v) acknowledged = v;
    ::kill(child, SIGKILL);
    while (::read(pipeFds[0], &v, sizeof v) == sizeof v) acknowledged = v;  // acks sent before the kill
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);
    // The child's lock ended with its process, so this store owns the folder and can tidy it.
    Store after;
    after.open(dir);
    // The file may be ahead: a write can finish just before the kill, with its number not yet
    // sent.
    EXPECT_GE(after.getInt("coin"), acknowledged);
    EXPECT_FALSE(fs::exists(dir / "store.txt.corrupt"));
    for (const auto& entry : fs::directory_iterator(dir)) {
      EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << "the next owner removes a killed write's temporary file";
    }
  }
}

}  // namespace
}  // namespace fb
