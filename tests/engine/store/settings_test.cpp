/*
 * Checks how typed settings are read from TOML text or a file: dotted keys reach into tables, and
 * each read falls back to the caller's default. The fixture collects error-level log lines, so
 * tests can check both what a message says and how often it is logged. The last test covers the
 * default file locations.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/settings.h"
#include "engine/store/store.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures the fixture, so TearDown has to remove it before the fixture is destroyed.
    log::SetSink([this](log::Level level, std::string_view text) {
      if (level == log::Level::Error) errors_.emplace_back(text);
    });
  }
  void TearDown() override { log::SetSink(nullptr); }
  std::vector<std::string> errors_;
};

TEST_F(SettingsTest, ReadsTypedValuesWithCallersDefaults) {
  Settings s = Settings::Parse(R"(
quality = 2
profile = "ios"
[server]
base_address = "https://example.test/zelmorixSimulator/"
volume = 0.5
whole = 3.0
[adverts]
units = ["a", "b"]
)",
                               "settings.toml");
  EXPECT_TRUE(s.error().empty());
  EXPECT_EQ(s.Int("quality", 3), 2);
  EXPECT_EQ(s.String("profile", "desktop"), "ios");
  EXPECT_EQ(s.String("server.base_address"), "https://example.test/zelmorixSimulator/");
  EXPECT_EQ(s.Number("server.volume"), 0.5);
  EXPECT_EQ(s.Number("quality"), 2.0);
  // Written as 3.0 in the file, yet readable as an integer because it has no fraction; the integer
  // quality is likewise readable as a number.
  EXPECT_EQ(s.Int("server.whole"), 3);
  EXPECT_EQ(s.Strings("adverts.units"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(s.String("server.missing", "fallback"), "fallback");
  EXPECT_FALSE(s.Has("nothing.here"));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsTest, WrongTypeNamesLineAndKeyOnceAndGivesTheDefault) {
  Settings s = Settings::Parse("profile = \"ios\"\nquality = \"high\"\n", "settings.toml");
  EXPECT_EQ(s.Int("quality", 3), 3);
  // The repeated read gives the default again but logs nothing new, so one error is expected
  // below.
  EXPECT_EQ(s.Int("quality", 3), 3);
  EXPECT_EQ(s.String("profile"), "ios");
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("line 2"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("key quality"), std::string::npos) << errors_[0];
}

TEST_F(SettingsTest, BrokenFileNamesLineAndKeyAndIsLeftAlone) {
  fs::path file = fs::temp_directory_path() / ("zelmorix_settings_" + std::to_string(getpid()) + ".toml");
  const std::string text = "profile = \"ios\"\n\n[server]\nbase_address = \"https://unclosed\n";
  std::ofstream(file) << text;
  Settings s = Settings::Load(file);
  EXPECT_EQ(s.String("profile", "desktop"), "desktop");  // nothing of a broken file is trusted
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], s.error());
  EXPECT_NE(s.error().find("line 4"), std::string::npos) << s.error();
  EXPECT_NE(s.error().find("key base_address"), std::string::npos) << s.error();
  std::ifstream again(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), text);
  fs::remove(file);

  // The file has just been removed. A missing file is no error, so the count stays at the one from
  // the broken file.
  Settings missing = Settings::Load(file);
  EXPECT_TRUE(missing.error().empty());
  EXPECT_EQ(missing.Int("quality", 3), 3);
  EXPECT_EQ(errors_.size(), 1u);
}

TEST(DefaultPaths, FollowXdgFolders) {
  // The final 1 replaces a value that the session may already have set.
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  setenv("XDG_DATA_HOME", "/tmp/data", 1);
  EXPECT_EQ(settings::DefaultPath(), fs::path("/tmp/cfg/zelmorix/settings.toml"));
  EXPECT_EQ(store::DefaultFile(), fs::path("/tmp/data/zelmorix/save.db"));
}

}  // namespace
}  // namespace engine
