// Pictures read from content: one file shown many times is read and held once.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/resources.h"
#include "engine/render/texture.h"

namespace engine::render {
namespace {

// A 1 x 1 PNG, written by hand.
constexpr uint8_t kOnePixelPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x64, 0xf8, 0xcf, 0x50, 0x0f, 0x00, 0x03, 0x86, 0x01, 0x80,
    0x5a, 0x34, 0x7d, 0x6b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(TextureLoad, OneFileIsSharedWhileHeldAndEditsStayTheirOwn) {
  auto dir = std::filesystem::path(::testing::TempDir()) / "texture_load";
  std::filesystem::create_directories(dir / "Img");
  std::ofstream(dir / "Img" / "dot.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(kOnePixelPng), sizeof kOnePixelPng);
  resources::SetRoot(dir);

  Texture a = Texture::Load("Img/dot.png");
  ASSERT_TRUE(a);
  EXPECT_EQ(a.width(), 1);
  EXPECT_EQ(Texture::Load("Img/dot").data(), a.data()) << "named without its extension, the same file";

  Texture edited = Texture::Load("Img/dot.png");
  const uint8_t red[4 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
  edited.Update(2, 2, red);
  EXPECT_EQ(a.width(), 1) << "an edit of one load leaves the others as read";
  EXPECT_EQ(edited.width(), 2);

  std::weak_ptr<TextureData> held = a.data();
  a = {};
  EXPECT_TRUE(held.expired()) << "once nobody holds the picture it is let go";
  EXPECT_TRUE(Texture::Load("Img/dot.png")) << "and read again when asked for";
}

}  // namespace
}  // namespace engine::render
