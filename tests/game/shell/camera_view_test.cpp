// The game camera keeps the player in view: walls pull it in and let it glide back out, and what
// stands between it and the player stops drawing, down to the meshes below a model's collider.
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/shell/camera_clearance.h"
#include "game/shell/cover_transparent.h"
#include "ui_services_fixture.h"

namespace shell_testing {
namespace {

using engine::Ref;
using engine::Vec3;

class CameraView : public UiServicesTest {
 protected:
  void SetUp() override {
    UiServicesTest::SetUp();
    engine::physics::Install();
    engine::time::SetUnscaledSource([this] { return now_; });
  }
  void TearDown() override {
    engine::time::SetUnscaledSource({});
    UiServicesTest::TearDown();
  }
  void Frame(double seconds = 1.0 / 60) {
    now_ += seconds;
    engine::time::BeginFrame();
    engine::physics::StepWorld();
  }
  static Ref<engine::Object> Box(const std::string& name, Vec3 at, Vec3 size, int layer = 0) {
    Ref<engine::Object> o = engine::CreateObject(name);
    o->set_position(at);
    o->set_layer(layer);
    o->Add<engine::BoxCollider>()->set_size(size);
    return o;
  }
  double now_ = 100;
};

TEST_F(CameraView, AWallPullsTheCameraInAtOnceAndLetsItGlideBackOut) {
  // The player's own box holds the pivot: it never counts as a wall.
  Ref<engine::Object> player = Box("Player", {0, 0.8f, 0}, {0.4f, 1.6f, 0.4f});
  Ref<engine::Object> pivot = engine::CreateObject("Camera Pivot", player);
  pivot->set_local_position({0, 0.45f, 0});
  Ref<engine::Object> cam = engine::CreateObject("Main Camera", pivot);
  cam->set_local_position({0, 0, -3});
  auto camera = cam->Add<engine::Camera>();
  camera->near_plane = 0.3f;
  auto clearance = cam->Add<CameraClearance>();
  clearance->ignore_ = player;
  clearance->OnStart();
  Frame();
  clearance->OnLateFrame();
  EXPECT_FLOAT_EQ(cam->local_position().z, -3) << "nothing in the way";
  EXPECT_FLOAT_EQ(camera->near_plane, 0.3f);

  Ref<engine::Object> wall = Box("Wall", {0, 1, -1.5f}, {4, 4, 0.2f});
  Frame();
  clearance->OnLateFrame();
  float pulled = -cam->local_position().z;
  EXPECT_LT(pulled, 1.4f - clearance->radius + 0.01f) << "in front of the wall, a radius short of it";
  EXPECT_GT(pulled, 1.0f);
  EXPECT_LT(camera->near_plane, 0.1f) << "close to a wall the view's corners must not reach into it";

  // Whoever places the camera still decides where it wants to be: a new rest pose is kept.
  cam->set_local_position({0.5f, 0, -2.5f});
  clearance->OnLateFrame();
  EXPECT_LT(-cam->local_position().z, 1.4f);

  engine::DestroyNow(wall);
  Frame();
  clearance->OnLateFrame();
  float next = -cam->local_position().z;
  EXPECT_GT(next, pulled);
  EXPECT_LT(next, 2.5f) << "out again gently, not in one jump";
  for (int i = 0; i < 120; ++i) {
    Frame();
    clearance->OnLateFrame();
  }
  EXPECT_EQ(cam->local_position(), Vec3(0.5f, 0, -2.5f));
  EXPECT_FLOAT_EQ(camera->near_plane, 0.3f) << "the configured near plane is back";

  // A near plane that hides the view (behind the opening panel) is left alone even near a wall.
  camera->near_plane = 9999;
  Box("Wall", {0, 1, -1.5f}, {4, 4, 0.2f});
  Frame();
  clearance->OnLateFrame();
  EXPECT_FLOAT_EQ(camera->near_plane, 9999);
}

TEST_F(CameraView, PostsDoNotPullTheCameraInButWallsBehindThemDo) {
  struct Case {
    const char* what;
    std::vector<std::pair<Vec3, Vec3>> boxes;  // centre and size
    float clear;                               // of 3 m wanted, metres from the pivot
  };
  const float r = CameraClearance().radius;
  for (const Case& c : std::vector<Case>{
           {"a pillar", {{{0, 1, -1}, {0.2f, 3.3f, 0.2f}}}, 3},
           {"two lamp posts", {{{0, 1, -0.8f}, {0.15f, 4, 0.15f}}, {{0, 1, -1.6f}, {0.3f, 4, 0.3f}}}, 3},
           {"a wall", {{{0, 1, -1}, {4, 4, 0.2f}}}, 0.9f - r},
           {"a wall behind a pillar",
            {{{0, 1, -0.8f}, {0.2f, 3, 0.2f}}, {{0, 1, -2}, {4, 4, 0.2f}}},
            1.9f - r},
           {"a low thin rail is a wall", {{{0, 1, -1}, {0.2f, 0.1f, 0.2f}}}, 0.9f - r},
           {"a post where the camera would stand", {{{0, 1, -2.8f}, {0.2f, 3, 0.2f}}}, 2.7f - r},
       }) {
    std::vector<Ref<engine::Object>> made;
    for (auto [at, size] : c.boxes) made.push_back(Box("Set", at, size));
    Frame();
    CameraClearance clearance;
    EXPECT_NEAR(clearance.ClearDistance({0, 1, 0}, {0, 0, -1}, 3), c.clear, 0.02f) << c.what;
    for (auto& m : made) engine::DestroyNow(m);
  }
}

TEST_F(CameraView, PulledIntoTheHeadTheBodyStopsDrawingUntilThereIsRoom) {
  Ref<engine::Object> player = Box("Player", {0, 0.8f, 0}, {0.4f, 1.6f, 0.4f});
  auto body = engine::CreateObject("Avatar", player)->Add<engine::render::MeshRenderer>();
  Ref<engine::Object> pivot = engine::CreateObject("Camera Pivot", player);
  pivot->set_local_position({0, 0.45f, 0});
  Ref<engine::Object> cam = engine::CreateObject("Main Camera", pivot);
  cam->set_local_position({0, 0, -3});
  auto clearance = cam->Add<CameraClearance>();
  clearance->ignore_ = player;
  clearance->OnStart();
  // A wall right behind the player: the camera ends inside the head.
  Ref<engine::Object> wall = Box("Wall", {0, 1, -0.5f}, {4, 4, 0.2f});
  Frame();
  clearance->OnLateFrame();
  EXPECT_FALSE(body->enabled());
  // Something switched off by its own owner stays off when the body shows again.
  auto shadow = engine::CreateObject("Shadow", player)->Add<engine::render::MeshRenderer>();
  shadow->set_enabled(false);
  engine::DestroyNow(wall);
  for (int i = 0; i < 60; ++i) {
    Frame();
    clearance->OnLateFrame();
  }
  EXPECT_TRUE(body->enabled());
  EXPECT_FALSE(shadow->enabled());
}

TEST_F(CameraView, TheCoverRemoverHidesAModelsMeshesButNeverTheSet) {
  Ref<engine::Object> subject = Box("Player", {0, 0, 10}, {0.4f, 1.6f, 0.4f}, 30);
  // A character: its collider on the root, its body one level down.
  Ref<engine::Object> npc = Box("Student", {0, 0, 5}, {0.4f, 1.6f, 0.4f}, 31);
  auto body = engine::CreateObject("body", npc)->Add<engine::render::SkinnedMeshRenderer>();
  body->mesh = engine::render::MakeBox({0.4f, 1.6f, 0.4f}, {1, 1, 1}, {1, 1, 1});
  // Something the size of a building on a cover layer is part of the set, not in the way.
  Ref<engine::Object> hall = Box("Hall", {0, 0, 3}, {2, 2, 0.5f}, 31);
  auto hallMesh = hall->Add<engine::render::MeshRenderer>();
  hallMesh->mesh = engine::render::MakeBox({20, 8, 0.5f}, {1, 1, 1}, {1, 1, 1});
  // Switched off by someone else: the cover remover must not switch it on again.
  Ref<engine::Object> ghost = Box("Ghost", {0, 0, 7}, {0.4f, 1.6f, 0.4f}, 31);
  auto ghostMesh = ghost->Add<engine::render::MeshRenderer>();
  ghostMesh->mesh = engine::render::MakeBox({0.4f, 1.6f, 0.4f}, {1, 1, 1}, {1, 1, 1});
  ghostMesh->set_enabled(false);
  // What the subject carries is never hidden, even on the line.
  Ref<engine::Object> carried = Box("Bear", {0, 0, 9}, {0.6f, 0.6f, 0.6f}, 31);
  carried->SetParent(subject);
  auto carriedMesh = carried->Add<engine::render::MeshRenderer>();
  carriedMesh->mesh = engine::render::MakeBox({0.6f, 0.6f, 0.6f}, {1, 1, 1}, {1, 1, 1});
  Frame();

  Ref<engine::Object> cam = engine::CreateObject("Main Camera");
  auto cover = cam->Add<SCCameraCoverTransparent>();
  cover->subject_ = subject;
  cover->coverLayerNameList_ = {"Character"};
  cover->OnStart();
  cover->OnFrame();
  EXPECT_FALSE(body->enabled());
  EXPECT_TRUE(hallMesh->enabled());
  EXPECT_TRUE(carriedMesh->enabled());
  npc->set_position({5, 0, 5});
  ghost->set_position({5, 0, 7});
  Frame();
  cover->OnFrame();
  EXPECT_TRUE(body->enabled());
  EXPECT_FALSE(ghostMesh->enabled());
}

}  // namespace
}  // namespace shell_testing
