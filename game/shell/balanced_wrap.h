// Balanced wrapping: a text that breaks into more than one line gets the narrowest width that keeps
// as many lines, so that its lines come out alike instead of a full one over a word or two (or over
// the last two letters of a sentence).
#pragma once

#include <string_view>

namespace Com {

// The height the letters of msg take at font size `size` (its tags may change it), wrapped at `width`
// canvas units (0 or less: at its own line breaks only); measured alike in every window.
float WrappedHeight(std::string_view msg, float width, float size);
// The width, at most `width` canvas units, at which msg keeps the lines it has at `width`, all alike;
// with a little to spare, since each window shapes the text at its own scale.
float BalancedWidth(std::string_view msg, float width, float size);

}  // namespace Com
