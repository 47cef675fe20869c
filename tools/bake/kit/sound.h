// Sounds and music as Ogg Vorbis. Effects are synthesised in code; music is a small text score played
// through a General MIDI sound font. Both give the same bytes on every run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/kit/picture.h"

namespace bake {

struct Audio {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;  // interleaved, -1..1
  double Seconds() const { return channels ? double(samples.size()) / channels / rate : 0; }
};

// Vorbis at quality 0..1. The stream's serial number is fixed, so equal audio gives equal files.
Bytes EncodeOgg(const Audio& audio, double quality = 0.5);
// Decodes any file libsndfile reads (for checks and tests).
Audio DecodeAudio(const Bytes& file);

// The General MIDI sound font that music is rendered with; throws when none is installed.
std::string FindSoundFont();

// Plays a score (see README: "tempo", "program", "length" and note lines) into stereo audio.
Audio RenderScore(std::string_view score, const std::string& sound_font, int rate = 44100);

}  // namespace bake
