// Music tracks: a score rendered through the General MIDI font into a stereo loop.
#pragma once

#include <string_view>

#include "tools/bake/kit/sound.h"

namespace bake::sounds {

// The score's "length" is the loop point. What still rings past it (notes held over, the font's reverb)
// is rendered too and laid over the start, so the loop sounds as if it had played around before.
Audio RenderLoop(std::string_view score, const std::string& sound_font);

}  // namespace bake::sounds
