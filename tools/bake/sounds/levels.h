// Loudness and edges of finished clips: every clip peaks at the same level, starts and ends on silence,
// and a loop wraps around without a jump.
#pragma once

#include <vector>

#include "tools/bake/sounds/synth.h"

namespace bake::sounds {

constexpr double kEffectPeakDb = -3;  // effects and voices, over the music
constexpr double kMusicPeakDb = -9;   // music is dense, so a lower peak keeps it under the effects

double PeakDb(const std::vector<float>& samples);
// Scales (interleaved samples of any channel count) so that the highest peak sits at `peak_db`.
void Normalise(std::vector<float>& samples, double peak_db);
// Drops the silence after the last sample within `floor_db` of the peak (a rendered score's empty bars).
Signal Trimmed(Signal s, double floor_db = -60);
// Short fades at both ends, so a one-shot neither starts nor stops with a click.
Signal Faded(Signal s, double in_s = 0.002, double out_s = 0.02);

// Makes `s` loop every `loop_s` seconds: what was made past the loop point is cross-faded over the
// start, so the last sample runs on into the first as it did into the next one.
Signal LoopedCrossfade(const Signal& s, double loop_s);
// Adds `part` into a loop buffer at `at_s`, wrapping what runs past the end around to the start.
void PlaceWrapped(Signal& loop, const Signal& part, double at_s, double gain = 1);
// Scales a pitch curve a little so that a tone at it makes a whole number of cycles in `loop_s`: the
// tone then ends in the phase it started with.
Curve WholeCycles(Curve pitch, double loop_s);

// For rendered music: the ringing tail past `loop_frames` is added onto the start, which is what a
// listener hears when the track plays around again. Interleaved, `channels` wide.
std::vector<float> LoopedFold(const std::vector<float>& samples, int channels, size_t loop_frames);

}  // namespace bake::sounds
