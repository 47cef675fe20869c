// Effects that real instruments say best: the school chime on tubular bells, the quest fanfare on brass,
// the drum roll, the taiko "do-don", the game-over trombone and a piano flourish. Each is a short score.
#include "tools/bake/kit/sound.h"
#include "tools/bake/sounds/clips.h"

namespace bake::sounds {

namespace {

// The chime that opens and closes lessons: two phrases of four bells, the last ringing out.
constexpr const char* kChime = R"(
tempo 66
program 0 14   // tubular bells
program 1 14
length 12
0 0 1 G5 100
0 1 1 E5 96
0 2 1 A5 98
0 3 2 D5 100
0 5 1 D5 96
0 6 1 A5 98
0 7 1 B5 96
0 8 3.5 G5 104
1 8 3.5 G4 70
)";

constexpr const char* kFanfare = R"(
tempo 150
program 0 56   // trumpet
program 1 61   // brass section
program 2 47   // timpani
length 7
0 0 0.3 G4 100
0 0.33 0.3 G4 100
0 0.66 0.3 G4 100
0 1 0.9 C5 112
0 2 0.45 E5 108
0 2.5 0.45 G5 110
0 3 2.5 C6 120
1 1 0.9 E4 90
1 1 0.9 G4 90
1 3 2.5 E4 100
1 3 2.5 G4 100
1 3 2.5 C5 100
2 0 0.25 G2 90
2 0.33 0.25 G2 90
2 0.66 0.25 G2 90
2 1 1 C2 110
2 3 1 C2 115
)";

// A drum roll that swells for five seconds and lands on a crash.
std::string DrumRoll() {
  std::string s = "tempo 120\nlength 13\n";
  constexpr int kStrokes = 80;  // 32nd notes over ten beats
  for (int i = 0; i < kStrokes; i++) {
    const int velocity = 35 + 75 * i / kStrokes + (i % 2 ? -6 : 0);
    s += "9 " + std::to_string(i * 0.125) + " 0.12 38 " + std::to_string(velocity) + "\n";
  }
  s += "9 10 1 49 120\n9 10 1 36 120\n9 10 1 38 115\n";
  return s;
}

constexpr const char* kTaiko = R"(
tempo 120
program 0 116   // taiko drum
length 2.5
0 0 0.5 C3 90
0 0.4 1 C3 125
)";

// Down by semitones, like a sigh: what every player hears as "oh no".
constexpr const char* kGameOver = R"(
tempo 84
program 0 57   // trombone
program 1 48   // strings
program 2 58   // tuba
length 9
0 0 0.9 G3 100
0 1 0.9 F#3 98
0 2 0.9 F3 96
0 3 3 E3 100
1 3 3.5 E4 60
1 3 3.5 G#4 55
1 3 3.5 B3 55
2 3 3 E2 80
)";

constexpr const char* kPiano = R"(
tempo 132
program 0 0   // piano
length 6
0 0 0.25 C4 80
0 0.25 0.25 E4 84
0 0.5 0.25 G4 88
0 0.75 0.25 C5 92
0 1 0.25 E5 96
0 1.25 0.25 G5 100
0 1.5 2.5 C6 104
0 1.5 2.5 E5 80
0 1.5 2.5 G5 80
0 1.5 3 C3 80
0 1.5 3 G3 70
)";

// Mono, since effects play from a point in the world.
Signal Rendered(const std::string& score) {
  const Audio stereo = RenderScore(score, FindSoundFont(), kRate);
  Signal out(stereo.samples.size() / 2);
  for (size_t i = 0; i < out.size(); i++) out[i] = 0.5f * (stereo.samples[2 * i] + stereo.samples[2 * i + 1]);
  return out;
}

ClipRecipe Played(const char* name, std::string score) {
  return {name, false, [score = std::move(score)] { return Rendered(score); }};
}

}  // namespace

std::vector<ClipRecipe> InstrumentClips() {
  return {
      Played("SE_cyaimu", kChime), Played("SE_fanfare", kFanfare),   Played("SE_drum_roll", DrumRoll()),
      Played("SE_dodon", kTaiko),  Played("SE_gameover", kGameOver), Played("SE_piano", kPiano),
  };
}

}  // namespace bake::sounds
