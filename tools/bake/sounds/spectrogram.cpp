/*
 * Draws a clip as a waveform strip above a log-frequency heat map. The audio is mixed to mono,
 * then each pixel column takes one windowed Fft, whose bins are looked up per row and coloured by
 * Heat. Cairo draws the waveform, the heat map is written straight into the pixels, and Cairo then
 * adds the octave lines and caption, which must come last to lie on top.
 */
#include "tools/bake/sounds/spectrogram.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace bake::sounds {

namespace {

// Must stay a power of two, because Fft halves its input down to single values.
constexpr int kWindow = 2048;  // samples an analysis: 46 ms at 44.1 kHz, fine enough for bass notes
constexpr double kLowHz = 40, kHighHz = 16000;
constexpr double kFloorDb = -100;
constexpr int kWaveHeight = 60, kTitleHeight = 22;

// Transforms in place: the values are first put in bit-reversed order, then transforms of length 1
// are merged into lengths 2, 4 and so on up to n.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; i++) {
    // Steps j as a counter whose carry runs from the top bit down: for n = 8, i = 1, 2, 3 gives j
    // = 4, 2, 6.
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    // Swapping only when i < j moves each pair once; a second swap would undo the first.
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (size_t k = 0; k < len / 2; k++, w *= step) {
        const auto u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

std::vector<float> Mono(const Audio& a) {
  const size_t frames = a.samples.size() / std::max(1, a.channels);
  std::vector<float> out(frames);
  for (size_t i = 0; i < frames; i++) {
    float sum = 0;
    for (int c = 0; c < a.channels; c++) sum += a.samples[i * a.channels + c];
    out[i] = sum / a.channels;
  }
  return out;
}

// Dark blue through magenta and orange to pale yellow, as loudness rises.
void Heat(double f, double& r, double& g, double& b) {
  f = std::clamp(f, 0.0, 1.0);
  r = std::clamp(1.8 * f - 0.1, 0.0, 1.0);
  g = std::clamp(2.2 * f * f - 0.2, 0.0, 1.0);
  b = std::clamp(0.35 + 1.2 * f - 1.6 * f * f + f * f * f, 0.0, 1.0);
}

}  // namespace

Picture Spectrogram(const Audio& audio, const std::string& title, int width, int height) {
  Picture p(width, height);
  cairo_t* cr = p.Cairo();
  SetColour(cr, 0x101018);
  cairo_paint(cr);
  const std::vector<float> mono = Mono(audio);
  const int spec_top = kTitleHeight + kWaveHeight, spec_height = height - spec_top;

  // The waveform, as the highest and lowest sample per column.
  SetColour(cr, 0x7fd0ff);
  for (int x = 0; x < width && !mono.empty(); x++) {
    // A clip with fewer samples than columns would give empty ranges, so each column takes at
    // least one sample.
    const size_t a = mono.size() * x / width, b = std::max(a + 1, mono.size() * (x + 1) / width);
    const auto [lo, hi] = std::minmax_element(mono.begin() + a, mono.begin() + std::min(b, mono.size()));
    const double mid = kTitleHeight + kWaveHeight / 2.0;
    // At least one pixel high, so a silent stretch still shows as a line.
    cairo_rectangle(cr, x, mid - *hi * kWaveHeight / 2, 1, std::max(1.0, (*hi - *lo) * kWaveHeight / 2.0));
  }
  cairo_fill(cr);

  const double rate = audio.rate;
  std::vector<std::complex<double>> bins(kWindow);
  uint32_t* pixels = p.MutablePixels();  // the surface is exactly `width` pixels a row
  for (int x = 0; x < width && !mono.empty(); x++) {
    const auto centre = static_cast<long>(mono.size() * (x + 0.5) / width);
    for (int i = 0; i < kWindow; i++) {
      const long at = centre - kWindow / 2 + i;
      const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (kWindow - 1));
      // Near the ends of the clip the window hangs over the edge, and the missing samples count as
      // zero.
      bins[i] = at >= 0 && at < static_cast<long>(mono.size()) ? mono[at] * hann : 0.0;
    }
    Fft(bins);
    for (int y = 0; y < spec_height; y++) {
      // Rows are spaced evenly in the logarithm of frequency, highest at the top; halfway down is
      // 800 Hz, the geometric mean of 40 and 16000.
      const double hz = kLowHz * std::pow(kHighHz / kLowHz, 1 - (y + 0.5) / spec_height);
      // The cap keeps the index in the lower half of the bins when the sample rate is too low to
      // reach the top rows: at 22050 Hz, 16000 Hz would be bin 1486 and is held at 1023.
      const auto bin = std::min<size_t>(kWindow / 2 - 1, static_cast<size_t>(hz * kWindow / rate));
      // A sine of amplitude 1 under the Hann window peaks near kWindow / 4, so this brings it to
      // about 1, or 0 dB.
      const double magnitude = std::abs(bins[bin]) / (kWindow / 4.0);
      const double db = 20 * std::log10(magnitude + 1e-9);
      double r, g, b;
      Heat(std::pow(1 - db / kFloorDb, 1.6), r, g, b);
      pixels[(spec_top + y) * width + x] = 0xff000000u | static_cast<uint32_t>(r * 255) << 16 |
                                           static_cast<uint32_t>(g * 255) << 8 |
                                           static_cast<uint32_t>(b * 255);
    }
  }
  // Cairo has to be told that the pixels changed behind its back before it draws on them again.
  p.MarkDirty();

  // Octave lines at every C from C2 up, so pitches can be read off.
  cairo_set_line_width(cr, 1);
  for (double hz = 65.41; hz < kHighHz; hz *= 2) {
    // The inverse of the row-to-frequency formula above; change both together or the lines will no
    // longer match the heat map.
    const double y = spec_top + spec_height * (1 - std::log(hz / kLowHz) / std::log(kHighHz / kLowHz));
    SetColour(cr, 0xffffff, 0.25);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, width, y);
    cairo_stroke(cr);
  }
  SetColour(cr, 0xffffff);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 14);
  cairo_move_to(cr, 6, 16);
  // The first five characters of the six-decimal text, so 2.5 seconds reads "2.500".
  const std::string caption = title + "   " + std::to_string(audio.Seconds()).substr(0, 5) + " s";
  cairo_show_text(cr, caption.c_str());
  return p;
}

}  // namespace bake::sounds
