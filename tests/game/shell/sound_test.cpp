// Effects rotate over the pool, hits are spaced, music does not restart, voices follow the kind.
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/characters/chara.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "shell_fixture.h"

namespace shell_testing {
namespace {

// 4410 samples at 44100 a second: a tenth of a second at a constant level.
engine::Ref<engine::audio::Clip> Tone(const std::string& name) {
  return engine::audio::MakeClip(name, std::vector<int16_t>(4410, 1000), 1, 44100);
}

// Effects come from the clip table, filled by hand here, and music from a file under the resource
// root. The tests mostly judge by the play log, which is cleared for each of them.
class SoundTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    engine::audio::Init(engine::audio::Output::Silent);
    engine::audio::ClearPlayLog();
    for (auto name : {"SE_hit1", "SE_hit2", "SE_car_hit1", "SE_car_hit2", "SE_menu_on"})
      Sound::_soundList[name] = Tone(name);
    // Music paths are relative, such as "music/BGM_game.ogg", so the root must point at the folder
    // the track is written to.
    engine::resources::SetRoot(dir_.path);
    std::filesystem::create_directories(dir_.path / "music");
    ASSERT_TRUE(engine::audio::SaveOgg(dir_.path / "music" / "BGM_game.ogg", std::vector<int16_t>(44100, 500),
                                       1, 44100));
    // These statics outlive a test. The rotation has to begin at the first source, and a track
    // name left over would make the same music count as already chosen.
    Sound::_audioSourcesIndex = 0;
    Sound::_nowBGM.clear();
    Sound::InitSound();
  }
  // Matches by prefix, so "SE_hit" counts SE_hit1 and SE_hit2 together but not SE_car_hit1.
  int Played(const std::string& prefix) {
    int n = 0;
    for (const auto& name : engine::audio::PlayLog()) n += name.starts_with(prefix);
    return n;
  }
};

TEST_F(SoundTest, TwentyFirstEffectTakesTheFirstSource) {
  std::vector<engine::Ref<engine::audio::AudioSource>> used;
  // One play more than the pool holds, so the last one wraps round to the source used first.
  for (int i = 0; i < Sound::kPoolSize + 1; ++i) used.push_back(Sound::SndSE("SE_menu_on"));
  std::set<uint64_t> distinct;
  for (int i = 0; i < Sound::kPoolSize; ++i) distinct.insert(used[size_t(i)].id());
  EXPECT_EQ(distinct.size(), size_t(Sound::kPoolSize));
  EXPECT_EQ(used.back(), used.front());
  // A name without a clip plays nothing, and the caller still gets a source.
  EXPECT_TRUE(Sound::SndSE("SE_nothing"));
  EXPECT_EQ(Played("SE_menu_on"), Sound::kPoolSize + 1);
}

// A clip the scene does not preload would be silent: the log says so once a name.
TEST_F(SoundTest, AClipTheSceneLacksIsToldOnce) {
  std::vector<std::string> warnings;
  engine::log::SetSink([&](engine::log::Level level, std::string_view line) {
    if (level == engine::log::Level::Warn) warnings.emplace_back(line);
  });
  Sound::SndSE("SE_not_preloaded");
  Sound::SndSE("SE_not_preloaded");
  Sound::SndSE("SE_menu_on");
  // The sink writes to the local vector, so it must be removed before the test returns.
  engine::log::SetSink(nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("SE_not_preloaded"), std::string::npos);
}

TEST_F(SoundTest, HitsNeedMoreThanTheirSpacing) {
  // Puts the last hits far enough in the past for the first one to sound, wherever the shared
  // clock stands.
  Sound::_SndSE_Hit_time = Sound::_SndSE_carHit_time = -10;
  Sound::SndSE_Hit();
  Seconds(0.18);
  Sound::SndSE_Hit();
  EXPECT_EQ(Played("SE_hit"), 1);
  // About 0.23 seconds after the first hit. It sounds although the refused one was only 0.05 ago,
  // so the spacing runs from the last hit that played.
  Seconds(0.05);
  Sound::SndSE_Hit();
  EXPECT_EQ(Played("SE_hit"), 2);
  Sound::SndSE_carHit();
  // Car hits keep their own time and a shorter spacing: 0.17 is enough here, while 0.18 was too
  // soon for a plain hit.
  Seconds(0.17);
  Sound::SndSE_carHit();
  EXPECT_EQ(Played("SE_car_hit"), 2);
}

TEST_F(SoundTest, TheSameTrackGoesOnUntouched) {
  EXPECT_FLOAT_EQ(Sound::_BGM_AudioSource->volume(), 0.65f) << "no stored music volume: the default";
  auto music = Sound::SndBGM("BGM_game");
  ASSERT_TRUE(music && music->is_playing());
  EXPECT_FLOAT_EQ(music->volume(), 1.0f);
  // Serves as a marker: starting a track sets the volume to 1, so 0.3 surviving the next call
  // shows that nothing was restarted. Once stopped, the same name does start again.
  music->set_volume(0.3f);
  Sound::SndBGM("BGM_game");
  EXPECT_FLOAT_EQ(music->volume(), 0.3f);
  music->Stop();
  Sound::SndBGM("BGM_game");
  EXPECT_TRUE(music->is_playing());
  EXPECT_FLOAT_EQ(music->volume(), 1.0f);
}

TEST(Voices, FollowTheKindInEachUsesOrder) {
  Chara girl, cow, deer, bearDeer, unknown;
  girl._isHuman = girl._isGirl = true;
  cow._isCattle = true;
  deer._isDeer = true;
  bearDeer._isBear = bearDeer._isDeer = true;
  // The names vary from call to call, so each is asked for repeatedly to meet more of the
  // variants.
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(
        std::set<std::string>({"VO_girl1_damage", "VO_girl2_damage"}).contains(Sound::VoiceDamageName(girl)));
    auto hello = Sound::VoiceGreetName(girl);
    ASSERT_TRUE(hello.starts_with("VO_girl_hello"));
    // "VO_girl_hello" has 13 letters, so "VO_girl_hello7" leaves "7".
    int n = std::stoi(hello.substr(13));
    EXPECT_TRUE(n >= 1 && n <= 10) << hello;
    EXPECT_TRUE(
        std::set<std::string>({"VO_cow_attack1", "VO_cow_attack2"}).contains(Sound::VoiceAttackName(cow)));
  }
  EXPECT_EQ(Sound::VoiceGreetName(deer), "VO_deer_attack");
  // Damage tests the bear first, attack the deer first.
  EXPECT_EQ(Sound::VoiceDamageName(bearDeer), "VO_bear_damage");
  EXPECT_EQ(Sound::VoiceAttackName(bearDeer), "VO_deer_attack");
  // With no kind set, the name falls back to the general animal voice.
  EXPECT_EQ(Sound::VoiceAttackName(unknown), "VO_animal_attack");
  EXPECT_EQ(Sound::ClipPath("SE_hit1"), "sound/SE_hit1.ogg");
  EXPECT_EQ(Sound::MusicPath("BGM_edit"), "music/BGM_edit.ogg");
}

}  // namespace
}  // namespace shell_testing
