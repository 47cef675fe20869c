// Wordless voices: a buzzing source with a pitch contour, shaped by three formants that move between
// vowels. Children, cartoon animals and grown-up beasts differ in pitch, formant size, breath and growl.
#pragma once

#include <utility>
#include <vector>

#include "tools/bake/sounds/synth.h"

namespace bake::sounds {

enum class Vowel { kA, kE, kI, kO, kU, kM, kN };

struct VoiceSpec {
  double seconds = 0.5;
  Curve pitch = Constant(300);                                      // Hz of the buzz
  Curve loudness = Constant(1);                                     // 0..1
  std::vector<std::pair<double, Vowel>> vowels = {{0, Vowel::kA}};  // (time, vowel), glided between
  double formant_scale = 1;  // above 1: a smaller throat (children, chicks)
  double breath = 0.08;      // share of noise in the source
  double growl = 0;          // rough amplitude flutter (roars, grunts)
  double growl_hz = 30;
  double buzz = 0.5;  // 0 a soft, rounded source; 1 a bright, nasal one
};

Signal Voice(const VoiceSpec& spec, uint32_t seed = 1);

// A call of a few syllables in one throat: each syllable glides in pitch and vowel, with a short
// breath between them.
struct Throat {
  double formant_scale = 1, breath = 0.08, growl = 0, growl_hz = 30, buzz = 0.5;
  double vibrato = 0, vibrato_hz = 6;  // depth as a share of the pitch
};
// What starts a syllable before the voice sets in: a breath ("ha"), a lip pop ("ba") or a click of the
// tongue ("ka").
enum class Onset { kNone, kBreath, kPop, kClick };
struct Syllable {
  double seconds;
  double from_hz, to_hz;
  Vowel from, to;
  double gain = 1;
  double gap = 0.04;  // silence before the next syllable
  Onset onset = Onset::kNone;
};
Signal Call(const Throat& throat, const std::vector<Syllable>& syllables, uint32_t seed = 1);

}  // namespace bake::sounds
