// A small synthesiser for effects and voices: oscillators, noise, envelopes, filters and FM, all on mono
// signals at one rate. Everything is deterministic, so a recipe gives the same samples on every run.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace bake::sounds {

constexpr int kRate = 44100;  // samples a second, for every effect and voice

using Signal = std::vector<float>;
// A value over time (seconds from the start of the signal): a pitch in Hz, a gain, a cutoff.
using Curve = std::function<double(double)>;

size_t Frames(double seconds);
double Seconds(const Signal& s);

// Curves.
Curve Constant(double value);
// Straight lines between (time, value) points; flat before the first and after the last.
Curve Line(std::initializer_list<std::pair<double, double>> points);
// Like Line, but glides exponentially, as pitch and cutoff are heard.
Curve Glide(std::initializer_list<std::pair<double, double>> points);
// Multiplies a pitch curve by a slow sine wobble of `depth` (0.02 = 2 %).
Curve Vibrato(Curve pitch, double rate_hz, double depth, double delay_s = 0);

// Envelopes: gains from 0 to 1.
Curve Adsr(double attack, double decay, double sustain, double release, double length);
Curve Percussive(double attack, double decay_rate);  // fast rise, then exp(-rate t)

// Oscillators. Phase is accumulated, so a changing pitch stays continuous.
enum class Wave { kSine, kTriangle, kSaw, kSquare, kPulse };
Signal Oscillator(double seconds, Curve pitch, Wave wave = Wave::kSine, double duty = 0.5);
// Two-operator FM: a sine carrier whose phase a sine at ratio x carrier is added to, index over time.
Signal Fm(double seconds, Curve pitch, double ratio, Curve index);
// Damped sine partials (ratio to the base pitch, gain, decay rate in 1/s): bells, bars, strings.
struct Partial {
  double ratio, gain, decay;
};
Signal Modal(double seconds, double base_hz, std::initializer_list<Partial> partials);

// Noise.
Signal WhiteNoise(double seconds, uint32_t seed);
Signal BrownNoise(double seconds, uint32_t seed);  // integrated white noise: rumble and wind
// Random clicks (`per_second` on average), each a short decaying noise burst: crackle, fizz, rain.
Signal Crackle(double seconds, double per_second, double burst_s, uint32_t seed);

// Filters (state-variable, so the cutoff may move every sample). q about 0.7 is flat; higher rings.
Signal LowPass(const Signal& in, Curve cutoff_hz, double q = 0.707);
Signal HighPass(const Signal& in, Curve cutoff_hz, double q = 0.707);
Signal BandPass(const Signal& in, Curve centre_hz, double q);

// Shaping and mixing.
Signal Shaped(Signal s, const Curve& gain);  // multiplies sample by sample
Signal Scaled(Signal s, double gain);
Signal Saturated(Signal s, double drive);  // soft clipping: grit for engines and roars
Signal Mixed(std::initializer_list<std::pair<const Signal*, double>> parts);
// Adds `part` into `into` at `at_s`, growing `into` as needed.
void Place(Signal& into, const Signal& part, double at_s, double gain = 1);
// Echoes that fall by `feedback` each `delay_s`: a small room, a hall.
Signal Echoed(const Signal& in, double delay_s, double feedback, double tail_s);

}  // namespace bake::sounds
