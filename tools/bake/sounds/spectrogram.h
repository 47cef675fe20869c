// A picture of a clip to judge it by eye: its waveform on top, its spectrogram (time across, pitch up on
// a log scale, loudness as colour) below, and its name.
#pragma once

#include <string>

#include "tools/bake/kit/picture.h"
#include "tools/bake/kit/sound.h"

namespace bake::sounds {

Picture Spectrogram(const Audio& audio, const std::string& title, int width = 900, int height = 360);

}  // namespace bake::sounds
