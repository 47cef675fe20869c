#include <cctype>
#include <cmath>
#include <fstream>
#include <future>
#include <map>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "tests/tools/bake/read_glb.h"

#include "tools/bake/animals/animal.h"
#include "tools/bake/animals/clips.h"
#include "tools/bake/kit/gltf_writer.h"

namespace bake::animals {
namespace {

// What the game looks up on the animals, copied from the content list: the wing chains with their
// offsets, the clip names it loads and the model names.
struct ContentRow {
  std::string kind, name, note;
};

std::vector<ContentRow> GameContent() {
  std::ifstream in("tests/tools/bake/data/animal_content.tsv");
  EXPECT_TRUE(in) << "run from the source folder";
  std::vector<ContentRow> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    ContentRow r;
    std::getline(fields, r.kind, '\t');
    std::getline(fields, r.name, '\t');
    std::getline(fields, r.note, '\t');
    rows.push_back(r);
  }
  return rows;
}

// The sizes of the look's animal table: back height, width, length.
struct Size {
  const char* kind;
  float back, width, length;
};
constexpr Size kLookTable[] = {{"chick", 0.2f, 0.16f, 0.2f},         {"tucano_bird", 0.25f, 0.18f, 0.5f},
                               {"box_turtle", 0.3f, 0.45f, 0.65f},   {"chicken", 0.35f, 0.25f, 0.4f},
                               {"rabbit", 0.35f, 0.22f, 0.45f},      {"swan_goose", 0.35f, 0.3f, 0.6f},
                               {"racoon", 0.4f, 0.3f, 0.7f},         {"comodo_dragon", 0.4f, 0.5f, 2.0f},
                               {"crocodile", 0.45f, 0.7f, 2.8f},     {"pig", 0.65f, 0.5f, 1.3f},
                               {"goat", 0.75f, 0.35f, 1.1f},         {"sheep", 0.75f, 0.5f, 1.1f},
                               {"deer_male", 0.75f, 0.35f, 1.3f},    {"wolf", 0.8f, 0.35f, 1.4f},
                               {"wild_boar", 0.85f, 0.5f, 1.4f},     {"penguin", 0.88f, 0.45f, 0.45f},
                               {"leopard", 0.9f, 0.4f, 1.6f},        {"tiger", 1.05f, 0.55f, 2.0f},
                               {"bear", 1.22f, 0.8f, 2.0f},          {"panda", 1.2f, 0.8f, 1.8f},
                               {"cattle", 1.33f, 0.75f, 2.2f},       {"cape_buffalo", 1.33f, 0.8f, 2.2f},
                               {"hipo", 1.5f, 1.2f, 3.0f},           {"rhinoceros", 1.55f, 1.0f, 2.8f},
                               {"horse", 1.58f, 0.6f, 2.2f},         {"zebra", 1.58f, 0.6f, 2.1f},
                               {"camel", 1.66f, 0.7f, 2.4f},         {"giraffe", 2.0f, 0.7f, 2.2f},
                               {"indian_elephant", 2.3f, 1.5f, 3.4f}};

mat4 LocalMatrix(const tinygltf::Node& n) {
  mat4 m(1);
  if (n.translation.size() == 3)
    m = glm::translate(m, vec3(n.translation[0], n.translation[1], n.translation[2]));
  if (n.rotation.size() == 4)
    m = m * glm::mat4_cast(
                quat(float(n.rotation[3]), float(n.rotation[0]), float(n.rotation[1]), float(n.rotation[2])));
  if (n.scale.size() == 3) m = glm::scale(m, vec3(n.scale[0], n.scale[1], n.scale[2]));
  return m;
}

// The world matrix of the node at `path` under the root, found the way the game finds it: each name a
// child of the one before.
std::optional<mat4> FindByPath(const tinygltf::Model& m, const std::string& path) {
  int node = m.scenes[0].nodes[0];
  mat4 world(1);
  std::istringstream names(path);
  std::string name;
  while (std::getline(names, name, '/')) {
    int found = -1;
    for (int child : m.nodes[node].children)
      if (m.nodes[child].name == name) found = child;
    if (found < 0) return std::nullopt;
    node = found;
    world = world * LocalMatrix(m.nodes[node]);
  }
  return world;
}

TEST(Animals, EveryKindHasTheSevenClipsTheMaterialAndTheLookTableCollider) {
  ASSERT_EQ(Kinds().size(), std::size(kLookTable));
  std::string material;
  for (const ContentRow& row : GameContent()) {
    if (row.kind == "material") material = row.name;
    // Every animal model the game loads is one of the kinds (paths ignore case).
    if (row.kind == "model") {
      std::string name = row.name.substr(row.name.rfind('/') + 1);
      for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(FindKind(name)) << row.name;
    }
  }
  ASSERT_FALSE(material.empty());
  for (const Size& size : kLookTable) {
    const Kind* kind = FindKind(size.kind);
    ASSERT_TRUE(kind) << size.kind;
    const Model m = AnimalModel(*kind, false);
    ASSERT_EQ(m.clips.size(), size_t(kMotionCount)) << size.kind;
    for (int motion = 0; motion < kMotionCount; motion++) {
      const Clip& clip = m.clips[motion];
      EXPECT_EQ(clip.name, ClipName(*kind, Motion(motion)));
      // Attacks, and runs that several kinds play as their attack, last long enough for the blow.
      if (motion == kAttack || motion == kRun) {
        EXPECT_GE(clip.length, 0.55f) << clip.name;
      }
      EXPECT_EQ(clip.loop, motion == kIdle || motion == kWalk || motion == kRun) << clip.name;
      for (const ClipTrack& track : clip.tracks) {
        for (const quat& q : track.rotations)
          ASSERT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1, 1e-3f)
              << clip.name << " " << track.joint;
        for (const vec3& t : track.translations)
          ASSERT_TRUE(std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z)) << clip.name;
      }
    }
    EXPECT_EQ(m.material, material) << size.kind;
    ASSERT_EQ(m.colliders.size(), 1u);
    EXPECT_NEAR(m.colliders[0].size.y, size.back, 0.01f) << size.kind;
    EXPECT_NEAR(m.colliders[0].size.x, size.width, 0.01f) << size.kind;
    EXPECT_NEAR(m.colliders[0].size.z, size.length, 0.01f) << size.kind;
    EXPECT_NEAR(m.colliders[0].centre.y, size.back / 2, 0.01f) << size.kind;
  }
}

