// Culling runs with no GPU: these tests never make a context.
#include "engine/core/loop.h"
#include "engine/render/culling.h"
#include "engine/render/renderer.h"
#include "render_fixture.h"

namespace engine::render::testing {
namespace {

using Visibility = RenderWorld;

TEST_F(Visibility, EventsFollowTheFrustumOncePerChange) {
  auto box = Box("crate", {0, 0, 5});
  auto counter = box->Add<VisibilityCounter>();
  RunVisibility();
  RunVisibility();
  EXPECT_EQ(counter->visible, 1);
  EXPECT_EQ(counter->invisible, 0);
  box->set_position({0, 0, -5});  // behind the camera
  RunVisibility();
  RunVisibility();
  EXPECT_EQ(counter->visible, 1);
  EXPECT_EQ(counter->invisible, 1);
  camera_object->set_euler({0, 180, 0});  // turn round to face it again
  RunVisibility();
  EXPECT_EQ(counter->visible, 2);
}

struct Case {
  const char* what;
  Vec3 at;
  int layer;
  float layer_distance;
  float near_plane, far_plane;
  bool seen;
};

TEST_F(Visibility, CullsByFrustumFarPlaneAndLayerDistance) {
  const Case cases[] = {
      {"ahead", {0, 0, 10}, 0, 0, 0.3f, 1000, true},
      {"beyond the far plane", {0, 0, 60}, 0, 0, 0.3f, 50, false},
      {"straddles the far plane", {0, 0, 50.4f}, 0, 0, 0.3f, 50, true},
      {"off to the side", {40, 0, 5}, 0, 0, 0.3f, 1000, false},
      {"past its layer's distance", {0, 0, 30}, 9, 20, 0.3f, 1000, false},
      {"within its layer's distance", {0, 0, 15}, 9, 20, 0.3f, 1000, true},
      // A chunk of scenery stays while its near side is close, wherever its centre lies.
      {"straddles its layer's distance", {0, 0, 20.4f}, 9, 20, 0.3f, 1000, true},
      {"near plane beyond the far one", {0, 0, 10}, 0, 0, 100, 50, false},
      {"near plane equal to the far one", {0, 0, 10}, 0, 0, 50, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto box = Box("box", c.at);
    box->set_layer(c.layer);
    SetLayerCullDistance(c.layer, c.layer_distance);
    camera->near_plane = c.near_plane;
    camera->far_plane = c.far_plane;
    RunVisibility();
    EXPECT_EQ(box->Get<MeshRenderer>()->visible(), c.seen);
    SetLayerCullDistance(c.layer, 0);
    DestroyNow(box);
  }
}

TEST_F(Visibility, RelayHearsFirstSeenAndLastLost) {
  auto root = CreateObject("Character");
  root->set_position({0, 0, 6});
  auto relay_counter = root->Add<VisibilityCounter>();
  root->Add<VisibilityRelay>();
  auto body = CreateObject("Body", root);
  auto head = Box("Head", {0, 1.5f, 6}, Vec3(0.3f), Color::Hex(0xffe6d2), body);
  auto legs = Box("Legs", {0, 0.5f, 6}, Vec3(0.3f), Color::Hex(0x3e4c8a), body);
  RunVisibility();
  EXPECT_EQ(relay_counter->visible, 1) << "two renderers seen: one notice";
  head->SetActive(false);
  RunVisibility();
  EXPECT_EQ(relay_counter->invisible, 0) << "one renderer still seen";
  DestroyNow(legs);
  RunVisibility();
  EXPECT_EQ(relay_counter->invisible, 1) << "a destroyed renderer counts as lost";
}

TEST_F(Visibility, RoomsHideWhatIsInsideWhileTheCameraIsOut) {
  auto room_object = CreateObject("Classroom");
  room_object->set_position({0, 0, 10});
  auto room = room_object->Add<Room>();
  room->size = {8, 4, 8};
  auto desk = Box("Desk", {0, 0, 10}, Vec3(1), Color::Hex(0xc89a64), room_object);
  auto outside = Box("Tree", {2, 0, 20});
  RunVisibility();
  EXPECT_FALSE(desk->Get<MeshRenderer>()->visible());
  EXPECT_TRUE(outside->Get<MeshRenderer>()->visible());
  camera_object->set_position({0, 0, 7});  // inside, looking at the desk
  RunVisibility();
  EXPECT_TRUE(desk->Get<MeshRenderer>()->visible());
  EXPECT_TRUE(outside->Get<MeshRenderer>()->visible()) << "what is outside stays a candidate";

  // The corridor before its door, as a template gives it (boxes local to the room's object).
  room->Load(Props::Parse(R"({"center": [0, 0, 0], "size": [8, 4, 8],
                              "seen_from": [{"center": [0, 0, -6], "size": [8, 4, 4]}]})",
                          "room"));
  camera_object->set_position({0, 0, 3});  // in the corridor
  RunVisibility();
  EXPECT_TRUE(desk->Get<MeshRenderer>()->visible()) << "seen from the corridor";
  camera_object->set_position({0, 0, 1.5f});  // beyond the corridor
  RunVisibility();
  EXPECT_FALSE(desk->Get<MeshRenderer>()->visible()) << "outside both boxes";
}

// The outdoors seen from inside a building: hidden behind its walls, shown through its doorway
// while that is in view. The camera looks along +z.
TEST_F(Visibility, RoomsHideFromBlindBoxesUnlessTheirOpeningIsInView) {
  auto outdoors = CreateObject("Outdoors");
  auto tree = Box("Tree", {0, 0, 20}, Vec3(1), Color::Hex(0x58a050), outdoors);
  auto room = outdoors->Add<Room>();
  struct Case {
    const char* blind;
    bool seen;
  };
  const Case cases[] = {
      {R"({"center": [0, 0, 0], "size": [100, 100, 100]})", true},  // the camera stands outside the hall
      {R"({"center": [0, 0, 0], "size": [100, 100, 100], "hidden_from": [
           {"center": [0, 0, 0], "size": [6, 4, 6]}]})",
       false},
      {R"({"center": [0, 0, 0], "size": [100, 100, 100], "hidden_from": [
           {"center": [0, 0, 0], "size": [6, 4, 6], "opening": {"center": [0, 0, 3], "size": [1, 2, 0.2]}}]})",
       true},
      {R"({"center": [0, 0, 0], "size": [100, 100, 100], "hidden_from": [
           {"center": [0, 0, 0], "size": [6, 4, 6], "opening": {"center": [0, 0, -3], "size": [1, 2, 0.2]}}]})",
       false},
      // In two blind boxes: one without an opening hides it whatever the other shows.
      {R"({"center": [0, 0, 0], "size": [100, 100, 100], "hidden_from": [
           {"center": [0, 0, 0], "size": [6, 4, 6], "opening": {"center": [0, 0, 3], "size": [1, 2, 0.2]}},
           {"center": [0, 0, 1], "size": [6, 4, 6]}]})",
       false},
  };
  for (const Case& c : cases) {
    room->Load(Props::Parse(c.blind, "room"));
    RunVisibility();
    EXPECT_EQ(tree->Get<MeshRenderer>()->visible(), c.seen) << c.blind;
  }
  camera_object->set_position({0, 0, 10});  // out of the blind box: seen again
  RunVisibility();
  EXPECT_TRUE(tree->Get<MeshRenderer>()->visible());
  EXPECT_FALSE(room->SeenFrom({0, 0, 0.5f})) << "in the box without an opening";
}

