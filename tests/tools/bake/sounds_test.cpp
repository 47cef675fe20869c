// Every sound and music name the game can ask for has a baked clip that decodes, is heard, does not
// clip, and (for loops) plays around without a jump; music sits under the effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/bake/kit/sound.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

struct Listed {
  std::string name, kind;
  bool loop = false;
};

std::vector<Listed> NameTable() {
  std::ifstream in("content/sounds.tsv");
  std::vector<Listed> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("name\t", 0) == 0) continue;
    std::istringstream cells(line);
    Listed row;
    std::string plays;
    std::getline(cells, row.name, '\t');
    std::getline(cells, row.kind, '\t');
    std::getline(cells, plays, '\t');
    row.loop = plays == "loop";
    rows.push_back(row);
  }
  return rows;
}

fs::path BakedPath(const Listed& row) {
  const char* content = std::getenv("ZELMORIX_CONTENT");
  return fs::path(content ? content : "build/content") / (row.kind == "music" ? "music" : "sound") /
         (row.name + ".ogg");
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

double Db(double linear) { return 20 * std::log10(std::max(linear, 1e-12)); }

struct Measured {
  double seconds = 0, peak_db = -240, loudest_db = -240;  // loudest: RMS of the loudest 50 ms
  double seam_jump = 0, typical_step = 0;                 // loops: last sample to first, and per sample
};

Measured Measure(const Audio& a) {
  Measured m;
  const size_t ch = static_cast<size_t>(std::max(1, a.channels)), frames = a.samples.size() / ch;
  m.seconds = a.Seconds();
  double peak = 0, steps = 0;
  for (float v : a.samples) peak = std::max(peak, double(std::abs(v)));
  m.peak_db = Db(peak);
  const size_t window = static_cast<size_t>(0.05 * a.rate);
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < frames; i++) {
    for (size_t c = 0; c < ch; c++) {
      const double v = a.samples[i * ch + c];
      sum += v * v;
      if (i > 0) steps += std::abs(v - a.samples[(i - 1) * ch + c]);
    }
    if (i >= window)
      for (size_t c = 0; c < ch; c++)
        sum -= double(a.samples[(i - window) * ch + c]) * a.samples[(i - window) * ch + c];
    if (i + 1 >= window) loudest = std::max(loudest, sum / double(window * ch));
  }
  m.loudest_db = Db(std::sqrt(std::max(0.0, loudest)));
  if (frames > 1) {
    m.typical_step = steps / double((frames - 1) * ch);
    for (size_t c = 0; c < ch; c++)
      m.seam_jump = std::max(m.seam_jump, double(std::abs(a.samples[c] - a.samples[(frames - 1) * ch + c])));
  }
  return m;
}

TEST(Sounds, EveryNameHasAnAudibleUnclippedClipAndLoopsHaveNoSeam) {
  constexpr double kMaxPeakDb = -1;      // headroom for the mixer and for the decoder's overshoot
  constexpr double kMinLoudestDb = -30;  // anything quieter would be lost under the music
  constexpr double kSeamFactor = 4;      // a jump a few typical steps high is not heard as a click
  const std::vector<Listed> rows = NameTable();
  ASSERT_GT(rows.size(), 100u) << "the name table content/sounds.tsv is missing or short";
  std::vector<double> effect_loudness, music_loudness;
  for (const Listed& row : rows) {
    SCOPED_TRACE(row.name);
    const Bytes file = ReadFile(BakedPath(row));
    ASSERT_FALSE(file.empty()) << BakedPath(row) << " was not baked";
    Audio audio;
    ASSERT_NO_THROW(audio = DecodeAudio(file));
    const Measured m = Measure(audio);
    EXPECT_GT(m.seconds, 0.05);
    EXPECT_LE(m.peak_db, kMaxPeakDb);
    EXPECT_GE(m.loudest_db, kMinLoudestDb);
    if (row.loop) {
      EXPECT_LE(m.seam_jump, kSeamFactor * m.typical_step) << "loops with a click";
    }
    (row.kind == "music" ? music_loudness : effect_loudness).push_back(m.loudest_db);
  }
  // The effects sit over the music: even the loudest moment of a track stays under a typical effect.
  std::sort(effect_loudness.begin(), effect_loudness.end());
  const double typical_effect = effect_loudness[effect_loudness.size() / 2];
  for (double track : music_loudness) EXPECT_LT(track, typical_effect - 3);
}

}  // namespace
}  // namespace bake
