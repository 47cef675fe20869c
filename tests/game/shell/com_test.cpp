// The service core: the play-time counter, the camera near value and the cipher settings.
#include <fstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/settings.h"
#include "game/shell/stored_settings.h"
#include "shell_fixture.h"

namespace shell_testing {
namespace {

using ComTest = ShellTest;

TEST_F(ComTest, PlayTimeCountsGameTimeOnly) {
  store().SetInt("totalPlayTime", 1);
  // The counter adds the game time since this mark, so the mark is set to the present first; 1
  // stored plus 10 seconds then gives exactly 11.
  Com::_prebSaveSec = float(engine::time::Game());
  Seconds(10);
  Com::UpdateTotalPyalTime();
  EXPECT_EQ(store().GetInt("totalPlayTime"), 11);
  // At scale 0 the game clock stands still while the ten seconds pass, so the difference from the
  // mark is 0.
  engine::time::SetScale(0);
  Seconds(10);
  Com::UpdateTotalPyalTime();
  EXPECT_EQ(store().GetInt("totalPlayTime"), 11) << "a paused game adds nothing";
}

TEST_F(ComTest, InitReadsTheCameraNearWithoutDefault) {
  auto com = engine::CreateObject("Main")->Add<Com::Component>();
  com->Init();
  EXPECT_EQ(Com::_gameCameraNear, 0.0f);
  EXPECT_EQ(Com::_nowUserType, "girl");
  store().SetFloat("gameCameraNear", 0.25f);
  store().SetString("nowUserType", "boy");
  // The second Init on the same component has to read the store again rather than keep the 0 and
  // "girl" of the first.
  com->Init();
  EXPECT_EQ(Com::_gameCameraNear, 0.25f);
  EXPECT_EQ(Com::_nowUserType, "boy");
}

TEST_F(ComTest, CipherTextsComeFromTheSettingsAndAreNeverLogged) {
  const std::string key = "k3Y-of-32-characters-0123456789A";
  const std::string badIv = "short-iv";
  auto file = dir_.path / "settings.toml";
  std::ofstream(file) << "[online]\ncipher_key = \"" << key << "\"\ncipher_iv = \"" << badIv << "\"\n";
  engine::settings::Load(file);
  std::vector<std::string> lines;
  // Verbose output is on while the texts are read, so that a value slipping into a detailed line
  // would be caught as well.
  engine::log::SetVerbose(true);
  engine::log::SetSink([&](engine::log::Level, std::string_view text) { lines.emplace_back(text); });
  EXPECT_EQ(Com::_KEYSTR(), key);
  EXPECT_EQ(Com::_IVSTR(), "") << "a malformed vector is not used";
  // The sink holds a reference to the local list, so it is taken out before the list goes out of
  // scope.
  engine::log::SetSink({});
  engine::log::SetVerbose(false);
  bool named = false;
  for (const auto& line : lines) {
    EXPECT_EQ(line.find(key), std::string::npos) << line;
    EXPECT_EQ(line.find(badIv), std::string::npos) << line;
    // Leaving the values out is not enough: at least one line must name the setting that was
    // rejected, so that a bad configuration can be found.
    named = named || line.find("online.cipher_iv") != std::string::npos;
  }
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace shell_testing
