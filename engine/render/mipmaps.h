// Mipmaps made on the CPU. Asking GL for them makes a software renderer draw each level as a blit,
// waiting for its rasteriser threads at every level: a few icons cost tens of milliseconds that way,
// while halving a picture here costs a fraction of one.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::render {

struct MipLevel {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // straight RGBA8, rows top to bottom
};

// The level below one of width x height: each texel the rounded mean of the 2 x 2 (or, once a side
// is 1, the 2) texels it covers, as GL's own box filter makes it. A side of 1 stays 1.
MipLevel HalvePicture(int width, int height, const uint8_t* rgba);

}  // namespace engine::render
