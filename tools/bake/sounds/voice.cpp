/*
 * Makes a voice by filtering a rough, buzzing source, and strings such voices into calls. Call
 * turns each syllable and the shared throat into a VoiceSpec; Voice renders that through three
 * moving band filters and applies the loudness last. A breath onset goes through Voice as well, so
 * it takes the colour of the vowel that follows. A spec needs at least one vowel, in ascending
 * time, because the formant curves read the first one unchecked.
 */
#include "tools/bake/sounds/voice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bake::sounds {

namespace {

// The gains of the second and third formants are relative to the first, which is mixed at 1.
struct Formants {
  double f1, f2, f3, gain2, gain3;
};

// A grown-up's formants; children scale them up.
Formants FormantsOf(Vowel v) {
  switch (v) {
    case Vowel::kA:
      return {800, 1200, 2500, 0.6, 0.25};
    case Vowel::kE:
      return {480, 1900, 2600, 0.45, 0.25};
    case Vowel::kI:
      return {300, 2300, 3000, 0.35, 0.3};
    case Vowel::kO:
      return {500, 850, 2500, 0.5, 0.15};
    case Vowel::kU:
      return {330, 800, 2300, 0.3, 0.1};
    case Vowel::kM:
      return {250, 1100, 2400, 0.08, 0.04};
    case Vowel::kN:
      return {280, 1600, 2600, 0.12, 0.06};
  }
  return {500, 1500, 2500, 0.5, 0.2};
}

// Each formant value over time, gliding between the vowels' targets.
Curve FormantCurve(const std::vector<std::pair<double, Vowel>>& vowels, double scale,
                   double (*pick)(const Formants&)) {
  std::vector<std::pair<double, double>> points;
  for (const auto& [t, v] : vowels) points.emplace_back(t, scale * pick(FormantsOf(v)));
  return [points](double t) {
    if (t <= points.front().first) return points.front().second;
    for (size_t i = 1; i < points.size(); i++)
      if (t < points[i].first) {
        const double f = (t - points[i - 1].first) / (points[i].first - points[i - 1].first);
        // Eases in and out, so a formant does not turn sharply at a vowel. The glide is by ratio:
        // halfway from kA to kI the first formant is the root of 800 * 300, about 490 Hz.
        const double smooth = f * f * (3 - 2 * f);
        return points[i - 1].second * std::pow(points[i].second / points[i - 1].second, smooth);
      }
    return points.back().second;
  };
}

Signal Source(const VoiceSpec& spec, uint32_t seed) {
  const Signal saw = Oscillator(spec.seconds, spec.pitch, Wave::kSaw);
  const Signal soft = Oscillator(spec.seconds, spec.pitch, Wave::kTriangle);
  const Signal noise = WhiteNoise(spec.seconds, seed);
  Signal flutter = LowPass(WhiteNoise(spec.seconds, seed + 7), Constant(spec.growl_hz), 0.9);
  // Slow noise is faint; brought to unit strength, `growl` reads as the depth of the flutter.
  double power = 0;
  for (float v : flutter) power += double(v) * v;
  const double rms = flutter.empty() ? 1 : std::sqrt(power / flutter.size());
  Signal out(saw.size());
  for (size_t i = 0; i < out.size(); i++) {
    const double tone = spec.buzz * saw[i] + (1 - spec.buzz) * soft[i];
    const double rough = 1 + spec.growl * flutter[i] / std::max(rms, 1e-9);
    // The flutter can swing below -1 / growl; clamping at 0 then mutes the source instead of
    // flipping its sign.
    out[i] = static_cast<float>(((1 - spec.breath) * tone + spec.breath * noise[i]) * std::max(0.0, rough));
  }
  return out;
}

// The consonant before a syllable, and how long it runs before the voice sets in.
std::pair<Signal, double> OnsetOf(Onset onset, Vowel vowel, double scale, uint32_t seed) {
  switch (onset) {
    case Onset::kNone:
      return {{}, 0};
    case Onset::kBreath: {
      // Breath at 1 removes the tone altogether, so the pitch can stay at its default.
      VoiceSpec h{.seconds = 0.07,
                  .loudness = Line({{0, 0}, {0.05, 0.35}, {0.07, 0.2}}),
                  .vowels = {{0, vowel}},
                  .formant_scale = scale,
                  .breath = 1};
      // The lead is shorter than the sound: the last 0.02 s of breath runs under the voice, which
      // leaves no hole between them. The pop and the click overlap by 0.005 s.
      return {Voice(h, seed), 0.05};
    }
    case Onset::kPop:
      return {Shaped(LowPass(WhiteNoise(0.015, seed), Constant(1500)), Percussive(0.001, 250)), 0.01};
    case Onset::kClick:
      return {Shaped(BandPass(WhiteNoise(0.03, seed), Constant(2800 * scale), 2), Percussive(0.001, 150)),
              0.025};
  }
  return {{}, 0};
}

}  // namespace

