// The first start writes the starting values once; later starts only count.
#include <algorithm>
#include <cctype>

#include "engine/platform/device.h"
#include "game/shell/first_boot.h"
#include "game/shell/stored_settings.h"
#include "shell_fixture.h"

namespace shell_testing {
namespace {

// Empty text fails here on purpose: std::all_of is true for an empty range, so a missing value
// would otherwise pass. The cast matters because the character tests are undefined for negative
// values, and the bytes of a Japanese name can be negative where char is signed.
bool AllOf(std::string_view s, int (*is)(int)) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [&](char c) { return is((unsigned char)c) != 0; });
}
// isxdigit accepts both cases, so capitals are ruled out separately: "0a9f" passes, "0A9f" does
// not.
bool LowerHex(std::string_view s) {
  return AllOf(s, isxdigit) && std::none_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'F'; });
}

using FirstBootTest = ShellTest;

TEST_F(FirstBootTest, FirstStartWritesTheStartingValues) {
  struct Case {
    std::string deviceLanguage, lang, namePrefix;
  };
  for (const Case& c :
       {Case{"ja", "jp", "スクールガール"}, Case{"en", "en", "SchoolGirl"}, Case{"zh", "en", "SchoolGirl"}}) {
    SCOPED_TRACE(c.deviceLanguage);
    // Init works once per process and writes the starting values only on a first start, so each
    // case has to empty the store and zero the counter. Without both, the second language would be
    // checked against what the first one left.
    store().DeleteAll();
    FirstBoot::_accessCount = 0;
    engine::platform::SetDeviceLanguage(c.deviceLanguage);
    FirstBoot::Init();
    auto& s = store();
    EXPECT_EQ(s.GetInt("bootCount"), 1);
    EXPECT_EQ(s.GetString("lang"), c.lang);
    EXPECT_EQ(Com::_isEn, c.lang == "en");
    EXPECT_EQ(s.GetInt("coin"), 500);
    // The fallback of -1 tells a stored 0 from a missing key; with a fallback of 0 the check would
    // pass even if nothing had been written.
    EXPECT_EQ(s.GetInt("gem", -1), 0);
    EXPECT_EQ(s.GetInt("totalPlayTime"), 1);
    EXPECT_EQ(s.GetInt("inGameDate", -1), 0);
    EXPECT_TRUE(s.Has("isNotificationOff"));
    EXPECT_FALSE(s.GetBool("isNotificationOff", true));
    EXPECT_GT(s.GetLong("lastLogoutSec"), 0);
    // The master volume is an integer, and the sound's float read must not see the mute marker 0.
    EXPECT_EQ(s.TypeOf("Volume"), engine::StoreType::Int);
    EXPECT_FLOAT_EQ(s.GetFloat("Volume", 0), 1.0f);
    std::string uid = s.GetString("uid");
    EXPECT_EQ(uid.size(), 10u);
    EXPECT_TRUE(LowerHex(uid)) << uid;
    std::string name = s.GetString("charaName");
    // This and the digit check below stop the test on failure, since substr throws when the name
    // is shorter than the prefix and stoi throws on text without digits.
    ASSERT_TRUE(name.starts_with(c.namePrefix)) << name;
    std::string digits = name.substr(c.namePrefix.size());
    ASSERT_TRUE(AllOf(digits, isdigit)) << name;
    int number = std::stoi(digits);
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 9999);
    std::string date = s.GetString("firstBootDate");  // yyyy/MM/dd HH:mm:ss
    // A wrong length ends the test here, because the next check indexes up to position 16.
    ASSERT_EQ(date.size(), 19u) << date;
    EXPECT_EQ(std::string({date[4], date[7], date[10], date[13], date[16]}), "// ::") << date;
    EXPECT_EQ(s.GetInt("quality"), FirstBoot::QualityFor(false, engine::platform::SystemMemoryMB()));
  }
  engine::platform::SetDeviceLanguage("");
}

TEST_F(FirstBootTest, QualityFollowsMemory) {
  struct Case {
    bool ios;
    int mb, quality;
  };
  // The values sit on both sides of each threshold: without ios, 3099 gives 1 and 3100 jumps
  // straight to 3; with ios, 1599 gives 1, 1600 to 2099 give 2, and 2100 gives 3.
  for (const Case& c :
       {Case{false, 3000, 1}, Case{false, 3099, 1}, Case{false, 3100, 3}, Case{false, 2500, 1},
        Case{true, 1599, 1}, Case{true, 1600, 2}, Case{true, 2099, 2}, Case{true, 2100, 3}})
    EXPECT_EQ(FirstBoot::QualityFor(c.ios, c.mb), c.quality) << c.ios << " " << c.mb;
}

TEST_F(FirstBootTest, LaterStartsOnlyCount) {
  FirstBoot::Init();
  auto& s = store();
  // 120 differs from the starting 500, so a second start that wrote the starting values again
  // would show.
  s.SetInt("coin", 120);
  s.SetString("uid", "0123456789");
  s.Save();
  size_t keys = s.size();
  // The next start of the app.
  FirstBoot::_accessCount = 0;
  FirstBoot::Init();
  EXPECT_EQ(s.GetInt("bootCount"), 2);
  EXPECT_EQ(s.GetInt("coin"), 120);
  EXPECT_EQ(s.GetString("uid"), "0123456789");
  EXPECT_EQ(s.size(), keys);
  // Within one process it works once, even after the data reset emptied the store.
  s.DeleteAll();
  FirstBoot::Init();
  EXPECT_EQ(s.size(), 0u);
}

}  // namespace
}  // namespace shell_testing
