/*
 * Sets the level of finished sample buffers, trims and fades their edges, and closes loops by
 * blending or adding what runs past the loop point onto the start. Decibels are relative to a
 * sample value of 1. The functions share no state, but folding a tail in can raise the peak, so
 * RenderLoop normalises after LoopedFold.
 */
#include "tools/bake/sounds/levels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sounds {

double PeakDb(const std::vector<float>& samples) {
  float peak = 0;
  for (float v : samples) peak = std::max(peak, std::abs(v));
  return peak > 0 ? 20 * std::log10(peak) : -200;
}

void Normalise(std::vector<float>& samples, double peak_db) {
  const double now = PeakDb(samples);
  if (now <= -200) return;
  const auto gain = static_cast<float>(std::pow(10.0, (peak_db - now) / 20));
  for (float& v : samples) v *= gain;
}

Signal Trimmed(Signal s, double floor_db) {
  const double threshold = std::pow(10.0, (PeakDb(s) + floor_db) / 20);
  size_t end = s.size();
  while (end > 0 && std::abs(s[end - 1]) < threshold) end--;
  s.resize(std::min(s.size(), end + Frames(0.02)));  // room for the fade-out
  return s;
}

Signal Faded(Signal s, double in_s, double out_s) {
  const size_t in = std::min(s.size(), Frames(in_s)), out = std::min(s.size(), Frames(out_s));
  for (size_t i = 0; i < in; i++) s[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; i++) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
  return s;
}

Signal LoopedCrossfade(const Signal& s, double loop_s) {
  const size_t loop = std::min(s.size(), Frames(loop_s));
  // A clip no longer than the loop has nothing to blend, so it comes back unchanged at its own
  // length.
  const size_t fade = std::min(loop, s.size() - loop);
  Signal out(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(loop));
  for (size_t i = 0; i < fade; i++) {
    // Equal power, since the two halves are not the same sound.
    const double f = (i + 0.5) / fade;
    const double in = std::sin(0.5 * std::numbers::pi * f), tail = std::cos(0.5 * std::numbers::pi * f);
    out[i] = static_cast<float>(in * s[i] + tail * s[loop + i]);
  }
  return out;
}

void PlaceWrapped(Signal& loop, const Signal& part, double at_s, double gain) {
  if (loop.empty()) return;
  const size_t at = Frames(at_s);
  for (size_t i = 0; i < part.size(); i++) loop[(at + i) % loop.size()] += static_cast<float>(gain * part[i]);
}

Curve WholeCycles(Curve pitch, double loop_s) {
  double cycles = 0;
  const size_t n = Frames(loop_s);
  for (size_t i = 0; i < n; i++) cycles += pitch(static_cast<double>(i) / kRate) / kRate;
  // A curve that adds up to 200.6 cycles is scaled by 201 / 200.6; the minimum of 1 keeps a very
  // slow tone from being scaled to 0 Hz.
  const double scale = cycles > 0 ? std::max(1.0, std::round(cycles)) / cycles : 1;
  return [pitch = std::move(pitch), scale](double t) { return scale * pitch(t); };
}

std::vector<float> LoopedFold(const std::vector<float>& samples, int channels, size_t loop_frames) {
  // A whole number of frames, so folded samples stay in their own channel.
  const size_t loop = std::min(samples.size(), loop_frames * channels);
  std::vector<float> out(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(loop));
  for (size_t i = loop; i < samples.size(); i++) out[(i - loop) % loop] += samples[i];
  return out;
}

}  // namespace bake::sounds
