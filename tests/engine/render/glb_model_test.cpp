// A .glb written by hand here (not by the reader under test), then read back as a template.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "engine/render/glb_model.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"
#include "render_fixture.h"

namespace engine::render::testing {
namespace {

using nlohmann::json;

struct GlbWriter {
  std::vector<uint8_t> bin;
  json doc = {{"asset", {{"version", "2.0"}}},
              {"buffers", json::array()},
              {"bufferViews", json::array()},
              {"accessors", json::array()}};

  template <class T>
  int Accessor(const std::vector<T>& values, int component_type, const char* type, size_t count,
               bool normalized = false) {
    while (bin.size() % 4) bin.push_back(0);
    size_t offset = bin.size(), bytes = values.size() * sizeof(T);
    bin.resize(offset + bytes);
    std::memcpy(bin.data() + offset, values.data(), bytes);
    doc["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}});
    json a = {{"bufferView", doc["bufferViews"].size() - 1},
              {"componentType", component_type},
              {"type", type},
              {"count", count}};
    if (normalized) a["normalized"] = true;
    doc["accessors"].push_back(a);
    return int(doc["accessors"].size() - 1);
  }

  void Write(const std::filesystem::path& file) {
    while (bin.size() % 4) bin.push_back(0);
    doc["buffers"].push_back({{"byteLength", bin.size()}});
    std::string text = doc.dump();
    while (text.size() % 4) text += ' ';
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    u32(0x46546C67), u32(2), u32(uint32_t(12 + 8 + text.size() + 8 + bin.size()));
    u32(uint32_t(text.size())), u32(0x4E4F534A);
    out.write(text.data(), std::streamsize(text.size()));
    u32(uint32_t(bin.size())), u32(0x004E4942);
    out.write(reinterpret_cast<const char*>(bin.data()), std::streamsize(bin.size()));
  }
};

constexpr int kFloat = 5126, kUByte = 5121, kUShort = 5123;

// Model: a skinned triangle on hips/chest, and a static rock with a coarser LOD and extras.
std::filesystem::path WriteModel() {
  GlbWriter w;
  std::vector<float> tri = {-0.2f, 0, 0, 0.2f, 0, 0, 0, 1, 0};
  std::vector<float> colours = {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1};
  std::vector<uint8_t> joints = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
  std::vector<uint8_t> weights = {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0};
  std::vector<uint16_t> indices = {0, 2, 1};
  // Inverse bind matrices: hips at y 0.5, chest at y 0.8 (column-major translations).
  std::vector<float> ibm = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -0.5f, 0, 1,
                            1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -0.8f, 0, 1};
  int pos = w.Accessor(tri, kFloat, "VEC3", 3);
  w.doc["accessors"][pos]["min"] = {-0.2, 0, 0};
  w.doc["accessors"][pos]["max"] = {0.2, 1, 0};
  int col = w.Accessor(colours, kFloat, "VEC4", 3);
  int jnt = w.Accessor(joints, kUByte, "VEC4", 3);
  int wgt = w.Accessor(weights, kUByte, "VEC4", 3, true);
  int idx = w.Accessor(indices, kUShort, "SCALAR", 3);
  int bind = w.Accessor(ibm, kFloat, "MAT4", 2);
  json skinned = {
      {"attributes", {{"POSITION", pos}, {"COLOR_0", col}, {"JOINTS_0", jnt}, {"WEIGHTS_0", wgt}}},
      {"indices", idx},
      {"material", 0}};
  json plain = {{"attributes", {{"POSITION", pos}, {"COLOR_0", col}}}, {"indices", idx}, {"material", 1}};
  w.doc["materials"] = {{{"name", "skin"}},
                        {{"name", "stone"}, {"pbrMetallicRoughness", {{"baseColorFactor", {2, 1, 1, 1}}}}}};
  w.doc["meshes"] = {{{"name", "body"}, {"primitives", {skinned}}},
                     {{"name", "rock"}, {"primitives", {plain}}},
                     {{"name", "rock_lod1"}, {"primitives", {plain}}}};
  w.doc["skins"] = {{{"joints", {2, 3}}, {"inverseBindMatrices", bind}}};
  w.doc["nodes"] = {
      {{"name", "Model"}, {"children", {1, 2, 4}}},
      {{"name", "Body"}, {"mesh", 0}, {"skin", 0}},
      {{"name", "hips"}, {"translation", {0, 0.5, 0}}, {"children", {3}}},
      {{"name", "chest"}, {"translation", {0, 0.3, 0}}},
      {{"name", "Rock"},
       {"mesh", 1},
       {"translation", {2, 0, 0}},
       {"extras", {{"static", true}, {"chunk", {1, 2}}, {"lods", {2}}, {"collider", {{"type", "box"}}}}}},
  };
  w.doc["scenes"] = {{{"nodes", {0}}}};
  w.doc["scene"] = 0;
  // A folder of the test's own: the tests of this file run side by side, each writing its model.
  auto dir =
      std::filesystem::path(::testing::TempDir()) /
      (std::string("glb_model_test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(dir / "Model");
  w.Write(dir / "Model" / "Chick.glb");
  return dir;
}

using GlbModel = RenderWorld;

TEST_F(GlbModel, BuildsTheNodeTreeWithRenderersBonesMaterialsAndExtras) {
  resources::SetRoot(WriteModel());
  // Hooks stay for the process: the list outlives this test.
  auto extras_seen = std::make_shared<std::vector<std::string>>();
  AddNodeExtrasHook([extras_seen](Object& node, const Props& extras) {
    extras_seen->push_back(node.name() + ":" + extras[std::string_view("collider")].String("type"));
  });
  auto t = LoadGlb("model/chick.glb", "Chick");
  ASSERT_TRUE(t);
  auto copy = t->Instantiate();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "Chick");
  auto body = copy->Find("Body")->Get<SkinnedMeshRenderer>();
  ASSERT_TRUE(body);
  ASSERT_EQ(body->bones.size(), 2u);
  EXPECT_EQ(body->bones[1], copy->Find("hips/chest"));
  EXPECT_EQ(body->bone_paths[1], "hips/chest");
  EXPECT_TRUE(body->outline);
  ASSERT_TRUE(body->material("skin"));
  // In the bind pose every skin matrix is the copy's own placement.
  copy->set_position({3, 0, 1});
  std::vector<Vec4> rows;
  body->SkinRows(rows);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_NEAR(rows[3].w, 3, 1e-5);
  EXPECT_NEAR(rows[4].w, 0, 1e-5);
  auto rock = copy->Find("Rock")->Get<MeshRenderer>();
  ASSERT_TRUE(rock);
  EXPECT_TRUE(rock->is_static);
  EXPECT_FALSE(rock->outline) << "scenery has no hull";
  EXPECT_EQ(rock->chunk, (std::array<int, 2>{1, 2}));
  EXPECT_TRUE(rock->lods[0]);
  EXPECT_EQ(rock->materials.at(0).color, Color(2, 1, 1, 1)) << "colours above 1 survive";
  EXPECT_EQ(rock->mesh->albedo.at(1), Vec4(0, 1, 0, 1));
  // What each mesh keeps on the CPU: merged scenery needs no outline, a skin's shading goes once sent.
  EXPECT_EQ(rock->mesh->outline.capacity() + rock->lods[0]->outline.capacity(), 0u);
  EXPECT_FALSE(rock->mesh->shading_on_gpu_only);
  EXPECT_TRUE(body->mesh->shading_on_gpu_only);
  EXPECT_FALSE(body->mesh->outline.empty());
  EXPECT_EQ(*extras_seen, std::vector<std::string>{"Rock:box"});
  EXPECT_TRUE(copy->Get<BlobShadow>()) << "a skinned model stands on a blob shadow";
  auto second = t->Instantiate();
  EXPECT_NE(second->Find("Body")->Get<SkinnedMeshRenderer>()->bones[0], body->bones[0])
      << "each copy moves its own bones";
}

TEST_F(GlbModel, ContentFindsModelsAsTemplates) {
  resources::SetRoot(WriteModel());
  RegisterRenderTypes();
  auto copy = Instantiate("Model/Chick");
  ASSERT_TRUE(copy);
  EXPECT_NE(copy->name().find("Chick"), std::string::npos);
  EXPECT_TRUE(copy->GetInChildren<SkinnedMeshRenderer>());
}

// More character models than are kept for a quick return: copies of the chick beside it.
constexpr int kOthers = 40;

void WriteOthers(const std::filesystem::path& dir) {
  for (int i = 0; i < kOthers; i++)
    std::filesystem::copy_file(dir / "Model" / "Chick.glb", dir / "Model" / fmt::format("Other{}.glb", i),
                               std::filesystem::copy_options::overwrite_existing);
}

// Copies each of the others once and lets it go, which pushes every model read before off the list
// of those kept.
void CopyOthers() {
  for (int i = 0; i < kOthers; i++) {
    auto other = LoadGlb(fmt::format("Model/Other{}.glb", i), "Other");
    ASSERT_TRUE(other);
    DestroyNow(other->Instantiate());
  }
  FlushDestroyed();
}

// Character models differ from game to game: a cache of every one ever read would grow without end.
TEST_F(GlbModel, CharacterModelsAreFreedOnceUnusedAndReadAgainOnDemand) {
  auto dir = WriteModel();
  WriteOthers(dir);
  resources::SetRoot(dir);
  auto chick = LoadGlb("Model/Chick.glb", "Chick");
  ASSERT_TRUE(chick);
  auto first = chick->Instantiate();
  std::weak_ptr<Mesh> body = first->Find("Body")->Get<SkinnedMeshRenderer>()->mesh;
  CopyOthers();
  auto second = chick->Instantiate();
  EXPECT_EQ(second->Find("Body")->Get<SkinnedMeshRenderer>()->mesh, body.lock())
      << "while a copy lives its model is not read twice";
  DestroyNow(first);
  DestroyNow(second);
  FlushDestroyed();
  CopyOthers();
  EXPECT_TRUE(body.expired()) << "an unused character model is let go";
  auto again = chick->Instantiate();
  ASSERT_TRUE(again);
  auto renderer = again->Find("Body")->Get<SkinnedMeshRenderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->mesh->albedo.at(1), Vec4(0, 1, 0, 1)) << "read again as it was";
  EXPECT_EQ(renderer->bones.size(), 2u);
}

// What a copy of a model draws, renderer by renderer, to tell two reads of one file apart.
// The vertex arrays of a mesh, copied (a mesh itself is not copied, and holding it would hold its
// model's data).
struct MeshArrays {
  explicit MeshArrays(const Mesh& m)
      : positions(m.positions),
        normals(m.normals),
        albedo(m.albedo),
        shade(m.shade),
        outline(m.outline),
        uvs(m.uvs),
        joints(m.joints),
        weights(m.weights),
        indices(m.indices),
        submeshes(m.submeshes) {}
  decltype(Mesh::positions) positions;
  decltype(Mesh::normals) normals;
  decltype(Mesh::albedo) albedo;
  decltype(Mesh::shade) shade;
  decltype(Mesh::outline) outline;
  decltype(Mesh::uvs) uvs;
  decltype(Mesh::joints) joints;
  decltype(Mesh::weights) weights;
  decltype(Mesh::indices) indices;
  decltype(Mesh::submeshes) submeshes;
};

struct DrawnPart {
  std::string path;
  MeshArrays mesh;
  std::vector<std::string> materials;
  std::vector<Color> colors;
  std::vector<const void*> pictures;
  std::vector<Mat4> inverse_bind;
  std::vector<std::string> bone_paths;
};

std::vector<DrawnPart> Drawn(const Ref<Object>& copy) {
  std::vector<DrawnPart> parts;
  for (const Ref<MeshRenderer>& r : copy->GetAllInChildren<MeshRenderer>()) {
    DrawnPart p{r->object()->path(), MeshArrays(*r->mesh), {}, {}, {}, {}, {}};
    for (const Material& m : r->materials) {
      p.materials.push_back(m.name);
      p.colors.push_back(m.color);
      p.pictures.push_back(m.texture.data().get());
    }
    if (auto skin = r->object()->Get<SkinnedMeshRenderer>())
      p.inverse_bind = skin->inverse_bind, p.bone_paths = skin->bone_paths;
    parts.push_back(std::move(p));
  }
  return parts;
}

void ExpectSameParts(const std::vector<DrawnPart>& a, const std::vector<DrawnPart>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(a[i].path);
    EXPECT_EQ(a[i].path, b[i].path);
    EXPECT_EQ(a[i].mesh.positions, b[i].mesh.positions);
    EXPECT_EQ(a[i].mesh.normals, b[i].mesh.normals);
    EXPECT_EQ(a[i].mesh.albedo, b[i].mesh.albedo);
    EXPECT_EQ(a[i].mesh.shade, b[i].mesh.shade);
    EXPECT_EQ(a[i].mesh.outline, b[i].mesh.outline);
    EXPECT_EQ(a[i].mesh.uvs, b[i].mesh.uvs);
    EXPECT_EQ(a[i].mesh.joints, b[i].mesh.joints);
    EXPECT_EQ(a[i].mesh.weights, b[i].mesh.weights);
    EXPECT_EQ(a[i].mesh.indices, b[i].mesh.indices);
    EXPECT_EQ(a[i].mesh.submeshes, b[i].mesh.submeshes);
    EXPECT_EQ(a[i].materials, b[i].materials);
    EXPECT_EQ(a[i].colors, b[i].colors);
    EXPECT_EQ(a[i].pictures, b[i].pictures) << "the same pixels share one texture";
    EXPECT_EQ(a[i].inverse_bind, b[i].inverse_bind);
    EXPECT_EQ(a[i].bone_paths, b[i].bone_paths);
  }
}

// A character model let go is read again from its file's binary chunk alone, its header as first
// read: an outfit of the baked content, with its picture and its animations, comes back as it was,
// even once the header in the file has become unreadable.
TEST_F(GlbModel, CharacterModelIsReadAgainFromItsBinaryChunkAsItWasFirstRead) {
  const char* content = std::getenv("ZELMORIX_CONTENT");
  const auto outfit =
      std::filesystem::path(content ? content : "") / "Students/Zadaza/Models/m01_blazer_000_l.glb";
  if (!std::filesystem::exists(outfit)) GTEST_SKIP() << "no baked content";
  auto dir = WriteModel();
  const auto file = dir / "Model" / "Outfit.glb";
  std::filesystem::copy_file(outfit, file, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  WriteOthers(dir);
  resources::SetRoot(dir);
  auto t = LoadGlb("Model/Outfit.glb", "Outfit");
  ASSERT_TRUE(t);
  auto first = t->Instantiate();
  const std::vector<DrawnPart> before = Drawn(first);
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(before[0].pictures.size() && before[0].pictures[0]) << "the outfit has its picture";
  std::vector<Texture> pictures;  // kept, so that a read of the same pixels shares them
  for (const Ref<MeshRenderer>& r : first->GetAllInChildren<MeshRenderer>())
    for (const Material& m : r->materials) pictures.push_back(m.texture);
  std::weak_ptr<Mesh> mesh = first->GetAllInChildren<MeshRenderer>()[0]->mesh;
  DestroyNow(first);
  FlushDestroyed();
  CopyOthers();
  ASSERT_TRUE(mesh.expired()) << "the outfit's data was let go";
  {
    // Blanks over the header's text: parsing it again would fail.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    uint32_t json_bytes = 0;
    f.seekg(12);
    f.read(reinterpret_cast<char*>(&json_bytes), 4);
    f.seekp(20);
    const std::string blanks(json_bytes, ' ');
    f.write(blanks.data(), std::streamsize(blanks.size()));
  }
  auto again = t->Instantiate();
  ASSERT_TRUE(again);
  ExpectSameParts(Drawn(again), before);
}

// Scenery is drawn merged only: its own vertices go once merged and come back from its file when it
// merges again, so a moved rock is merged from the whole mesh, and a file gone meanwhile loses the
// rock alone.
TEST_F(GlbModel, SceneryLetsItsVerticesGoOnceMergedAndReadsThemBackToMergeAgain) {
  auto dir = WriteModel();
  resources::SetRoot(dir);
  auto chick = LoadGlb("Model/Chick.glb", "Chick");
  ASSERT_TRUE(chick);
  auto copy = chick->Instantiate();
  auto rock = copy->Find("Rock");
  const MeshPtr mesh = rock->Get<MeshRenderer>()->mesh;
  ASSERT_TRUE(mesh->source);
  EXPECT_FALSE(copy->Find("Body")->Get<SkinnedMeshRenderer>()->mesh->source) << "a skin is never merged";
  auto merged = [] {
    std::vector<Vec3> positions;
    for (const Batch& b : SceneryBatches())
      positions.insert(positions.end(), b.lods[0]->positions.begin(), b.lods[0]->positions.end());
    return positions;
  };
  ASSERT_TRUE(UpdateSceneryBatches());
  const auto first = merged();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[1], Vec3(2, 1, 0)) << "the rock's top, where the copy placed it";
  EXPECT_EQ(mesh->positions.capacity() + mesh->albedo.capacity() + mesh->indices.capacity(), 0u);
  EXPECT_EQ(mesh->triangle_count(), 0u);
  EXPECT_FALSE(UpdateSceneryBatches()) << "letting the vertices go is no change to the scenery";

  rock->set_position({5, 0, 0});
  ASSERT_TRUE(UpdateSceneryBatches());
  const auto moved = merged();
  ASSERT_EQ(moved.size(), first.size());
  for (size_t i = 0; i < moved.size(); i++) EXPECT_EQ(moved[i], first[i] + Vec3(3, 0, 0)) << "vertex " << i;
  EXPECT_EQ(mesh->positions.capacity(), 0u) << "and let go again";

  std::filesystem::remove(dir / "Model" / "Chick.glb");
  rock->set_position({6, 0, 0});
  ASSERT_TRUE(UpdateSceneryBatches());
  EXPECT_TRUE(merged().empty()) << "the rock is left out, nothing else breaks";
  rock->set_position({7, 0, 0});
  EXPECT_TRUE(UpdateSceneryBatches());
}

// Leaving a scene and coming back to it finds its scenery merged already: nothing is read back from
// the file, and the batch belongs to the new copy's renderers.
TEST_F(GlbModel, SceneryLeftAndLoadedAgainServesMergedAsItWas) {
  resources::SetRoot(WriteModel());
  auto chick = LoadGlb("Model/Chick.glb", "Chick");
  ASSERT_TRUE(chick);
  auto copy = chick->Instantiate();
  const MeshPtr mesh = copy->Find("Rock")->Get<MeshRenderer>()->mesh;
  auto merged_meshes = [] {
    std::vector<const Mesh*> out;
    for (const Batch& b : SceneryBatches()) out.push_back(b.lods[0].get());
    return out;
  };
  ASSERT_TRUE(UpdateSceneryBatches());
  const auto first = merged_meshes();
  ASSERT_FALSE(first.empty());

  DestroyNow(copy);
  FlushDestroyed();
  ASSERT_TRUE(UpdateSceneryBatches());
  EXPECT_TRUE(SceneryBatches().empty()) << "between two scenes";

  auto again = chick->Instantiate();
  auto rock = again->Find("Rock");
  ASSERT_TRUE(UpdateSceneryBatches());
  EXPECT_EQ(merged_meshes(), first);
  EXPECT_EQ(mesh->positions.capacity(), 0u) << "nothing read back";
  ASSERT_EQ(SceneryBatches().at(0).members.size(), 1u);
  EXPECT_EQ(SceneryBatches()[0].members[0], rock->Get<MeshRenderer>());

  rock->set_position({5, 0, 0});  // other scenery now: merged anew, from the file
  ASSERT_TRUE(UpdateSceneryBatches());
  EXPECT_NE(merged_meshes(), first);
  EXPECT_EQ(SceneryBatches().at(0).lods[0]->positions.at(1), Vec3(5, 1, 0));
}

TEST_F(GlbModel, MissingOrBrokenFilesGiveNull) {
  auto dir = WriteModel();
  std::ofstream(dir / "Model" / "Broken.glb") << "not a model";
  resources::SetRoot(dir);
  EXPECT_FALSE(LoadGlb("Model/Absent.glb", "Absent"));
  EXPECT_FALSE(LoadGlb("Model/Broken.glb", "Broken"));
}

}  // namespace
}  // namespace engine::render::testing
