#include "engine/render/texture.h"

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

}  // namespace
}  // namespace engine::render
