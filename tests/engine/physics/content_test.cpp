// Content names the physics components and their settings; a scene built from JSON behaves as one
// built in code.
#include "engine/core/props.h"
#include "engine/physics/joints.h"
#include "engine/scene/scene.h"
#include "tests/engine/physics/fixture.h"

namespace engine::physics::test {
namespace {

using ContentTest = PhysicsTest;

// Settings are compared before the first step, while the values are still exactly as the JSON gave
// them; behaviour is checked only after the world has run.
TEST_F(ContentTest, ComponentsReadTheirSettingsFromContent) {
  // The floor's index order matters: for both triangles the cross product of the first two edges
  // points to +y, as (10,0,10) x (10,0,0) = (0,100,0) does for 0,2,1, so the mesh faces the crate
  // falling on it. Limb and Hook stand at x = 8, beyond the floor's edge at x = 5.
  Props scene = Props::Parse(R"({ "objects": [
    { "name": "Floor", "components": [
        { "type": "MeshCollider", "vertices": [-5,0,-5, 5,0,-5, 5,0,5, -5,0,5], "indices": [0,2,1, 0,3,2] } ] },
    { "name": "Crate", "position": [0, 3, 0], "components": [
        { "type": "BoxCollider", "size": [0.5, 1, 2], "center": [0, 0.5, 0] },
        { "type": "Rigidbody", "mass": 4, "drag": 0.5, "useGravity": true,
          "freezeRotation": [true, false, true], "continuous": true } ] },
    { "name": "Ball", "position": [3, 1, 0], "components": [
        { "type": "SphereCollider", "radius": 0.3, "isTrigger": true } ] },
    { "name": "Pill", "position": [0, 0.2, 4], "components": [ { "type": "CapsuleCollider", "radius": 0.2, "height": 1.5, "direction": 2 } ] },
    { "name": "Walker", "position": [-3, 0, 0], "components": [
        { "type": "CharacterController", "radius": 0.15, "height": 1.2, "center": [0, 0.6, 0], "stepOffset": 0.25,
          "slopeLimit": 50 } ] },
    { "name": "Limb", "position": [8, 4, 0], "components": [
        { "type": "Rigidbody" }, { "type": "SphereCollider", "radius": 0.2 },
        { "type": "ConeTwistJoint", "connectedBody": "Hook", "anchor": [0, 1, 0], "axis": [0, 1, 0], "swingAxis": [1, 0, 0],
          "lowTwist": -30, "highTwist": 40, "swing1": 20, "swing2": 10 } ] },
    { "name": "Hook", "position": [8, 5, 0], "components": [ { "type": "BoxCollider" },
        { "type": "Rigidbody", "freezePosition": [true, true, true], "freezeRotation": [1, 1, 1] } ] } ] })",
                             "test scene");
  for (size_t i = 0; i < scene["objects"].size(); ++i) BuildObject(scene["objects"][i], {});

  auto crate = Find("Crate");
  auto box = crate->Get<BoxCollider>();
  EXPECT_EQ(box->size(), Vec3(0.5f, 1, 2));
  EXPECT_EQ(box->center(), Vec3(0, 0.5f, 0));
  auto rb = crate->Get<Rigidbody>();
  EXPECT_EQ(rb->mass(), 4);
  EXPECT_EQ(rb->drag(), 0.5f);
  // The array is read in the order x, y, z: [true, false, true] sets the X and Z bits and leaves
  // the crate free to turn about y.
  EXPECT_EQ(rb->constraints(), uint32_t(kFreezeRotationX | kFreezeRotationZ));
  EXPECT_TRUE(rb->continuous());
  EXPECT_TRUE(Find("Ball")->Get<SphereCollider>()->is_trigger());
  auto pill = Find("Pill")->Get<CapsuleCollider>();
  EXPECT_EQ(pill->direction(), CapsuleCollider::kZ);
  EXPECT_EQ(pill->height(), 1.5f);
  auto walker = Find("Walker")->Get<CharacterController>();
  EXPECT_EQ(walker->radius(), 0.15f);
  EXPECT_EQ(walker->step_offset(), 0.25f);
  auto joint = Find("Limb")->Get<ConeTwistJoint>();
  // Hook freezes all six axes, with its rotations written as 1 instead of true, so this also shows
  // that numbers are accepted as flags.
  EXPECT_TRUE(Find("Hook")->Get<Rigidbody>()->follows_transform());
  EXPECT_EQ(joint->low_twist(), -30);
  EXPECT_EQ(joint->swing2(), 10);

  // A hundred steps are two seconds, and the crate needs less than one to fall its 3 m, so it has
  // come to rest by the checks.
  Steps(100);
  // The crate lands on the mesh floor, its box's bottom (centre 0.5 up, half-height 0.5) on y = 0.
  EXPECT_NEAR(crate->position().y, 0, 0.03f);
  // The walker's capsule reaches from y = 0 to 1.2 (centre 0.6, height 1.2), so it starts on the
  // floor and a 1 m move down is blocked at once. The mask ignores any other flag the move may
  // set.
  EXPECT_EQ(walker->Move({0, -1, 0}) & kCollidedBelow, kCollidedBelow);
  // The hook was built after the joint that names it.
  EXPECT_EQ(joint->connected_body(), Find("Hook")->Get<Rigidbody>());
  // The anchor, 1 m above the limb, is the hook's own position at y = 5. With no floor under x =
  // 8, a joint that failed to connect would let the limb drop far below 4 in these two seconds.
  EXPECT_NEAR(Find("Limb")->position().y, 4, 0.05f) << "it hangs from the hook";
}

}  // namespace
}  // namespace engine::physics::test
