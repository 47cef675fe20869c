/*
 * Runs RunRecipes and CopyContentJson on a scratch directory and checks what is baked, what is
 * skipped and how failures are reported. The fixture writes the sources and sets up four recipes
 * whose bake functions count their own calls, so a test can tell a fresh bake from a skipped one.
 * Tests then change a recipe, a source or an output between calls to Run and compare the reports.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>

#include "tools/bake/kit/runner.h"

namespace bake {
namespace {

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's files.
    root_ = fs::temp_directory_path() / ("bake_runner_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "src" / "scenes");
    Write("src/notes.txt", "one");
    for (const char* name : {"a.bin", "b.bin", "c.bin"}) {
      // Output names are relative to the output directory, so out/a.bin lands in
      // root_/out/out/a.bin.
      recipes_.push_back({std::string("out/") + name, "1", {}, [this, name](const RecipeInputs&) {
                            Count(name);
                            return Bytes{1, 2, 3};
                          }});
    }
    recipes_.push_back({"notes.bin", "1", {"notes.txt"}, [this](const RecipeInputs& in) {
                          Count("notes");
                          const std::string s = in.Read("notes.txt");
                          return Bytes(s.begin(), s.end());
                        }});
  }
  void TearDown() override { fs::remove_all(root_); }

  // The runner bakes on several threads at once.
  void Count(const std::string& name) {
    std::lock_guard lock(runs_mutex_);
    runs_[name]++;
  }

  void Write(const std::string& relative, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next Run reads it.
    std::ofstream(root_ / relative) << text;
  }
  RunReport Run() { return RunRecipes(recipes_, {.out = root_ / "out", .source = root_ / "src", .jobs = 3}); }

  fs::path root_;
  std::vector<Recipe> recipes_;
  std::mutex runs_mutex_;
  std::map<std::string, int> runs_;
};

TEST_F(Runner, RebakesOnlyWhatChanged) {
  RunReport r = Run();
  EXPECT_EQ(r.baked, 4);
  EXPECT_TRUE(r.errors.empty());
  EXPECT_TRUE(fs::exists(root_ / "out" / "out" / "a.bin"));

  r = Run();
  EXPECT_EQ(r.baked, 0);
  EXPECT_EQ(r.up_to_date, 4);

  // Index 1 is b.bin, since SetUp adds a, b, c and then notes. Each change below touches a
  // different recipe, which leaves a.bin as the only one up to date.
  recipes_[1].version = "2";                    // b's code changed
  Write("src/notes.txt", "two");                // notes' input changed
  fs::remove(root_ / "out" / "out" / "c.bin");  // c's output was lost
  r = Run();
  EXPECT_EQ(r.baked, 3);
  EXPECT_EQ(runs_["a.bin"], 1);
  EXPECT_EQ(runs_["b.bin"], 2);
  EXPECT_EQ(runs_["c.bin"], 2);
  EXPECT_EQ(runs_["notes"], 2);
  std::ifstream in(root_ / "out" / "notes.bin");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "two");
}

TEST_F(Runner, FailureIsReportedAndRetried) {
  bool fail = true;
  // The flag is captured by reference, so the test can turn the failure off without changing the
  // recipe's version or inputs; the second bake then follows from the failure alone.
  recipes_.push_back({"bad.bin", "1", {}, [&](const RecipeInputs&) -> Bytes {
                        if (fail) throw std::runtime_error("no wood");
                        return {7};
                      }});
  // The bake function never reads its input, so this error has to come from the declared file
  // being absent.
  recipes_.push_back({"missing.bin", "1", {"nowhere.txt"}, [](const RecipeInputs&) { return Bytes{}; }});
  RunReport r = Run();
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_EQ(r.errors[0], "bad.bin: no wood");
  EXPECT_NE(r.errors[1].find("missing.bin: "), std::string::npos);
  // Two failures must not keep the four good recipes from being baked.
  EXPECT_EQ(r.baked, 4);
  EXPECT_FALSE(fs::exists(root_ / "out" / "bad.bin"));

  fail = false;
  r = Run();
  EXPECT_EQ(r.baked, 1);  // the failed one, not the others
  EXPECT_TRUE(fs::exists(root_ / "out" / "bad.bin"));
}

TEST_F(Runner, CopiesChangedContentJson) {
  Write("src/scenes/test.json", "{\"a\": 1}");
  Write("src/scenes/skip.txt", "not content");
  EXPECT_EQ(CopyContentJson(root_ / "src", root_ / "out"), 1);
  EXPECT_TRUE(fs::exists(root_ / "out" / "scenes" / "test.json"));
  EXPECT_FALSE(fs::exists(root_ / "out" / "scenes" / "skip.txt"));
  EXPECT_EQ(CopyContentJson(root_ / "src", root_ / "out"), 0);
  // The new text is as long as the old, so comparing file sizes would not notice the change.
  Write("src/scenes/test.json", "{\"a\": 2}");
  EXPECT_EQ(CopyContentJson(root_ / "src", root_ / "out"), 1);
}

}  // namespace
}  // namespace bake