Signal Voice(const VoiceSpec& spec, uint32_t seed) {
  const Signal source = Source(spec, seed);
  const double s = spec.formant_scale;
  const Curve f1 = FormantCurve(spec.vowels, s, [](const Formants& f) { return f.f1; });
  const Curve f2 = FormantCurve(spec.vowels, s, [](const Formants& f) { return f.f2; });
  const Curve f3 = FormantCurve(spec.vowels, s, [](const Formants& f) { return f.f3; });
  // The gains take a scale of 1, as throat size moves the formants but not their balance.
  const Curve g2 = FormantCurve(spec.vowels, 1, [](const Formants& f) { return f.gain2; });
  const Curve g3 = FormantCurve(spec.vowels, 1, [](const Formants& f) { return f.gain3; });
  const Signal b1 = BandPass(source, f1, 5), b2 = BandPass(source, f2, 7), b3 = BandPass(source, f3, 9);
  Signal out(source.size());
  for (size_t i = 0; i < out.size(); i++) {
    const double t = static_cast<double>(i) / kRate;
    out[i] = static_cast<float>((b1[i] + g2(t) * b2[i] + g3(t) * b3[i]) * spec.loudness(t));
  }
  return out;
}

Signal Call(const Throat& throat, const std::vector<Syllable>& syllables, uint32_t seed) {
  Signal out;
  double at = 0;
  for (const Syllable& s : syllables) {
    VoiceSpec v;
    v.seconds = s.seconds;
    v.pitch = Vibrato(Glide({{0, s.from_hz}, {s.seconds, s.to_hz}}), throat.vibrato_hz, throat.vibrato, 0.05);
    // Short syllables get shorter ramps: 0.06 s gives 0.012 and 0.024, while 0.28 s reaches the
    // caps of 0.025 and 0.08.
    const double attack = std::min(0.025, s.seconds * 0.2), release = std::min(0.08, s.seconds * 0.4);
    v.loudness = Adsr(attack, s.seconds * 0.3, 0.8, release, s.seconds);
    v.vowels = {{0, s.from}, {s.seconds, s.to}};
    v.formant_scale = throat.formant_scale;
    v.breath = throat.breath;
    v.growl = throat.growl;
    v.growl_hz = throat.growl_hz;
    v.buzz = throat.buzz;
    // The offset gives the onset other noise than the voice it overlaps. It must be read before
    // seed is stepped below.
    const auto [consonant, lead] = OnsetOf(s.onset, s.from, throat.formant_scale, seed + 1000);
    Place(out, consonant, at, s.gain);
    Place(out, Voice(v, seed++), at + lead, s.gain);
    // A 0.2 s syllable with a breath and a gap of 0.04 puts the next one 0.29 s later. The gap
    // after the last syllable adds no samples.
    at += lead + s.seconds + s.gap;
  }
  return out;
}

}  // namespace bake::sounds
