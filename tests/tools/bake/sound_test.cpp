/*
 * Checks that Ogg encoding and score rendering give identical output when repeated, and that the
 * results have the expected length and loudness.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/bake/kit/sound.h"

namespace bake {
namespace {

float Peak(const Audio& a) {
  float p = 0;
  for (float s : a.samples) p = std::max(p, std::abs(s));
  return p;
}

TEST(Ogg, SameAudioSameBytesAndDecodes) {
  Audio a;
  a.samples.resize(22050);
  for (size_t i = 0; i < a.samples.size(); i++) a.samples[i] = 0.5f * std::sin(i * 0.06f);
  const Bytes first = EncodeOgg(a), second = EncodeOgg(a);
  EXPECT_EQ(first, second);
  ASSERT_GT(first.size(), 100u);
  EXPECT_EQ(std::string(first.begin(), first.begin() + 4), "OggS");
  const Audio back = DecodeAudio(first);
  EXPECT_EQ(back.rate, 44100);
  // The sample count must match exactly, so no padding from the codec may remain at the end.
  EXPECT_EQ(back.samples.size(), a.samples.size());
  EXPECT_NEAR(Peak(back), 0.5f, 0.05f);
}

TEST(Score, RendersTheSameMusicEveryRun) {
  const char* score =
      "tempo 120\n"
      "program 0 0\n"
      "length 3\n"
      "0 0 1 C5 100  // a note\n"
      "0 1 1 E5\n"
      "0 2 1 67\n";
  const std::string font = FindSoundFont();
  const Audio a = RenderScore(score, font), b = RenderScore(score, font);
  EXPECT_EQ(a.channels, 2);
  // Three beats at 120 beats a minute last 3 * 60 / 120 = 1.5 seconds.
  EXPECT_NEAR(a.Seconds(), 1.5, 0.01);
  EXPECT_GT(Peak(a), 0.05f);
  EXPECT_LE(Peak(a), 1.0f);
  EXPECT_EQ(a.samples, b.samples);
  // H is not a note name here, and a bad note must throw rather than be skipped.
  EXPECT_THROW(RenderScore("0 0 1 H9\n", font), std::runtime_error);
}

}  // namespace
}  // namespace bake
