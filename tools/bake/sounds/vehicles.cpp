// Engines, sirens and rotors. The loops are built on a ring: tones make whole cycles in the loop, events
// wrap around its end, and only the noise beds are cross-faded, so each loop plays on without a seam.
#include <cmath>
#include <functional>
#include <numbers>

#include "tools/bake/sounds/clips.h"
#include "tools/bake/sounds/levels.h"

namespace bake::sounds {

namespace {

constexpr double kFade = 0.25;  // seconds of noise bed cross-faded over the loop's start

// A tone that repeats exactly every `loop_s`; `pitch` should itself repeat with the loop.
Signal RingTone(double loop_s, Curve pitch, Wave wave, double duty = 0.5) {
  Signal s = Oscillator(loop_s, WholeCycles(std::move(pitch), loop_s), wave, duty);
  s.resize(Frames(loop_s));
  return s;
}

// Runs a filter over a ring: three rounds end to end, the middle one kept, so that the filter has
// settled at both seams.
Signal OnRing(const Signal& loop, const std::function<Signal(const Signal&)>& process) {
  Signal triple = loop;
  triple.insert(triple.end(), loop.begin(), loop.end());
  triple.insert(triple.end(), loop.begin(), loop.end());
  const Signal done = process(triple);
  return Signal(done.begin() + static_cast<std::ptrdiff_t>(loop.size()),
                done.begin() + static_cast<std::ptrdiff_t>(2 * loop.size()));
}

Signal RingBed(double loop_s, const Signal& long_noise) { return LoopedCrossfade(long_noise, loop_s); }

// A pitch that swells and settles once a loop, as a driver's foot does.
Curve Revving(double base_hz, double depth, double loop_s) {
  return [=](double t) { return base_hz * (1 + depth * std::sin(2 * std::numbers::pi * t / loop_s)); };
}

// Firing pulses through the exhaust: the pitch is the firing rate, the cutoff the engine's size.
Signal EngineTone(double loop_s, Curve rate, double cutoff_hz, double resonance) {
  return OnRing(RingTone(loop_s, std::move(rate), Wave::kPulse, 0.12), [&](const Signal& s) {
    return LowPass(LowPass(s, Constant(cutoff_hz), resonance), Constant(cutoff_hz * 2));
  });
}

Signal Rumble(double loop_s, double cutoff_hz, uint32_t seed) {
  return RingBed(loop_s, LowPass(BrownNoise(loop_s + kFade, seed), Constant(cutoff_hz)));
}

Signal Engine(double loop_s, double rate_hz, double cutoff_hz, double rumble, uint32_t seed) {
  Signal tone = EngineTone(loop_s, Revving(rate_hz, 0.04, loop_s), cutoff_hz, 2.5);
  Signal sub = EngineTone(loop_s, Revving(rate_hz / 2, 0.04, loop_s), cutoff_hz * 0.6, 1.5);
  Signal bed = Rumble(loop_s, cutoff_hz * 0.5, seed);
  return Saturated(Mixed({{&tone, 1}, {&sub, 0.5}, {&bed, rumble}}), 1.5);
}

Signal Moped() {
  constexpr double kLoop = 2;
  Signal buzz = EngineTone(kLoop, Revving(92, 0.06, kLoop), 2600, 4);
  Signal out = Engine(kLoop, 46, 1200, 0.4, 300);
  Place(out, buzz, 0, 0.6);
  return out;
}

Signal Bus() {
  constexpr double kLoop = 3;
  Signal out = Engine(kLoop, 27, 650, 0.8, 310);
  Signal clatter = RingBed(kLoop, BandPass(Crackle(kLoop + kFade, 55, 0.004, 311), Constant(2200), 1));
  Place(out, clatter, 0, 0.35);
  return out;
}

Signal Road(double loop_s, uint32_t seed) {
  return RingBed(loop_s, BandPass(WhiteNoise(loop_s + kFade, seed), Constant(700), 0.6));
}

Signal Car() {
  constexpr double kLoop = 2.5;
  Signal out = Engine(kLoop, 62, 900, 0.5, 320);
  Place(out, Road(kLoop, 321), 0, 0.25);
  return out;
}

Signal CarNormal() {
  constexpr double kLoop = 2.5;
  Signal out = Engine(kLoop, 40, 700, 0.6, 330);
  Place(out, Road(kLoop, 331), 0, 0.12);
  return out;
}

Signal Tank() {
  constexpr double kLoop = 2.4;
  Signal out = Engine(kLoop, 21, 500, 1, 340);
  // The tracks: a link clanks on the sprocket six times a second.
  constexpr int kClanks = 14;
  for (int i = 0; i < kClanks; i++) {
    Signal clank = Shaped(Modal(0.15, 780 + 40 * (i % 3), {{1, 1, 40}, {1.7, 0.6, 50}, {2.9, 0.3, 70}}),
                          Percussive(0.001, 30));
    PlaceWrapped(out, clank, kLoop * i / kClanks, 0.25);
  }
  return out;
}

// Blade passes of a rotor: a thick "whup" of air each time a blade comes round.
Signal BladePass(double size, uint32_t seed) {
  constexpr double kLen = 0.07;  // shorter than the gap between passes, so each "whup" stands out
  const Curve blow = Line({{0, 0}, {0.008, 1}, {kLen, 0}});
  Signal air = Shaped(LowPass(WhiteNoise(kLen, seed), Constant(700 * size)), blow);
  Signal thump = Shaped(Oscillator(kLen, Glide({{0, 85}, {kLen, 50}})), blow);
  return Mixed({{&air, 1}, {&thump, 0.9}});
}

Signal Helicopter() {
  constexpr double kLoop = 2;
  constexpr int kPasses = 22;
  Signal out(Frames(kLoop));
  for (int i = 0; i < kPasses; i++) PlaceWrapped(out, BladePass(1, 350 + i), kLoop * i / kPasses, 1);
  Signal whine = RingTone(kLoop, Revving(1450, 0.003, kLoop), Wave::kSine);
  Signal wind = RingBed(kLoop, LowPass(BrownNoise(kLoop + kFade, 351), Constant(400)));
  Place(out, whine, 0, 0.05);
  Place(out, wind, 0, 0.15);
  return out;
}

// Start and stop: blade passes come faster (or slower) and the turbine whine rises (or falls).
Signal RotorRamp(bool starting) {
  constexpr double kLen = 3.2;
  const Curve rate = starting ? Glide({{0, 2.5}, {kLen, 11}}) : Glide({{0, 11}, {kLen, 2.5}});
  const Curve whine = starting ? Glide({{0, 300}, {kLen, 1450}}) : Glide({{0, 1450}, {kLen, 250}});
  Signal out;
  uint32_t seed = starting ? 360 : 380;
  for (double t = 0; t < kLen;) {
    const double f = t / kLen;
    Place(out, BladePass(0.6 + 0.4 * (starting ? f : 1 - f), seed++), t,
          starting ? 0.4 + 0.6 * f : 1 - 0.6 * f);
    t += 1 / rate(t);
  }
  Signal tone =
      Shaped(Oscillator(kLen, whine), starting ? Line({{0, 0}, {kLen, 1}}) : Line({{0, 1}, {kLen, 0}}));
  Place(out, tone, 0, 0.06);
  return Shaped(out, starting ? Line({{0, 0.3}, {kLen - 0.2, 1}, {kLen + 0.2, 0}})
                              : Line({{0, 1}, {kLen * 0.8, 0.6}, {kLen + 0.2, 0}}));
}

// A siren: a bright, slightly hollow tone, so it carries like a horn.
Signal SirenVoice(const Signal& tone) { return LowPass(Saturated(tone, 1.5), Constant(3500)); }

Signal Ambulance() {
  // High and low, 0.6 s each: 576 and 462 whole cycles, so each half ends where it began.
  constexpr double kLoop = 1.2;
  Curve pitch = [](double t) { return std::fmod(t, kLoop) < kLoop / 2 ? 960.0 : 770.0; };
  Signal body = RingTone(kLoop, pitch, Wave::kSquare);
  Signal soft = RingTone(kLoop, pitch, Wave::kSine);
  return OnRing(Mixed({{&body, 0.35}, {&soft, 0.8}}), SirenVoice);
}

// The wail: up quickly, down slowly, once every four seconds.
Curve Wail(double loop_s) {
  return [loop_s](double t) {
    const double f = std::fmod(t, loop_s) / loop_s;
    const double shape = f < 0.3 ? std::sin(0.5 * std::numbers::pi * f / 0.3)
                                 : std::cos(0.5 * std::numbers::pi * (f - 0.3) / 0.7);
    return 650 + 850 * shape * shape;
  };
}

Signal PoliceCar() {
  constexpr double kLoop = 4;
  return OnRing(RingTone(kLoop, Wail(kLoop), Wave::kTriangle), SirenVoice);
}

Signal PoliceStart() {
  constexpr double kLen = 1.4;
  Signal tone = Oscillator(kLen, Glide({{0, 500}, {0.35, 1500}, {kLen, 600}}), Wave::kTriangle);
  return Shaped(SirenVoice(tone), Line({{0, 0}, {0.05, 1}, {1.0, 0.8}, {kLen, 0}}));
}

}  // namespace

std::vector<ClipRecipe> VehicleClips() {
  return {
      {"SE_bike", true, Moped},
      {"SE_bus", true, Bus},
      {"SE_car", true, Car},
      {"SE_carNormal", true, CarNormal},
      {"SE_tank", true, Tank},
      {"SE_heri", true, Helicopter},
      {"SE_heri_start", false, [] { return RotorRamp(true); }},
      {"SE_heri_end", false, [] { return RotorRamp(false); }},
      {"SE_siren", true, Ambulance},
      {"SE_patocar", true, PoliceCar},
      {"SE_patocar_start", false, PoliceStart},
  };
}

}  // namespace bake::sounds
