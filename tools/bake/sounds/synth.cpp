/*
 * Renders sounds as plain sample buffers, steered by curves of time. A generator sizes its buffer
 * with Frames and asks its curves for a value at each sample's time; filters and shapers take a
 * buffer and return a new one, so a sound is built by nesting calls. Each curve owns its data and
 * counts seconds from the start of the buffer it is applied to. Noise draws from a Random local to
 * the call, so a result depends on the arguments alone, not on the order of calls.
 */
#include "tools/bake/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sounds {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double TimeOf(size_t i) { return static_cast<double>(i) / kRate; }

// A linear congruential generator: fast, and the same numbers on every machine.
struct Random {
  uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    // Keeps the top 24 bits, since the low bits of such a generator repeat soonest. 0 gives -1,
    // 8388608 gives 0, and the largest value stays just below 1.
    return static_cast<float>(state >> 8) / 8388608.f - 1.f;  // -1..1
  }
  float Unit() { return 0.5f * (Next() + 1.f); }  // 0..1
};

double WaveAt(Wave wave, double phase, double duty) {
  switch (wave) {
    case Wave::kSine:
      return std::sin(kTwoPi * phase);
    case Wave::kTriangle:
      // Starts at -1, not at 0 as the sine does: phase 0.25 gives 0, 0.5 gives 1, 0.75 gives 0
      // again.
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::kSaw:
      return 2 * phase - 1;
    case Wave::kSquare:
      return phase < 0.5 ? 1 : -1;
    case Wave::kPulse:
      return phase < duty ? 1 : -1;
  }
  return 0;
}

template <typename Points, typename Blend>
Curve Interpolated(Points points, Blend blend) {
  // Copied, because the array behind an initializer_list dies with the caller's expression while
  // the curve lives on.
  std::vector<std::pair<double, double>> p(points.begin(), points.end());
  return [p, blend](double t) {
    if (p.empty()) return 0.0;
    if (t <= p.front().first) return p.front().second;
    // Points must be in ascending time. Two points at the same time make a step, not a division by
    // zero: an earlier branch has taken every t below the first of them.
    for (size_t i = 1; i < p.size(); i++)
      if (t < p[i].first) {
        const double f = (t - p[i - 1].first) / (p[i].first - p[i - 1].first);
        return blend(p[i - 1].second, p[i].second, f);
      }
    return p.back().second;
  };
}

// Topology-preserving state-variable filter: stable while the cutoff sweeps.
enum class Band { kLow, kHigh, kBand };
Signal Filtered(const Signal& in, const Curve& cutoff, double q, Band band) {
  Signal out(in.size());
  double ic1 = 0, ic2 = 0;
  const double k = 1 / std::max(q, 0.05);
  for (size_t i = 0; i < in.size(); i++) {
    // The ceiling, 19845 Hz, keeps the tangent below away from its pole at half the sample rate.
    const double fc = std::clamp(cutoff(TimeOf(i)), 10.0, 0.45 * kRate);
    const double g = std::tan(std::numbers::pi * fc / kRate);
    const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const double v3 = in[i] - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    // Both states move only after v1 and v2 have been worked out from the old ones.
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    // The band output is not levelled: at the centre its gain is 1 / k, which is q, so a sharper
    // band is also a louder one.
    const double y = band == Band::kLow ? v2 : band == Band::kBand ? v1 : in[i] - k * v1 - v2;
    out[i] = static_cast<float>(y);
  }
  return out;
}

}  // namespace

size_t Frames(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate); }
double Seconds(const Signal& s) { return static_cast<double>(s.size()) / kRate; }

Curve Constant(double value) {
  return [value](double) { return value; };
}

Curve Line(std::initializer_list<std::pair<double, double>> points) {
  return Interpolated(points, [](double a, double b, double f) { return a + (b - a) * f; });
}

Curve Glide(std::initializer_list<std::pair<double, double>> points) {
  return Interpolated(points, [](double a, double b, double f) {
    // A ratio needs both ends above zero, so a segment that touches zero runs straight instead.
    // Otherwise halfway from 400 to 1600 is 800, not 1000.
    if (a <= 0 || b <= 0) return a + (b - a) * f;
    return a * std::pow(b / a, f);
  });
}

Curve Vibrato(Curve pitch, double rate_hz, double depth, double delay_s) {
  return [pitch = std::move(pitch), rate_hz, depth, delay_s](double t) {
    // The wobble fades in over 0.1 s: with a delay of 0.05 the pitch is plain until 0.05 s and
    // swings fully from 0.15 s.
    const double fade = std::clamp((t - delay_s) / 0.1, 0.0, 1.0);
    return pitch(t) * (1 + fade * depth * std::sin(kTwoPi * rate_hz * t));
  };
}

Curve Adsr(double attack, double decay, double sustain, double release, double length) {
  return [=](double t) {
    double level;
    if (t < attack)
      level = t / attack;
    else if (t < attack + decay)
      level = 1 - (1 - sustain) * (t - attack) / decay;
    else
      level = sustain;
    const double release_start = length - release;
    // The release scales whatever level has been reached, so it may begin during the attack or
    // decay of a short note without a jump.
    if (t > release_start) level *= std::max(0.0, 1 - (t - release_start) / release);
    return level;
  };
}

Curve Percussive(double attack, double decay_rate) {
  return [=](double t) { return t < attack ? t / attack : std::exp(-decay_rate * (t - attack)); };
}

