#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/props.h"
#include "engine/core/resources.h"
#include "engine/scene/scene.h"

namespace engine::audio {
namespace {
namespace fs = std::filesystem;

std::vector<int16_t> Tone(double seconds, double hz = 440, int rate = kLoopbackRate) {
  std::vector<int16_t> out(size_t(seconds * rate));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = int16_t(12000 * std::sin(2 * std::numbers::pi * hz * double(i) / rate));
  return out;
}

double Rms(const std::vector<int16_t>& samples) {
  double sum = 0;
  for (int16_t s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// The longest stretch of frames that are all but silent.
size_t LongestQuiet(const std::vector<int16_t>& stereo) {
  size_t longest = 0, run = 0;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    run = (std::abs(stereo[i]) < 200 && std::abs(stereo[i + 1]) < 200) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// A content folder with one baked clip in it, named with mixed case.
class AudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("zelmorix_audio_" + std::to_string(getpid()));
    fs::create_directories(root_ / "Sound");
    std::string error;
    ASSERT_TRUE(SaveOgg(root_ / "Sound" / "SE_hit1.ogg", Tone(0.25), 1, kLoopbackRate, &error)) << error;
    resources::SetRoot(root_);
  }
  static void TearDownTestSuite() {
    Shutdown();
    fs::remove_all(root_);
  }
  void SetUp() override {
    SetMuted(false);
    SetPaused(false);
    SetBusVolume(Bus::Effects, 1);
    SetBusVolume(Bus::Music, 1);
    StopMusic();
  }
  static fs::path root_;
};
fs::path AudioTest::root_;

TEST_F(AudioTest, ClipsLoadWithoutRegardToCaseOnceEach) {
  Init(Output::Silent);
  Ref<Clip> a = LoadClip("sound/se_HIT1.ogg");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name(), "SE_hit1");
  EXPECT_NEAR(a->length(), 0.25, 0.01);
  EXPECT_EQ(LoadClip("SOUND/SE_hit1.OGG"), a);
  size_t missing = resources::MissingCount();
  log::SetSink([](log::Level, std::string_view) {});
  EXPECT_FALSE(LoadClip("sound/nothing.ogg"));
  log::SetSink(nullptr);
  EXPECT_EQ(resources::MissingCount(), missing + 1);
}

TEST_F(AudioTest, SilentOutputTimesVoicesAndLogsPlays) {
  Init(Output::Silent);
  Ref<Clip> hit = LoadClip("sound/SE_hit1.ogg");
  ASSERT_TRUE(hit);
  ClearPlayLog();  // forget earlier tests
  Voice once, looping;
  once.SetClip(hit);
  looping.SetClip(hit);
  looping.SetLoop(true);
  once.Play();
  looping.Play();
  EXPECT_TRUE(PlayedSinceLastCheck("SE_hit1"));
  EXPECT_FALSE(PlayedSinceLastCheck("SE_hit1"));  // asked already
  EXPECT_TRUE(once.IsPlaying());
  Update(0.3);
  EXPECT_FALSE(once.IsPlaying());  // ran for the clip's length
  EXPECT_TRUE(looping.IsPlaying());
  looping.Pause();
  EXPECT_FALSE(looping.IsPlaying());
  looping.Resume();
  EXPECT_TRUE(looping.IsPlaying());

  Voice empty;  // no clip: nothing plays and nothing is logged
  empty.Play();
  EXPECT_FALSE(empty.IsPlaying());
  PlayOneShot(hit);
  EXPECT_EQ(TakePlayLog().size(), 3u);
  EXPECT_TRUE(TakePlayLog().empty());
  EXPECT_TRUE(PlayedSinceLastCheck("SE_hit1"));  // taking the list leaves the checks alone
  EXPECT_FALSE(PlayedSinceLastCheck("SE_nothing"));
}

TEST_F(AudioTest, LoopbackMixesWithVolumesMuteAndPause) {
  if (Init(Output::Loopback) != Output::Loopback) GTEST_SKIP() << "no loopback device";
  Ref<Clip> tone = MakeClip("tone", Tone(0.5), 1, kLoopbackRate);
  Voice v;
  v.SetClip(tone);
  v.SetLoop(true);
  v.Play();
  Render(2048);  // past the start
  double full = Rms(Render(4410));
  EXPECT_GT(full, 1000);
  SetBusVolume(Bus::Effects, 0.5f);
  Render(2048);  // the mixer ramps a change of gain
  double half = Rms(Render(4410));
  EXPECT_NEAR(half / full, 0.5, 0.1);
  SetBusVolume(Bus::Music, 0);  // another bus changes nothing here
  EXPECT_NEAR(Rms(Render(4410)) / full, 0.5, 0.1);
  SetMuted(true);
  Render(1024);
  EXPECT_LT(Rms(Render(4410)), 50);
  SetMuted(false);
  SetPaused(true);
  Render(1024);
  EXPECT_LT(Rms(Render(4410)), 50);
  EXPECT_TRUE(v.IsPlaying());  // held, not stopped
  SetPaused(false);
  Render(1024);
  EXPECT_GT(Rms(Render(4410)), 300);
}

// A clip from a file is held once: by the output that mixes it, or, with none, nowhere. Each new
// output reads the file again, and the clip still sounds whole.
TEST_F(AudioTest, FileClipsKeepNoSamplesOnceTheOutputHoldsThem) {
  Init(Output::Silent);
  Ref<Clip> hit = LoadClip("sound/SE_hit1.ogg");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->samples().capacity(), 0u);
  EXPECT_NEAR(hit->length(), 0.25, 0.01);
  for (int output = 0; output < 2; ++output) {
    if (Init(Output::Loopback) != Output::Loopback) GTEST_SKIP() << "no loopback device";
    PlayOneShot(hit);
    EXPECT_EQ(hit->samples().capacity(), 0u);
    EXPECT_NEAR(hit->length(), 0.25, 0.01);
    Render(1024);
    EXPECT_GT(Rms(Render(4410)), 1000) << "output " << output;
  }
  Ref<Clip> made = MakeClip("made", Tone(0.1), 1, kLoopbackRate);
  PlayOneShot(made);
  EXPECT_FALSE(made->samples().empty());  // nothing to read it again from
}

// A piece of music gives its output copy back once no voice holds it (its scene has gone), and
// sounds whole when it plays again, read ahead or not; short effects keep theirs.
TEST_F(AudioTest, MusicNoVoiceHoldsIsReadAgainWhenItPlays) {
  if (Init(Output::Loopback) != Output::Loopback) GTEST_SKIP() << "no loopback device";
  std::string error;
  ASSERT_TRUE(SaveOgg(root_ / "Sound" / "BGM_long.ogg", Tone(21, 330), 1, kLoopbackRate, &error)) << error;
  Ref<Clip> music = LoadClip("sound/BGM_long.ogg");
  Ref<Clip> hit = LoadClip("sound/SE_hit1.ogg");
  ASSERT_TRUE(music && hit);
  for (bool read_ahead : {false, true}) {
    {
      Voice scene_music(Bus::Music), effect;
      scene_music.SetClip(music);
      scene_music.Play();
      effect.SetClip(hit);
      effect.Play();
      Render(1024);
      EXPECT_GT(Rms(Render(4410)), 1000);
      EXPECT_NE(music->buffer, 0u);
    }
    EXPECT_EQ(music->buffer, 0u) << "read ahead " << read_ahead;
    EXPECT_NE(hit->buffer, 0u);
    if (read_ahead) PrefetchClip("sound/BGM_long.ogg");
    Voice again(Bus::Music);
    again.SetClip(music);
    again.Play();
    Render(1024);
    EXPECT_GT(Rms(Render(4410)), 1000) << "read ahead " << read_ahead;
    EXPECT_EQ(music->samples().capacity(), 0u);
    EXPECT_NEAR(music->length(), 21, 0.01);
  }
}

TEST_F(AudioTest, MusicCrossFadesAndLoopsWithoutAGap) {
  if (Init(Output::Loopback) != Output::Loopback) GTEST_SKIP() << "no loopback device";
  Ref<Clip> a = MakeClip("BGM_a", Tone(0.2, 330), 1, kLoopbackRate);
  Ref<Clip> b = MakeClip("BGM_b", Tone(0.2, 550), 1, kLoopbackRate);
  ClearPlayLog();
  PlayMusic(a);
  auto looped = Render(size_t(kLoopbackRate * 0.7));  // three and a half passes of the clip
  EXPECT_LT(LongestQuiet(std::vector<int16_t>(looped.begin() + 2048, looped.end())), 8u);
  PlayMusic(a);  // the same track goes on untouched
  EXPECT_EQ(PlayLog(), std::vector<std::string>{"BGM_a"});

  PlayMusic(b, 0.5f);
  EXPECT_EQ(CurrentMusic(), b);
  Render(size_t(kLoopbackRate * 0.25));  // half-way: both sound
  EXPECT_GT(Rms(Render(2205)), 1000);
  Render(size_t(kLoopbackRate * 0.4));
  EXPECT_EQ(PlayLog(), (std::vector<std::string>{"BGM_a", "BGM_b"}));
  SetBusVolume(Bus::Music, 0);
  Render(1024);
  EXPECT_LT(Rms(Render(4410)), 50);  // a is over, b is on the muted bus
  SetBusVolume(Bus::Music, 1);
  StopMusic(0);
  EXPECT_FALSE(CurrentMusic());
}

TEST_F(AudioTest, AudioSourceFromContentPlaysOnStartAndStopsWithItsObject) {
  Init(Output::Silent);
  ClearPhaseHooks();
  InstallAudioHooks();
  RegisterComponentTypes();
  ClearPlayLog();
  Ref<Object> o = BuildObject(Props::Parse(R"({"name": "Horn", "components": [
      {"type": "AudioSource", "clip": "Sound/se_hit1.ogg", "volume": 0.4, "loop": true, "bus": "music",
       "play_on_start": true}]})",
                                           "scene.json"),
                              {});
  Ref<AudioSource> s = o->Get<AudioSource>();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->clip(), LoadClip("sound/SE_hit1.ogg"));
  EXPECT_FLOAT_EQ(s->volume(), 0.4f);
  EXPECT_EQ(s->bus(), Bus::Music);
  EXPECT_FALSE(PlayedSinceLastCheck("SE_hit1"));
  RunFrame();
  EXPECT_TRUE(PlayedSinceLastCheck("SE_hit1"));
  EXPECT_TRUE(s->is_playing());
  o->SetActive(false);
  EXPECT_FALSE(s->is_playing());

  Ref<AudioSource> bad = o->Add<AudioSource>();
  EXPECT_THROW(bad->Load(Props::Parse(R"({"bus": "loud"})", "scene.json")), ContentError);
  DestroyNow(o);
  ClearPhaseHooks();
}

}  // namespace
}  // namespace engine::audio
