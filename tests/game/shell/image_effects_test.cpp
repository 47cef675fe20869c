// The camera's picture effects, drawn offscreen: the colour filter turns, greys and brightens the
// picture; the masked blur softens an edge only where its mask is white; a camera carrying both
// applies them in their order; an effect without a shader passes the picture on.
#include "game/shell/image_effects.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace shell_testing {
namespace {

using engine::Ref;
using Pixel = std::array<int, 3>;

constexpr int kWidth = 64, kHeight = 32;

class ImageEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::render::RegisterRenderTypes();
    ASSERT_TRUE(engine::render::Init(kWidth, kHeight, true)) << "no offscreen context";
    engine::render::SetSky(false);
    cam_ = engine::CreateObject("Main Camera");
    cam_->set_position({0, 0, -2});
    camera_ = cam_->Add<engine::Camera>();
    camera_->clear_color = {0.9f, 0.1f, 0.1f, 1};  // red on the left
    // A flat white card over the right half of the view.
    Ref<engine::Object> card = engine::CreateObject("Card");
    card->set_position({1, 0, 1});
    auto r = card->Add<engine::render::MeshRenderer>();
    r->mesh = engine::render::MakeBox({2, 4, 0.1f}, {1, 1, 1}, {1, 1, 1});
    r->materials.push_back({.name = "card", .shader = engine::render::shader::kUnlit});
  }
  void TearDown() override {
    engine::DestroyAllObjects();
    engine::render::SetSky(true);
    engine::render::Shutdown();
  }
  Pixel At(int x, int y) {
    engine::render::RunVisibility();
    engine::render::DrawFrame();
    int w = 0, h = 0;
    auto px = engine::render::ReadPixels(w, h);
    const uint8_t* p = &px[(size_t(y) * w + x) * 4];
    return {p[0], p[1], p[2]};
  }
  Ref<engine::Object> cam_;
  Ref<engine::Camera> camera_;
};

TEST_F(ImageEffects, TheFilterTurnsGreysAndBrightens) {
  Pixel red = At(4, kHeight / 2);
  EXPECT_GT(red[0], 200);
  auto filter = cam_->Add<ImageFilter>();
  filter->OnStart();
  EXPECT_EQ(At(4, kHeight / 2), red) << "all at 0 the filter changes nothing";
  struct Case {
    int hue;
    float contrast, brightness, saturation;
    const char* what;
    bool (*holds)(Pixel);
  };
  const Case cases[] = {
      {120, 0, 0, 0, "a third of a turn makes red green", [](Pixel p) { return p[1] > p[0] + 100; }},
      {0, 0, 0, -1, "no saturation is grey",
       [](Pixel p) { return std::abs(p[0] - p[1]) < 3 && std::abs(p[1] - p[2]) < 3; }},
      {0, 0, 1, 0, "brightness 1 lifts by half", [](Pixel p) { return p[1] > 140 && p[2] > 140; }},
      {0, -1, 0, 0, "no contrast is mid-grey", [](Pixel p) { return std::abs(p[0] - 128) < 3; }},
  };
  for (const Case& c : cases) {
    filter->Hue = c.hue;
    filter->Contrast = c.contrast;
    filter->Brightness = c.brightness;
    filter->Saturation = c.saturation;
    Pixel p = At(4, kHeight / 2);
    EXPECT_TRUE(c.holds(p)) << c.what << ": " << p[0] << "," << p[1] << "," << p[2];
  }
  // Without a shader the picture goes through as it is.
  filter->Shader.clear();
  filter->CreateMaterial();
  EXPECT_EQ(At(4, kHeight / 2), red);
}

TEST_F(ImageEffects, TheBlurSoftensTheEdgeWhereTheMaskIsWhiteAndEffectsChainInOrder) {
  // The edge between red and white runs down the middle; find it in the plain picture.
  int edge = -1;
  for (int x = 1; x < kWidth && edge < 0; ++x)
    if (At(x, kHeight / 2)[1] > 200) edge = x;
  ASSERT_GT(edge, 4);
  Pixel outside = At(edge - 1, kHeight / 2);
  auto blur = cam_->Add<BlurMask>();
  blur->BlurAmount = 3;
  const uint8_t black[4] = {0, 0, 0, 255}, white[4] = {255, 255, 255, 255};
  blur->maskTexture = engine::render::Texture::FromPixels(1, 1, black);
  blur->OnStart();
  EXPECT_EQ(At(edge - 1, kHeight / 2), outside) << "a black mask keeps the picture sharp";
  blur->maskTexture = engine::render::Texture::FromPixels(1, 1, white);
  Pixel soft = At(edge - 1, kHeight / 2);
  EXPECT_GT(soft[1], outside[1] + 20) << "white bleeds across the edge";

  // Blurred first, then greyed: the soft edge comes out grey.
  auto filter = cam_->Add<ImageFilter>();
  filter->Saturation = -1;
  filter->OnStart();
  Pixel both = At(edge - 1, kHeight / 2);
  EXPECT_LT(std::abs(both[0] - both[2]), 3);
  EXPECT_GT(both[1], outside[1] + 20);
  filter->set_enabled(false);
  EXPECT_EQ(At(edge - 1, kHeight / 2), soft) << "a disabled effect is skipped";
}

}  // namespace
}  // namespace shell_testing
