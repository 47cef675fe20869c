/*
 * Checks the saved-game store through real files: values are set, committed by Save, by a frame or
 * by closing, and then read back by a new Store on the same file. The first Store usually lives in
 * an inner block, because a file that is still open is refused to a second one. Error-level log
 * lines are collected, since several tests require exactly one message for a failure. The kill
 * test forks a child process and checks what its death leaves on disk.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/store/store.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// A fresh folder per test, and the log lines the store wrote while the test ran.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep parallel runs and neighbouring tests apart. The
    // folder is still emptied first, as ids are reused and a killed run leaves its files behind.
    dir_ = fs::temp_directory_path() / ("zelmorix_store_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "save.db";
    log::SetSink([this](log::Level level, std::string_view text) {
      if (level == log::Level::Error) errors_.emplace_back(text);
    });
  }
  void TearDown() override {
    log::SetSink(nullptr);
    fs::remove_all(dir_);
  }

  fs::path dir_, file_;
  std::vector<std::string> errors_;
};

TEST_F(StoreTest, EveryTypeSurvivesReopening) {
  // Keys are plain text to the store: spaces, slashes, dots and characters outside ASCII carry no
  // meaning.
  const std::string key = "学校石 with spaces/and.dots";
  {
    Store s(file_);
    EXPECT_EQ(s.open_result(), Store::OpenResult::Created);
    s.SetInt("coin", -50);
    s.SetLong("lastLogoutSec", 1700000000123);
    s.SetFloat("VolumeBGM", 0.65f);
    s.SetString(key, "さくら");
    s.SetString("empty", "");
    s.SetBool("isSetATM", true);
    s.SetVector("savePos", Vec3(1.5f, -2, 3.25f));
    s.SetInt("gone", 1);
    s.Delete("gone");
    EXPECT_TRUE(s.Save());
  }
  Store s(file_);
  EXPECT_EQ(s.open_result(), Store::OpenResult::Opened);
  EXPECT_EQ(s.GetInt("coin"), -50);
  EXPECT_EQ(s.GetLong("lastLogoutSec"), 1700000000123);
  EXPECT_EQ(s.GetFloat("VolumeBGM"), 0.65f);
  EXPECT_EQ(s.GetString(key), "さくら");
  // An empty string is a stored value, and Has is what tells it from an absent key.
  EXPECT_TRUE(s.Has("empty"));
  EXPECT_EQ(s.TypeOf("empty"), StoreType::String);
  EXPECT_TRUE(s.GetBool("isSetATM"));
  EXPECT_EQ(s.GetVector("savePos"), Vec3(1.5f, -2, 3.25f));
  EXPECT_FALSE(s.Has("gone"));
  // Seven of the eight keys set are left, as "gone" was deleted before the save.
  EXPECT_EQ(s.size(), 7u);
}

TEST_F(StoreTest, DeleteAllThenWriteInOneCommit) {
  {
    Store s(file_);
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.Save();
    // The wipe and the write after it are pending together. Their order must hold in the commit: a
    // and b, already on disk, go, and c stays.
    s.DeleteAll();
    s.SetInt("c", 3);
  }  // closing commits
  Store s(file_);
  EXPECT_FALSE(s.Has("a"));
  EXPECT_FALSE(s.Has("b"));
  EXPECT_EQ(s.GetInt("c"), 3);
}

TEST_F(StoreTest, ReadsOfAnotherTypeConvertNumbersOnly) {
  Store s(file_);
  s.SetInt("int1", 1);
  s.SetFloat("f2_5", 2.5f);
  s.SetFloat("f3_5", 3.5f);
  s.SetFloat("fneg2_5", -2.5f);
  // Too large for either integer type, so integer reads give the type's maximum. The long
  // 5000000000 is likewise cut to INT32_MAX when read as an int.
  s.SetFloat("huge", 1e20f);
  s.SetLong("long", 5000000000);
  s.SetBool("yes", true);
  // Text is not parsed, so even "12" gives the default for each numeric read.
  s.SetString("text", "12");
  s.SetVector("vec", Vec3(1));

  struct Case {
    const char* key;
    int32_t as_int;
    int64_t as_long;
    float as_float;
    bool as_bool;
  };
  // Defaults passed below are 7, 7, 7 and false: a row showing them means "did not convert".
  const Case cases[] = {
      {"int1", 1, 1, 1.0f, true},  // the first-start volume marker must not read as 0 through a float read
      {"f2_5", 2, 2, 2.5f, true},  // half to even
      {"f3_5", 4, 4, 3.5f, true},
      {"fneg2_5", -2, -2, -2.5f, true},
      {"huge", INT32_MAX, INT64_MAX, 1e20f, true},
      {"long", INT32_MAX, 5000000000, 5e9f, true},
      {"yes", 1, 1, 1.0f, true},
      {"text", 7, 7, 7.0f, false},
      {"vec", 7, 7, 7.0f, false},
      {"absent", 7, 7, 7.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(s.GetInt(c.key, 7), c.as_int);
    EXPECT_EQ(s.GetLong(c.key, 7), c.as_long);
    EXPECT_EQ(s.GetFloat(c.key, 7), c.as_float);
    EXPECT_EQ(s.GetBool(c.key, false), c.as_bool);
  }
  EXPECT_EQ(s.GetString("int1", "d"), "d");
  EXPECT_EQ(s.GetVector("int1", Vec3(4)), Vec3(4));
}

// Values the game never writes, as a store edited by hand or damaged by another program holds them.
TEST_F(StoreTest, NumbersThatAreNoNumbersAndTextThatIsNoTextReadAsTheDefault) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  {
    Store s(file_);
    s.SetFloat("VolumeBGM", inf);
    s.SetFloat("VolumeSE", -inf);
    s.SetFloat("hairColor_r", nan);
    // One component that is not finite makes the whole vector unreadable.
    s.SetVector("savePos", Vec3(1, nan, 3));
    s.SetVector("saveRot", Vec3(0, inf, 0));
    s.SetFloat("fine", 0.5f);
    s.SetVector("finePos", Vec3(1, 2, 3));
    // The bytes 0xff and 0xfe never occur in valid UTF-8.
    s.SetString("charaName", "\xff\xfe name");
    // The length is given because a plain literal would end at the zero byte: three characters of
    // 3 bytes, the zero and "two" make 9 + 1 + 3 = 13.
    s.SetString("fineName", std::string("さくら\0two", 13));
    ASSERT_TRUE(s.Save());
  }
  Store s(file_);
  for (const char* key : {"VolumeBGM", "VolumeSE", "hairColor_r"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(s.GetFloat(key, 0.25f), 0.25f);
    // The key counts as absent, so callers that ask Has first agree with those that pass a
    // default.
    EXPECT_FALSE(s.Has(key));
  }
  for (const char* key : {"savePos", "saveRot"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(s.GetVector(key, Vec3(4)), Vec3(4));
    EXPECT_FALSE(s.Has(key));
  }
  EXPECT_EQ(s.GetString("charaName", "guest"), "guest");
  EXPECT_EQ(s.GetFloat("fine"), 0.5f);
  EXPECT_EQ(s.GetVector("finePos"), Vec3(1, 2, 3));
  EXPECT_EQ(s.GetString("fineName"), std::string("さくら\0two", 13));
}

// Runs `body` in a child that is killed with SIGKILL once it says it is ready.
void RunAndKill(const std::function<void(int ready_fd)>& body) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipe_fds[0]);
    body(pipe_fds[1]);
    // The child must not return from here: it would go on running the test and the destructors of
    // its copy, and closing a store commits what is pending.
    for (;;) pause();
  }
  // With the parent's write end closed, a child that dies early makes the read return 0, which
  // fails the check instead of blocking.
  close(pipe_fds[1]);
  char ready = 0;
  ASSERT_EQ(read(pipe_fds[0], &ready, 1), 1);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipe_fds[0]);
  // Tells a real kill from a child that ended by itself, as SayReady does when its write fails.
  EXPECT_TRUE(WIFSIGNALED(status));
}

void SayReady(int fd) {
  char c = 1;
  // Leaves at once, without destructors or exit handlers that could still write to the store.
  if (write(fd, &c, 1) != 1) _exit(2);
}

TEST_F(StoreTest, AKillKeepsWholeFramesOnly) {
  // One purchase: the coins go down and the item is owned, in the same frame.
  RunAndKill([&](int ready_fd) {
    ClearPhaseHooks();
    InstallStoreHooks();
    Store& s = store::Open(file_);
    s.SetInt("coin", 500);
    RunFrame();  // the frame's commit phase writes it
    s.SetInt("coin", 200);
    s.SetBool("purchasedItem_hat", true);
    RunFrame();
    s.SetInt("coin", 0);  // a second purchase, killed before its frame ends
    s.SetBool("purchasedItem_bag", true);
    SayReady(ready_fd);
  });
  Store s(file_);
  EXPECT_EQ(s.open_result(), Store::OpenResult::Opened);
  // 500 would mean that the second frame was lost, and 0 that part of the unfinished third was
  // written.
  EXPECT_EQ(s.GetInt("coin"), 200);
  EXPECT_TRUE(s.Has("purchasedItem_hat"));
  EXPECT_FALSE(s.Has("purchasedItem_bag"));
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(StoreTest, UnreadableFileIsSetAsideNeverOverwritten) {
  // Somebody's text file where the store should be, then a real store with a page overwritten.
  auto text_file = [&] { std::ofstream(file_, std::ios::binary | std::ios::trunc) << "not a saved game\n"; };
  auto damaged_store = [&] {
    {
      Store s(file_);
      // The values alone come to 2000 * 40 = 80,000 bytes, far more than the 16,384 at which the
      // overwritten range ends.
      for (int i = 0; i < 2000; ++i) s.SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    // Opening for both reading and writing keeps the existing content, where writing alone would
    // cut the file to nothing.
    std::fstream f(file_, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(3 * 4096);
    f << std::string(4096, '\xff');
  };
  std::vector<fs::path> set_aside;
  // The text file comes twice so that the third round finds the first round's copy already set
  // aside.
  for (const auto& make_junk : std::vector<std::function<void()>>{text_file, damaged_store, text_file}) {
    make_junk();
    const std::string junk = ReadAll(file_);
    // Cleared after the junk is made, so only messages from opening it are counted.
    errors_.clear();
    Store s(file_);
    EXPECT_EQ(s.open_result(), Store::OpenResult::SetAside);
    ASSERT_TRUE(fs::exists(s.set_aside_as()));
    EXPECT_EQ(ReadAll(s.set_aside_as()), junk);
    ASSERT_EQ(errors_.size(), 1u);  // one clear message, naming where the old file went
    EXPECT_NE(errors_[0].find(s.set_aside_as().string()), std::string::npos);
    set_aside.push_back(s.set_aside_as());
    s.SetInt("coin", 1);
    EXPECT_TRUE(s.Save());
  }
  EXPECT_NE(set_aside[0], set_aside[2]);  // the earlier copy was not overwritten
  Store s(file_);
  EXPECT_EQ(s.GetInt("coin"), 1);
}

TEST_F(StoreTest, FullDiskIsSaidOnceAndRetried) {
  {
    Store s(file_);
    s.SetInt("small", 1);
    s.Save();
    // A limit of one byte plays the full disk, and 0 below lifts it again.
    s.LimitFileSize(1);
    s.SetString("big", std::string(200000, 'x'));
    s.SetInt("coin", 42);
    EXPECT_FALSE(s.Save());
    // Each of these commits fails again but adds no message to the one from Save.
    for (int frame = 0; frame < 3; ++frame) s.CommitFrame();
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(s.HasPending());
    EXPECT_EQ(s.GetInt("coin"), 42);  // still readable meanwhile
    s.LimitFileSize(0);
    // Nothing new is set before this commit: the values kept from the failed ones are written now.
    s.CommitFrame();
    EXPECT_FALSE(s.HasPending());
  }
  Store s(file_);
  EXPECT_EQ(s.GetInt("coin"), 42);
  EXPECT_EQ(s.GetString("big").size(), 200000u);
}

TEST_F(StoreTest, SecondCopyOnTheSameStoreIsRefused) {
  Store first(file_);
  Store second(file_);
  // A file in use is reported as such and not treated as unreadable. The first store stays open
  // throughout, and the single error comes from the second.
  EXPECT_EQ(second.open_result(), Store::OpenResult::InUse);
  EXPECT_EQ(errors_.size(), 1u);
}

}  // namespace
}  // namespace engine
