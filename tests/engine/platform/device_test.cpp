#include "engine/platform/device.h"

#include <gtest/gtest.h>

#include <map>

namespace engine::platform {
namespace {

EnvLookup Env(std::map<std::string, std::string> values) {
  return [values](std::string_view name) -> std::optional<std::string> {
    auto it = values.find(std::string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(DeviceLanguage, FromLocaleVariables) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string language;
  };
  const Case cases[] = {
      {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
      {{{"LANG", "zh_CN.UTF-8"}}, "zh"},
      {{{"LANG", "zh_TW.Big5"}}, "zh"},
      {{{"LANG", "en_US.UTF-8"}}, "en"},
      {{{"LANG", "fr_FR.UTF-8"}}, "en"},  // a language the game has no text for
      {{{"LANG", "C"}}, "en"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{{"LANG", "ja"}}, "ja"},
      {{{"LANG", "JA_jp"}}, "ja"},
      {{{"LANG", "ja@euro"}}, "ja"},
      {{}, "en"},
      {{{"LANG", ""}}, "en"},
      // LC_ALL overrides everything, LC_MESSAGES overrides LANG; an empty one does not count.
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "ja"},
      {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, "zh"},
      {{{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", ""}}, "zh"},
      {{{"LC_ALL", "en_GB"}, {"LC_MESSAGES", "ja_JP"}}, "en"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
    EXPECT_EQ(LanguageFromEnvironment(Env(c.env)), c.language) << shown;
  }
}

TEST(DeviceLanguage, InjectedValueWinsUntilCleared) {
  SetDeviceLanguage("zh");
  EXPECT_EQ(DeviceLanguage(), "zh");
  SetDeviceLanguage("");
  EXPECT_EQ(DeviceLanguage(), LanguageFromEnvironment(ProcessEnvironment()));
  EXPECT_EQ(LanguageDisplayName("ja"), "Japanese");
  EXPECT_EQ(LanguageDisplayName("en"), "English");
}

TEST(DeviceFolders, FollowXdgWithFallbacks) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string data, config;
  };
  const Case cases[] = {
      {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}},
       "/d/zelmorix",
       "/c/zelmorix"},
      {{{"HOME", "/home/u"}}, "/home/u/.local/share/zelmorix", "/home/u/.config/zelmorix"},
      {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", ""}},
       "/home/u/.local/share/zelmorix",
       "/home/u/.config/zelmorix"},
      // Relative values are ignored, so the folder never depends on where the game was started.
      {{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "./cfg"}},
       "/home/u/.local/share/zelmorix",
       "/home/u/.config/zelmorix"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataDirFrom(Env(c.env)), c.data);
    EXPECT_EQ(ConfigDirFrom(Env(c.env)), c.config);
  }
  // Without HOME the account's home from the system is used; it is absolute either way.
  EXPECT_TRUE(DataDirFrom(Env({})).is_absolute());
}

TEST(DeviceProfile, NamesAndBranches) {
  EXPECT_EQ(CurrentProfile(), Profile::Android);  // the desktop runs the phone branches
  for (Profile p : {Profile::Android, Profile::AndroidTablet, Profile::IPhone, Profile::IPad})
    EXPECT_EQ(ProfileFromName(ProfileName(p)), p);
  EXPECT_EQ(ProfileFromName("iOS"), Profile::IPhone);
  EXPECT_EQ(ProfileFromName("editor"), std::nullopt);
  EXPECT_TRUE(IsIOS(Profile::IPad) && IsTablet(Profile::IPad));
  EXPECT_FALSE(IsIOS(Profile::AndroidTablet));
  EXPECT_GT(SystemMemoryMB(), 0);
  // The process holds at least its own code and its heap's first blocks, and never more than the machine.
  EXPECT_GT(ResidentMB(), 0.0);
  EXPECT_LT(ResidentMB(), double(SystemMemoryMB()));
#ifndef __SANITIZE_ADDRESS__  // the address sanitizer's own allocator leaves the C library's counts at 0
  EXPECT_GT(HeapInUseMB(), 0.0);
#endif
  EXPECT_GT(ProcessId(), 0);
  EXPECT_FALSE(DeviceModel().empty());
  EXPECT_FALSE(OperatingSystem().empty());
}

}  // namespace
}  // namespace engine::platform
