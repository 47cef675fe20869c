/*
 * Checks the human cast against a table of the names the game looks up. The first tests compare
 * those names with the recipes' outputs and the materials of each outfit. The outfit and costume
 * tests build a model, write it as GLB and read it back, so bone paths are looked up among the
 * nodes of the finished file. The clip test needs no table: it makes clips on one student's
 * skeleton and measures their lengths and loop seams.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include "tests/tools/bake/read_glb.h"

#include "tools/bake/kit/gltf_writer.h"
#include "tools/bake/recipes/recipes.h"
#include "tools/bake/students/clips.h"
#include "tools/bake/students/costumes.h"
#include "tools/bake/students/outfits.h"
#include "tools/bake/students/students.h"

namespace bake::students {
namespace {

// What the game looks up on the human cast, kind -> names.
std::multimap<std::string, std::string> CastNames() {
  std::ifstream in("tests/tools/bake/data/cast_names.tsv");  // tests run in the project folder
  std::multimap<std::string, std::string> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // A row is a kind, a tab and a name. Only the first tab splits, so a later one would stay in
    // the name.
    const size_t tab = line.find('\t');
    rows.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  return rows;
}

std::vector<std::string> Names(const std::multimap<std::string, std::string>& rows, const std::string& kind) {
  std::vector<std::string> out;
  // Equal keys keep their insertion order in a multimap, so the names come out in the order of the
  // file.
  for (auto [it, end] = rows.equal_range(kind); it != end; ++it) out.push_back(it->second);
  return out;
}

std::set<std::string> RecipeOutputs() {
  std::set<std::string> out;
  for (const Recipe& r : recipes::All()) out.insert(r.output);
  return out;
}

// Follows a path of node names down from the scene's root ("A/B/C", a trailing "/" allowed).
bool HasPath(const tinygltf::Model& g, const std::string& path) {
  // The walk starts below the scene's first root, whose own name is not part of the path.
  int node = g.scenes[0].nodes[0];
  size_t start = 0;
  while (start < path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string name = path.substr(start, end - start);
    start = end + 1;
    // An empty piece comes from a doubled slash and is stepped over, so "A//B" means the same as
    // "A/B".
    if (name.empty()) continue;
    int next = -1;
    for (int c : g.nodes[node].children)
      if (g.nodes[c].name == name) next = c;
    if (next < 0) return false;
    node = next;
  }
  return true;
}

TEST(Students, EveryModelAndClipFileTheGameNamesIsBaked) {
  const auto rows = CastNames();
  const auto outputs = RecipeOutputs();
  for (const char* kind : {"model", "clip"})
    for (const std::string& name : Names(rows, kind)) EXPECT_TRUE(outputs.count(name + ".glb")) << name;
  // The face number fills the middle digit: n = 3 gives "_face_030_l.png". The pattern holds for
  // one-digit numbers.
  for (const Student& st : Cast())
    for (int n = 0; n < kFaceCount; n++)
      EXPECT_TRUE(outputs.count(TextureFolder(st) + st.mark + "_face_0" + std::to_string(n) + "0_l.png"));
}

TEST(Students, OutfitMaterialsCarryTheNamesTheGameTints) {
  for (const std::string& name : Names(CastNames(), "material")) {
    const std::string file = name.substr(0, name.size() - 2);  // "f02_blazer_000_l_c" -> the model file
    // The first three characters are the student's mark, "f02" in the example above.
    const Student& st = StudentByMark(file.substr(0, 3));
    const auto names = MaterialNames(st, file);
    EXPECT_EQ(names[kClothMaterial], name);
    EXPECT_NE(names[kFaceMaterial].find("_face_"), std::string::npos);
    EXPECT_NE(names[kHairMaterial].find("_hair_"), std::string::npos);
    EXPECT_NO_THROW(OutfitFor(st, file)) << file;
  }
}

// A sample that covers every kind of garment: skirt, trousers, sailor collar, poncho, swimwear.
TEST(Students, SampleOutfitsStayWithinTheLimitsAndCarryTheirParts) {
  // The most triangles allowed at each LOD, finest first.
  constexpr size_t kLimits[kLodCount] = {11000, 4200, 1500};
  const auto bones = Names(CastNames(), "bone");
  for (const char* file : {"f02_blazer_000_l", "m01_blazer_000_l", "f01_schoolwear_200_l",
                           "f05_bathtowel_00_l", "m01_swimwear_00_l"}) {
    SCOPED_TRACE(file);
    const Student& st = StudentByMark(std::string(file, 3));
    const Model m = StudentModel(st, file);
    for (int l = 0; l < kLodCount; l++) EXPECT_LE(m.lods[l].Triangles(), kLimits[l]) << "LOD " << l;
    const Bounds b = m.lods[0].ComputeBounds();
    EXPECT_NEAR(b.hi.y, 1.64f, 0.06f);  // hair included
    EXPECT_NEAR(b.lo.y, 0.0f, 0.01f);   // the soles on the floor
    std::set<uint32_t> used;
    for (const Vertex& v : m.lods[0].vertices) used.insert(v.material);
    // Counting the distinct indices shows up a material that no vertex of LOD 0 uses.
    EXPECT_EQ(used.size(), MaterialNames(st, file).size());

    const tinygltf::Model g = ReadBack(WriteGlb(m, file));
    std::set<std::string> materials;
    for (const auto& mat : g.materials) materials.insert(mat.name);
    EXPECT_TRUE(materials.count(std::string(file) + "_c"));
    EXPECT_EQ(g.materials[kFaceMaterial].pbrMetallicRoughness.baseColorTexture.index, 0);
    // The table mixes the bones of several rigs; those starting with PelvisRoot are the ones
    // looked up on students.
    for (const std::string& path : bones)
      if (path.rfind("PelvisRoot", 0) == 0) {
        EXPECT_TRUE(HasPath(g, path)) << path;
      }
  }
}

TEST(Students, CostumeRigsCarryTheirChains) {
  const auto bones = Names(CastNames(), "bone");
  for (const Costume& c : Costumes()) {
    // The costumes share one table of bones, so each of these two rigs is matched to its paths by
    // their first node, Hips or Main.
    if (c.file != "man-frogman_rig" && c.file != "man-astronaut_Rig") continue;
    const tinygltf::Model g = ReadBack(WriteGlb(CostumeModel(c), c.file));
    const std::string prefix = c.file == "man-frogman_rig" ? "Hips" : "Main";
    for (const std::string& path : bones)
      if (path.rfind(prefix, 0) == 0) {
        EXPECT_TRUE(HasPath(g, path)) << c.file << ": " << path;
      }
  }
}

// The dot product of two unit quaternions is the cosine of half the angle, hence the doubling:
// 0.7071 gives 90 degrees. The absolute value makes q and -q, which are the same rotation, count
// as equal, and the minimum keeps rounding above 1 from turning acos into NaN.
float DegreesBetween(const quat& a, const quat& b) {
  return glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}

TEST(HumanClips, StatesHaveSaneLengthsAndLoopsDoNotPop) {
  const Skeleton sk = StudentSkeleton(Cast()[0]);
  for (const char* state :
       {"idle", "kamae", "run", "walk", "damage", "dead", "attack", "jump", "sitdown", "greet"})
    EXPECT_NO_THROW(FindClipSpec(state)) << state;
  const std::set<std::string> fights = {"attack", "punch", "punch2", "kick2"};
  for (const ClipSpec& spec : HumanClips()) {
    SCOPED_TRACE(spec.name);
    // Fighting moves must last at least 0.55 seconds, the other clips 0.3.
    EXPECT_GE(spec.seconds, fights.count(spec.name) ? 0.55f : 0.3f);
    EXPECT_LE(spec.seconds, 5.f);
    const Clip clip = MakeClip(spec.name, sk);
    ASSERT_EQ(clip.tracks.size(), size_t(sk.Size()));
    if (!spec.loop) continue;
    // The key before the seam must lie close to the first, or the loop jumps.
    for (const ClipTrack& t : clip.tracks) {
      // With n keys the last is n - 1, so n - 2 is the one before the seam. A track needs two keys
      // or more, as the unsigned index would wrap below that.
      const size_t n = t.rotations.size();
      EXPECT_LT(DegreesBetween(t.rotations[n - 2], t.rotations[0]), 25.f) << t.joint;
    }
  }
}

}  // namespace
}  // namespace bake::students