// Dead ends lying on the side or back, and a jump leaves the ground: what the two one-shot
// motions must show whatever the body plan.
TEST(Animals, DeadLiesDownAndJumpLeavesTheGround) {
  for (const Kind& kind : Kinds()) {
    const Model m = AnimalModel(kind, false);
    const Skeleton& sk = *m.skeleton;
    const ClipTrack& dead = m.clips[kDead].tracks[sk.Find("hips")];
    const ClipTrack& jump = m.clips[kJump].tracks[sk.Find("hips")];
    const vec3 up = dead.rotations.back() * vec3(0, 1, 0);
    EXPECT_LT(up.y, std::cos(glm::radians(60.f))) << kind.name << " still stands";
    float highest = -1e9f;
    for (const vec3& t : jump.translations) highest = std::max(highest, t.y);
    EXPECT_GT(highest, sk.RestTranslation(kHips).y + 0.2f * kind.back) << kind.name;
  }
}

// Every clip the game loads by name is in its kind's model, and the home scene's walk file exists.
TEST(Animals, TheGameFindsEveryClipItNames) {
  std::map<std::string, std::vector<std::string>> clips_by_key;
  for (const Kind& kind : Kinds())
    for (const Clip& c : AnimalModel(kind, false).clips) clips_by_key[kind.clip_key].push_back(c.name);
  int checked = 0;
  for (const ContentRow& row : GameContent()) {
    if (row.kind != "clip") continue;
    const std::string prefix = "Predata._animalAnimationClipArray:", path = "Animal/Animations/";
    std::string clip;
    if (row.name.rfind(prefix, 0) == 0) clip = row.name.substr(prefix.size());
    if (row.name.rfind(path, 0) == 0) clip = row.name.substr(path.size());
    if (clip.empty()) continue;
    bool found = false;
    for (const auto& [key, names] : clips_by_key)
      if (clip.rfind(key + "_", 0) == 0 && std::find(names.begin(), names.end(), clip) != names.end())
        found = true;
    EXPECT_TRUE(found) << clip;
    checked++;
  }
  EXPECT_GT(checked, 150);
}

