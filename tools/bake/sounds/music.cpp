#include "tools/bake/sounds/music.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/bake/sounds/levels.h"

namespace bake::sounds {

namespace {

constexpr double kTailSeconds = 4;  // long enough for the reverb and a held chord to die away

// The value of the last line that starts with `word`, or 0.
double Setting(std::string_view score, const std::string& word) {
  std::istringstream in{std::string(score)};
  std::string line, first;
  double value = 0;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    if (words >> first && first == word) words >> value;
  }
  return value;
}

}  // namespace

Audio RenderLoop(std::string_view score, const std::string& sound_font) {
  const double tempo = Setting(score, "tempo"), loop_beats = Setting(score, "length");
  if (tempo <= 0 || loop_beats <= 0) throw std::runtime_error("a music score needs a tempo and a length");
  const double tail_beats = kTailSeconds * tempo / 60;
  // A later "length" line wins, so the render runs on past the loop point.
  const std::string extended =
      std::string(score) + "\nlength " + std::to_string(loop_beats + tail_beats) + "\n";
  Audio audio = RenderScore(extended, sound_font);
  const auto loop_frames = static_cast<size_t>(std::llround(loop_beats * 60 / tempo * audio.rate));
  audio.samples = LoopedFold(audio.samples, audio.channels, loop_frames);
  Normalise(audio.samples, kMusicPeakDb);
  return audio;
}

}  // namespace bake::sounds
