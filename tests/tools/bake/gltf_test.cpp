/*
 * Each test builds a model in code, turns it into bytes with WriteGlb, loads them again through
 * ReadBack and checks the nodes, extras, meshes and skin that come out. Attribute and extras names
 * come from the engine's model_format constants, so the writer is held to the names in the
 * engine's own header. SkinnedArm covers joints, LODs, texture and clip; the scenery models cover
 * the static flags and colliders, with and without a mesh.
 */
#include <gtest/gtest.h>

#include <tiny_gltf.h>

#include "tests/tools/bake/read_glb.h"

#include "engine/render/model_format.h"
#include "tools/bake/kit/gltf_writer.h"
#include "tools/bake/kit/shape.h"

namespace bake {
namespace {

namespace mf = engine::model_format;

// A two-joint arm with three LODs, a decal and a clip.
Model SkinnedArm() {
  Model m;
  Skeleton sk;
  // Joints are numbered in the order they are added, and the second argument is the parent's
  // number, -1 for the root. The capsules' .joint values use the same numbers, so reordering these
  // calls would bind the shapes to the wrong joints.
  sk.Add("upper_arm.L", -1, {0, 1, 0});
  sk.Add("lower_arm.L", 0, {0.2f, 1, 0});
  Shape s;
  s.Capsule({0, 1, 0}, {0.2f, 1, 0}, 0.04f, {.colour = 0x3e4c8a, .joint = 0});
  s.Capsule({0.2f, 1, 0}, {0.4f, 1, 0}, 0.035f, {.colour = 0xffe6d2, .joint = 1, .blend = 0.01f});
  // The decal maps x to u and holds v at 0.5: a vertex at x = 0.2, the elbow, gets u = 0.4.
  const Decal decal{[](const Vertex& v) { return std::optional<vec2>(vec2(v.position.x / 0.5f, 0.5f)); },
                    {0, 0, 1}};
  m.AddDense(SurfaceNet(s, {.cell = 0.005f, .joints = 2}), 1, &decal);
  m.clips.push_back(SampleClip("wave", 1, 10, sk, [](float t) {
    Pose p;
    // The sine is near zero at both t = 0 and t = 1, so the clip ends about where it began; it
    // peaks at 40 at t = 0.25.
    p.Local("lower_arm.L", {0, 0, 40 * std::sin(6.283f * t)});
    return p;
  }));
  m.skeleton = sk;
  Picture tex(16, 16);
  m.texture_png = tex.Png();
  m.Finish();
  return m;
}

TEST(Glb, SkinnedModelReadsBackInTheModelFormat) {
  const Model arm = SkinnedArm();
  const tinygltf::Model g = ReadBack(WriteGlb(arm, "arm"));
  ASSERT_EQ(g.scenes.size(), 1u);
  const tinygltf::Node& root = g.nodes[g.scenes[0].nodes[0]];
  EXPECT_EQ(root.name, "arm");

  // The skinned mesh is a child of the root, with LODs 1 and 2 in its extras.
  const tinygltf::Node* body = nullptr;
  // A mesh index below zero means the node has none, which tells the body apart from other
  // children such as joints.
  for (int c : root.children)
    if (g.nodes[c].mesh >= 0) body = &g.nodes[c];
  ASSERT_NE(body, nullptr);
  ASSERT_EQ(body->skin, 0);
  const auto& lods = body->extras.Get(mf::kExtrasLods);
  ASSERT_TRUE(lods.IsArray());
  ASSERT_EQ(lods.ArrayLen(), 2u);
  // LOD 0 is the node's own mesh; the extras array holds the mesh indices of the two coarser ones.
  std::vector<int> meshes = {body->mesh, lods.Get(0).GetNumberAsInt(), lods.Get(1).GetNumberAsInt()};
  // Starting from the largest size_t lets LOD 0 pass whatever its count, while each later LOD must
  // have strictly fewer triangles than the one before.
  size_t previous = SIZE_MAX;
  for (int mesh : meshes) {
    // These stop the test before a bad index from the extras is used on g.meshes.
    ASSERT_GE(mesh, 0);
    ASSERT_LT(mesh, static_cast<int>(g.meshes.size()));
    const tinygltf::Primitive& p = g.meshes[mesh].primitives[0];
    for (const char* attribute :
         {"POSITION", "NORMAL", mf::kAlbedo, mf::kShade, mf::kOutline, "TEXCOORD_0", "JOINTS_0", "WEIGHTS_0"})
      EXPECT_EQ(p.attributes.count(attribute), 1u) << attribute;
    EXPECT_EQ(g.accessors[p.attributes.at(mf::kOutline)].type, TINYGLTF_TYPE_VEC4);
    const size_t triangles = g.accessors[p.indices].count / 3;
    EXPECT_LT(triangles, previous);
    previous = triangles;
  }

  // Joints are named by id and the clip drives them by node name.
  const tinygltf::Skin& skin = g.skins[0];
  ASSERT_EQ(skin.joints.size(), 2u);
  EXPECT_EQ(g.nodes[skin.joints[0]].name, "upper_arm.L");
  EXPECT_EQ(g.nodes[skin.joints[1]].name, "lower_arm.L");
  EXPECT_EQ(g.accessors[skin.inverseBindMatrices].count, 2u);
  ASSERT_EQ(g.animations.size(), 1u);
  EXPECT_EQ(g.animations[0].name, "wave");
  bool rotates_lower_arm = false;
  for (const auto& c : g.animations[0].channels) {
    EXPECT_NE(c.target_path, "scale");
    // One rotation channel on the lower arm is enough, so the result is gathered over the whole
    // loop and checked after it.
    rotates_lower_arm |= g.nodes[c.target_node].name == "lower_arm.L" && c.target_path == "rotation";
  }
  EXPECT_TRUE(rotates_lower_arm);
  ASSERT_EQ(g.images.size(), 1u);
  EXPECT_EQ(g.images[0].width, 16);
}

TEST(Glb, SceneryCarriesStaticAndColliderExtras) {
  Model m;
  Shape s;
  s.RoundedBox({0, 0.5f, 0}, {1, 0.5f, 1}, 0.05f, {});
  m.lods[0] = SurfaceNet(s, {.cell = 0.05f});
  m.is_static = true;
  m.outline = false;
  // The negative half of the chunk coordinate shows that the sign survives the trip through the
  // extras.
  m.chunk = glm::ivec2(2, -1);
  // The first box goes into the root's own extras and the second onto a child node, hence the
  // single child expected below.
  m.colliders = {{{0, 0.5f, 0}, {2, 1, 2}}, {{0, 1.5f, 0}, {1, 1, 1}}};
  const tinygltf::Model g = ReadBack(WriteGlb(m, "block"));
  const tinygltf::Node& root = g.nodes[g.scenes[0].nodes[0]];
  EXPECT_GE(root.mesh, 0);
  EXPECT_TRUE(root.extras.Get(mf::kExtrasStatic).Get<bool>());
  EXPECT_TRUE(root.extras.Get(mf::kExtrasNoOutline).Get<bool>());
  EXPECT_FALSE(root.extras.Has(mf::kExtrasLods));
  EXPECT_EQ(root.extras.Get(mf::kExtrasChunk).Get(1).GetNumberAsInt(), -1);
  const auto& collider = root.extras.Get(mf::kExtrasCollider);
  EXPECT_EQ(collider.Get("type").Get<std::string>(), "box");
  EXPECT_DOUBLE_EQ(collider.Get("size").Get(0).GetNumberAsDouble(), 2);
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_TRUE(g.nodes[root.children[0]].extras.Has(mf::kExtrasCollider));
}

// A chunk whose scenery went into rooms keeps its colliders in a file of no bytes but its text.
TEST(Glb, CollidersAloneMakeAReadableFile) {
  Model m;
  m.is_static = true;
  m.colliders = {{{0, 0.5f, 0}, {2, 1, 2}}, {{0, 1.5f, 0}, {1, 1, 1}}};
  const tinygltf::Model g = ReadBack(WriteGlb(m, "walls only"));
  const tinygltf::Node& root = g.nodes[g.scenes[0].nodes[0]];
  // With no LOD filled the root must carry no mesh, which tinygltf reports as a negative index.
  EXPECT_LT(root.mesh, 0);
  EXPECT_EQ(root.extras.Get(mf::kExtrasCollider).Get("type").Get<std::string>(), "box");
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_TRUE(g.nodes[root.children[0]].extras.Has(mf::kExtrasCollider));
}

// The arm is built twice as well as written twice, so meshing, clip sampling and PNG encoding must
// repeat exactly, not the writer alone.
TEST(Glb, SameModelSameBytes) { EXPECT_EQ(WriteGlb(SkinnedArm(), "arm"), WriteGlb(SkinnedArm(), "arm")); }

}  // namespace
}  // namespace bake
