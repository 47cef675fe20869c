// The accessory colours come back part by part, keyed by the accessory's name.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/store.h"
#include "game/home/slider_manager.h"
#include "game/shell/stored_settings.h"
#include "tests/engine/platform/temp_dir.h"

namespace {

// Builds a two-part accessory whose materials differ by name, as the material name is part of the
// storage key. Colours are left at the default, which the armband check below expects to be white.
engine::Ref<engine::Object> Accessory(const char* name) {
  auto root = engine::CreateObject(name);
  for (const char* material : {"wing_l", "wing_r"}) {
    auto part = engine::CreateObject(material, root)->Add<engine::render::MeshRenderer>();
    part->materials.push_back({});
    part->materials.back().name = material;
  }
  return root;
}

engine::render::Material& Part(engine::Ref<engine::Object> m, int i) {
  return m->GetAllInChildren<engine::render::MeshRenderer>(true).at(size_t(i))->materials.front();
}

TEST(AccessoryColourTest, StoredColoursComeBackOnTheirOwnAccessoryOnly) {
  TempDir dir;
  engine::store::Open(dir.path / "save.db");
  auto wing = Accessory("equipBack");
  Part(wing, 0).color = {0.2f, 0.4f, 0.6f, 0.5f};
  Part(wing, 1).color = {0.9f, 0.1f, 0.3f, 1};
  SliderManager::SaveColor(wing, "equipBack");
  // SaveColor commits by itself; no Save call is made here.
  EXPECT_FALSE(Com::Storage().HasPending());

  // A new object of the same name starts with default colours, so what it shows after loading came
  // from the store.
  auto again = Accessory("equipBack");
  auto armband = Accessory("equipLeftArm");
  SliderManager::LoadColor(again);
  SliderManager::LoadColor(armband);
  EXPECT_EQ(Part(again, 0).color, engine::Color(0.2f, 0.4f, 0.6f, 1));  // alpha is always 1
  EXPECT_EQ(Part(again, 1).color, engine::Color(0.9f, 0.1f, 0.3f, 1));
  EXPECT_EQ(Part(armband, 0).color, engine::Color(1, 1, 1, 1));  // nothing stored for it

  // Drops just the green of wing_r: its 0.1 becomes 0 on the next load, while red 0.9 and blue 0.3
  // come back.
  Com::Storage().Delete(SliderManager::KeyBase("equipBack", "wing_r") + "_g");
  SliderManager::LoadColor(again);
  EXPECT_EQ(Part(again, 1).color, engine::Color(0.9f, 0, 0.3f, 1));  // a missing channel reads 0
  engine::DestroyAllObjects();
  engine::FlushDestroyed();
  engine::store::Close();
}

}  // namespace