// Culling remembers each renderer's room and each character's box: what it remembers must follow
// rooms that come and go, objects that change parents and bones that move.
TEST_F(Visibility, RememberedRoomsAndBoxesFollowChanges) {
  auto hall = CreateObject("Hall");
  hall->set_position({0, 0, 10});
  auto desk = Box("Desk", {0, 0, 10}, Vec3(1), Color::Hex(0xc89a64), hall);
  auto desk_renderer = desk->Get<MeshRenderer>();
  RunVisibility();
  EXPECT_TRUE(desk_renderer->visible()) << "no room yet";
  auto room = hall->Add<Room>();
  room->size = {8, 4, 8};
  RunVisibility();
  EXPECT_FALSE(desk_renderer->visible()) << "a room added later hides it";
  desk->SetParent({});
  RunVisibility();
  EXPECT_TRUE(desk_renderer->visible()) << "taken out of the room";
  desk->SetParent(hall);
  RunVisibility();
  EXPECT_FALSE(desk_renderer->visible()) << "put back";
  DestroyNow(Ref<Component>(room));
  RunVisibility();
  EXPECT_TRUE(desk_renderer->visible()) << "the room destroyed at once";

  // A far character whose arm reaches into view.
  auto body = Box("Body", {30, 0, 10});
  auto hand = CreateObject("Hand", body);
  auto skinned = body->Add<SkinnedMeshRenderer>();
  skinned->mesh = body->Get<MeshRenderer>()->mesh;
  skinned->bones = {hand};
  DestroyNow(Ref<Component>(body->Get<MeshRenderer>()));
  RunVisibility();
  EXPECT_FALSE(skinned->visible());
  hand->set_position({0, 0, 10});
  RunVisibility();
  EXPECT_TRUE(skinned->visible()) << "the bone moved into view";
  hand->set_position({30, 0, 10});
  RunVisibility();
  EXPECT_FALSE(skinned->visible()) << "and out again";
}

TEST_F(Visibility, NoCameraMeansNothingIsSeen) {
  auto box = Box("crate", {0, 0, 5});
  auto counter = box->Add<VisibilityCounter>();
  RunVisibility();
  camera->set_enabled(false);
  RunVisibility();
  EXPECT_EQ(counter->invisible, 1);
  EXPECT_FALSE(Camera::Main());
}

TEST_F(Visibility, TheFrameLoopCullsWithoutAContext) {
  ClearPhaseHooks();
  InstallPhaseHooks();
  auto counter = Box("crate", {0, 0, 5})->Add<VisibilityCounter>();
  RunFrame();
  EXPECT_EQ(counter->visible, 1);
  EXPECT_FALSE(HasContext());
  ClearPhaseHooks();
}

}  // namespace
}  // namespace engine::render::testing