Signal Oscillator(double seconds, Curve pitch, Wave wave, double duty) {
  Signal out(Frames(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); i++) {
    out[i] = static_cast<float>(WaveAt(wave, phase, duty));
    phase += pitch(TimeOf(i)) / kRate;
    // WaveAt expects a phase in 0..1. Taking the floor, not subtracting 1, also holds for negative
    // pitches and steps of more than a cycle.
    phase -= std::floor(phase);
  }
  return out;
}

Signal Fm(double seconds, Curve pitch, double ratio, Curve index) {
  Signal out(Frames(seconds));
  double carrier = 0, modulator = 0;
  for (size_t i = 0; i < out.size(); i++) {
    const double t = TimeOf(i);
    out[i] = static_cast<float>(std::sin(kTwoPi * carrier + index(t) * std::sin(kTwoPi * modulator)));
    const double f = pitch(t);
    carrier += f / kRate;
    modulator += f * ratio / kRate;
    carrier -= std::floor(carrier);
    modulator -= std::floor(modulator);
  }
  return out;
}

Signal Modal(double seconds, double base_hz, std::initializer_list<Partial> partials) {
  Signal out(Frames(seconds));
  for (const Partial& p : partials) {
    const double w = kTwoPi * base_hz * p.ratio / kRate;
    if (w >= std::numbers::pi) continue;  // above what the rate can hold
    for (size_t i = 0; i < out.size(); i++)
      out[i] += static_cast<float>(p.gain * std::sin(w * i) * std::exp(-p.decay * TimeOf(i)));
  }
  return out;
}

Signal WhiteNoise(double seconds, uint32_t seed) {
  Signal out(Frames(seconds));
  Random r{seed};
  for (float& s : out) s = r.Next();
  return out;
}

Signal BrownNoise(double seconds, uint32_t seed) {
  Signal out(Frames(seconds));
  Random r{seed};
  double level = 0;
  for (float& s : out) {
    level = 0.995 * level + 0.05 * r.Next();  // leaks, so it never wanders off
    // The leak leaves level with an RMS of about 0.29, so tripling it brings the noise to about
    // 0.87; single peaks can pass 1.
    s = static_cast<float>(level * 3);
  }
  return out;
}

Signal Crackle(double seconds, double per_second, double burst_s, uint32_t seed) {
  Signal out(Frames(seconds));
  Random r{seed};
  const size_t burst = std::max<size_t>(1, Frames(burst_s));
  const double chance = per_second / kRate;
  for (size_t i = 0; i < out.size(); i++) {
    if (r.Unit() >= chance) continue;
    const float gain = 0.3f + 0.7f * r.Unit();
    // Bursts may overlap and add up. They draw from the same generator as the click times, so a
    // new burst length also moves the later clicks.
    for (size_t k = 0; k < burst && i + k < out.size(); k++)
      out[i + k] += gain * r.Next() * std::exp(-5.f * static_cast<float>(k) / burst);
  }
  return out;
}

Signal LowPass(const Signal& in, Curve cutoff_hz, double q) { return Filtered(in, cutoff_hz, q, Band::kLow); }
Signal HighPass(const Signal& in, Curve cutoff_hz, double q) {
  return Filtered(in, cutoff_hz, q, Band::kHigh);
}
Signal BandPass(const Signal& in, Curve centre_hz, double q) {
  return Filtered(in, centre_hz, q, Band::kBand);
}

Signal Shaped(Signal s, const Curve& gain) {
  for (size_t i = 0; i < s.size(); i++) s[i] *= static_cast<float>(gain(TimeOf(i)));
  return s;
}

Signal Scaled(Signal s, double gain) {
  for (float& v : s) v *= static_cast<float>(gain);
  return s;
}

Signal Saturated(Signal s, double drive) {
  // Dividing by this maps an input of 1 to 1, so drive lifts the quiet parts: at 1.5, 0.1 becomes
  // about 0.16. Drive must not be 0, which would divide 0 by 0.
  const double norm = std::tanh(drive);
  for (float& v : s) v = static_cast<float>(std::tanh(drive * v) / norm);
  return s;
}

Signal Mixed(std::initializer_list<std::pair<const Signal*, double>> parts) {
  Signal out;
  for (const auto& [part, gain] : parts) Place(out, *part, 0, gain);
  return out;
}

void Place(Signal& into, const Signal& part, double at_s, double gain) {
  const size_t at = Frames(at_s);
  // Only ever grows, and the new samples are zero, so a part placed past the end leaves silence
  // before it.
  if (into.size() < at + part.size()) into.resize(at + part.size());
  for (size_t i = 0; i < part.size(); i++) into[at + i] += static_cast<float>(gain * part[i]);
}

Signal Echoed(const Signal& in, double delay_s, double feedback, double tail_s) {
  Signal out = in;
  out.resize(in.size() + Frames(tail_s));
  const size_t d = std::max<size_t>(1, Frames(delay_s));
  // Reads samples that already hold echoes, so one pass gives the whole series: feedback 0.5
  // yields 0.5, 0.25, 0.125. A delay of at least one sample keeps it from reading the sample being
  // written.
  for (size_t i = d; i < out.size(); i++) out[i] += static_cast<float>(feedback * out[i - d]);
  return out;
}

}  // namespace bake::sounds
