#include "engine/render/texture.h"

#include "engine/render/mipmaps.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::render {
namespace {

std::vector<uint8_t> Pixels(uint8_t red) {
  std::vector<uint8_t> rgba(4 * 4 * 4, 255);
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = red;
  return rgba;
}

// Models that carry the same picture share one texture while any copy of it lives.
TEST(Texture, AlikePixelsShareOneTextureWhileItLives) {
  auto red = Pixels(200), other = Pixels(10);
  Texture a = Texture::FromSharedPixels(4, 4, red.data());
  Texture b = Texture::FromSharedPixels(4, 4, red.data());
  EXPECT_EQ(a.data(), b.data());
  EXPECT_NE(Texture::FromSharedPixels(4, 4, other.data()).data(), a.data());
  EXPECT_NE(Texture::FromSharedPixels(2, 8, red.data()).data(), a.data()) << "another shape";
  EXPECT_NE(Texture::FromPixels(4, 4, red.data()).data(), a.data()) << "made to be its own";
  std::weak_ptr<TextureData> gone = a.data();
  a = b = {};
  EXPECT_TRUE(gone.expired()) << "the list of shared pictures holds none of them";
  EXPECT_EQ(Texture::FromSharedPixels(4, 4, red.data()).width(), 4);
}

// Each level below is the rounded mean of the texels it covers, as GL's own filter makes it; a side
// of one texel stays one.
TEST(Texture, MipmapLevelsHalveByTheMeanOfWhatTheyCover) {
  struct Case {
    int w, h;
    std::vector<uint8_t> above;
    int want_w, want_h;
    std::vector<uint8_t> want;
  };
  const Case cases[] = {
      {2, 2, {0, 10, 20, 255, 1, 11, 21, 255, 2, 12, 22, 255, 4, 14, 24, 0}, 1, 1, {2, 12, 22, 191}},
      {4,
       1,
       {0, 0, 0, 0, 255, 255, 255, 255, 10, 20, 30, 40, 11, 21, 31, 41},
       2,
       1,
       {128, 128, 128, 128, 11, 21, 31, 41}},
      {1, 2, {100, 0, 0, 255, 201, 0, 0, 255}, 1, 1, {151, 0, 0, 255}},
      {1, 1, {7, 8, 9, 10}, 1, 1, {7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    MipLevel below = HalvePicture(c.w, c.h, c.above.data());
    EXPECT_EQ(below.width, c.want_w) << c.w << "x" << c.h;
    EXPECT_EQ(below.height, c.want_h) << c.w << "x" << c.h;
    EXPECT_EQ(below.rgba, c.want) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace engine::render
