// The shader swaps of what the player is, touches and carries: the silhouette that shows through
// walls, the glow of a fusion candidate and its undo, and the objects that keep their own look.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/player.h"

namespace {

using engine::Ref;
namespace shader = engine::render::shader;

// A model with its meshes one level down, each material tinted so the swap's colour rule shows.
Ref<engine::Object> Model(const std::string& name) {
  Ref<engine::Object> root = engine::CreateObject(name);
  auto r = engine::CreateObject("body", root)->Add<engine::render::SkinnedMeshRenderer>();
  r->materials = {{.name = "skin", .color = {0.5f, 0.5f, 0.5f, 1}},
                  {.name = "coat", .shader = shader::kUnlit, .color = {0.5f, 0.5f, 0.5f, 1}}};
  return root;
}

const engine::render::Material& Mat(const Ref<engine::Object>& m, int i) {
  return m->GetInChildren<engine::render::MeshRenderer>()->materials[i];
}

class Shaders : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::DestroyAllObjects();
    Player::_shaders_gattai.clear();
    Player::_shaders_gattai_pre.clear();
  }
};

TEST_F(Shaders, SilhouetteForHumansAndAnimalsAndNotForFurniture) {
  Ref<engine::Object> girl = Model("f02_blazer_000_l"), bear = Model("bear"), desk = Model("SchoolDesk3");
  Player::setShader_silhouette(girl, false, false, false, true);
  Player::setShader_silhouette(bear, false, false, false, false);
  Player::setShader_silhouette(desk, false, false, false, true);
  for (int i : {0, 1}) {
    EXPECT_EQ(Mat(girl, i).shader, shader::kSilhouette);
    EXPECT_EQ(Mat(girl, i).color.r, 0.5f) << "a human keeps its colours";
    EXPECT_EQ(Mat(bear, i).shader, shader::kSilhouette);
    EXPECT_EQ(Mat(bear, i).color.r, 1) << "an animal is drawn white under its vertex colours";
  }
  EXPECT_EQ(Mat(desk, 0).shader, "");
  EXPECT_EQ(Mat(desk, 1).shader, shader::kUnlit);
}

TEST_F(Shaders, TheHighlightIsUndoneAndFusionKeepsWhatWasUnderIt) {
  Ref<engine::Object> cat = Model("cat"), bus = Model("SchoolBus");
  Player::setShader_silhouette(cat, false, true, false, false);
  EXPECT_EQ(Mat(cat, 0).shader, shader::kHighlight);
  EXPECT_EQ(Mat(cat, 1).shader, shader::kHighlight);
  Player::ResetSMR_pre(cat, false);
  EXPECT_EQ(Mat(cat, 0).shader, "");
  EXPECT_EQ(Mat(cat, 1).shader, shader::kUnlit);
  EXPECT_TRUE(Player::_shaders_gattai_pre.empty());

  Player::setShader_silhouette(bus, false, true, false, false);
  EXPECT_EQ(Mat(bus, 1).shader, shader::kUnlit) << "a bus records its shaders but does not glow";

  // Highlighted, then fused: the fusion look remembers the shaders from before the highlight.
  Player::setShader_silhouette(cat, false, true, false, false);
  Player::setShader_silhouette(cat, true, false, false, false);
  EXPECT_EQ(Mat(cat, 1).shader, shader::kSilhouette);
  Player::ResetSMR(cat);
  EXPECT_EQ(Mat(cat, 0).shader, "");
  EXPECT_EQ(Mat(cat, 1).shader, shader::kUnlit);
  EXPECT_TRUE(Player::_shaders_gattai.empty());
}

}  // namespace
