// A small world for render tests: a camera at the origin looking along +z, and helpers to place
// coloured shapes and listen to visibility.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace engine::render::testing {

// Counts the visibility events its object hears.
class VisibilityCounter : public Component {
 public:
  void OnVisible() override { visible++; }
  void OnInvisible() override { invisible++; }
  int visible = 0, invisible = 0;
};

class RenderWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    camera_object = CreateObject("Camera");
    camera = camera_object->Add<Camera>();
  }
  void TearDown() override {
    DestroyAllObjects();
    FlushDestroyed();
  }
  Ref<Object> Box(std::string name, Vec3 at, Vec3 size = Vec3(1), Color albedo = Color::Hex(0xe8a084),
                  Ref<Object> parent = {}) {
    auto o = CreateObject(std::move(name), parent);
    o->set_position(at);
    auto r = o->Add<MeshRenderer>();
    r->mesh = MakeBox(size, albedo, DefaultShade(albedo));
    r->materials.push_back({.name = "body"});
    return o;
  }

  Ref<Object> camera_object;
  Ref<Camera> camera;
};

}  // namespace engine::render::testing
