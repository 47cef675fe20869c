#include "engine/render/mipmaps.h"

#include <algorithm>

namespace engine::render {

MipLevel HalvePicture(int width, int height, const uint8_t* rgba) {
  MipLevel out;
  out.width = std::max(1, width / 2);
  out.height = std::max(1, height / 2);
  out.rgba.resize(size_t(out.width) * out.height * 4);
  // A side that cannot halve takes the same texel twice, so every texel is a mean of four.
  const int dx = width > 1 ? 1 : 0, dy = height > 1 ? 1 : 0;
  const size_t stride = size_t(width) * 4;
  for (int y = 0; y < out.height; ++y) {
    const uint8_t* top = rgba + size_t(y * (1 + dy)) * stride;
    const uint8_t* bottom = top + dy * stride;
    uint8_t* dst = &out.rgba[size_t(y) * out.width * 4];
    for (int x = 0; x < out.width; ++x) {
      const size_t left = size_t(x * (1 + dx)) * 4, right = left + dx * 4;
      for (int c = 0; c < 4; ++c)
        dst[x * 4 + c] =
            uint8_t((top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c] + 2) / 4);
    }
  }
  return out;
}

}  // namespace engine::render