// The game hangs the wings under a chain of nodes with its own offset; on every kind that can wear
// them they must land on the back, turned as on a student (whose spine rests unrotated).
TEST(Animals, WingsLandOnTheBack) {
  const std::map<std::string, std::string> kind_of = {
      {"deer", "deer_male"}, {"elephant", "indian_elephant"}, {"rhino", "rhinoceros"}};
  const std::regex wing(
      R"(wings of ([a-z_]+)[a-z_/]*: pos \(([-\d.e]+), ([-\d.e]+), ([-\d.e]+)\) euler \(([-\d.e]+), ([-\d.e]+), ([-\d.e]+)\))");
  quat student(1, 0, 0, 0);
  for (const ContentRow& row : GameContent())
    for (std::sregex_iterator it(row.note.begin(), row.note.end(), wing), end; it != end; ++it)
      if ((*it)[1] == "students")
        student = Euler({std::stof((*it)[5]), std::stof((*it)[6]), std::stof((*it)[7])});
  ASSERT_NE(student.w, 1) << "the students' wing row is missing";
  int checked = 0;
  for (const ContentRow& row : GameContent()) {
    if (row.kind != "bone") continue;
    for (std::sregex_iterator it(row.note.begin(), row.note.end(), wing), end; it != end; ++it) {
      const std::smatch& w = *it;
      std::vector<std::string> names = {w[1]};
      if (kind_of.count(w[1])) names = {kind_of.at(w[1])};
      const std::string note = row.note;
      if (note.find(std::string(w[1]) + "/") != std::string::npos) {
        const size_t at = note.find(std::string(w[1]) + "/") + w[1].length() + 1;
        names.push_back(note.substr(at, note.find(':', at) - at));
      }
      for (const std::string& name : names) {
        const Kind* kind = FindKind(name);
        if (!kind) continue;  // an alias that names the same kind
        const tinygltf::Model m = ReadBack(WriteGlb(AnimalModel(*kind, false), kind->name));
        const auto last = FindByPath(m, row.name);
        ASSERT_TRUE(last) << kind->name << " lacks " << row.name;
        const vec3 pos(std::stof(w[2]), std::stof(w[3]), std::stof(w[4]));
        const vec3 euler(std::stof(w[5]), std::stof(w[6]), std::stof(w[7]));
        const mat4 wings = *last * glm::translate(mat4(1), pos) * glm::mat4_cast(Euler(euler));
        const vec3 at(wings[3]);
        EXPECT_NEAR(at.x, 0, 0.02f) << kind->name;
        EXPECT_GT(at.y, 0.5f * kind->back) << kind->name;
        EXPECT_LT(at.y, 1.15f * kind->back) << kind->name;
        EXPECT_LT(std::abs(at.z), kind->length / 2) << kind->name;
        const mat3 want = glm::mat3_cast(student);
        for (int axis = 0; axis < 3; axis++)
          EXPECT_NEAR(glm::dot(glm::normalize(vec3(wings[axis])), want[axis]), 1, 1e-3f)
              << kind->name << ": wings turned wrong";
        // Their size against a student's (whose scale is 0.4), over the body's: neither a chick
        // under a rabbit's wings nor an elephant with a bird's.
        const float size = glm::length(vec3(wings[0])) * kind->wing_scale / 0.4f;
        const float fit = size / ((kind->back + kind->length) / 2);
        EXPECT_GT(fit, 0.3f) << kind->name << ": wings too small for the body";
        EXPECT_LT(fit, 1.5f) << kind->name << ": wings too large for the body";
        checked++;
      }
    }
  }
  EXPECT_EQ(checked, 28);  // every kind but the giraffe, which nobody plays
}

// A kind of each body plan, and the largest, bake within the triangle budget of every LOD, with a
// face picture and every vertex weighted to joints that exist.
TEST(Animals, BodiesBakeWithinTheirTriangleBudget) {
  const char* kinds[] = {"panda", "chicken", "penguin", "crocodile", "box_turtle", "indian_elephant"};
  std::vector<std::future<Model>> baking;
  for (const char* name : kinds)
    baking.push_back(std::async(std::launch::async, [name] { return AnimalModel(*FindKind(name)); }));
  for (size_t k = 0; k < baking.size(); k++) {
    const Model m = baking[k].get();
    for (int l = 0; l < kLodCount; l++) {
      EXPECT_LE(int(m.lods[l].Triangles()), kTriangleBudget[l]) << kinds[k] << " LOD " << l;
      if (l > 0) {
        EXPECT_LT(m.lods[l].Triangles(), m.lods[l - 1].Triangles()) << kinds[k] << " LOD " << l;
      }
    }
    EXPECT_GT(m.lods[2].Triangles(), 150u) << kinds[k];
    EXPECT_TRUE(m.texture_png.has_value());
    for (const Vertex& v : m.lods[0].vertices)
      for (int j = 0; j < 4; j++)
        if (v.weights[j] > 0) {
          ASSERT_LT(v.joints[j], kJointCount) << kinds[k];
        }
    // The model stands on the ground, as high as the table says.
    const Bounds b = m.lods[0].ComputeBounds();
    EXPECT_NEAR(b.lo.y, 0, 0.02f) << kinds[k];
    EXPECT_GT(b.hi.y, FindKind(kinds[k])->back * 0.95f) << kinds[k];
  }
}

}  // namespace
}  // namespace bake::animals
