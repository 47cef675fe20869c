/*
 * Builds complete human models and registers the recipes that write them, their face pictures and
 * their clip files. DressedHuman assembles a body, fits it to the triangle limits, scales it and
 * adds skeleton, clips and face; StudentModel adds what a student's file needs on top. The Add
 * functions only fill the table with paths and functions, and the models are built when those
 * functions run. Their captured references point into the cast, costume and clip lists, which must
 * therefore stay alive and unchanged until then.
 */
#include "tools/bake/students/students.h"

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/kit/gltf_writer.h"
#include "tools/bake/recipes/recipes.h"
#include "tools/bake/students/bones.h"
#include "tools/bake/students/clips.h"
#include "tools/bake/students/costumes.h"
#include "tools/bake/students/outfits.h"

namespace bake::students {

namespace {

// Bump when any student recipe changes what it makes.
constexpr const char* kVersion = "students 2";
// The costumes' chains turn the nodes that wings and armbands hang from.
constexpr const char* kCostumeVersion = "costumes 3";

// The ten states every student model carries, as the game names them.
constexpr const char* kStates[] = {"idle", "kamae",  "run",  "walk",    "damage",
                                   "dead", "attack", "jump", "sitdown", "greet"};

// Scales the meshes only; the joints get their size in ScaledSkeleton. Each LOD is appended
// through the scale matrix to an empty mesh, which then takes its place.
void ScaleModel(Model& m, vec3 k) {
  const mat4 scale = glm::scale(mat4(1), k);
  for (auto& lod : m.lods) {
    Mesh scaled;
    scaled.Append(lod, scale);
    lod = std::move(scaled);
  }
}

// The most triangles a person may have per LOD (the limits less a small margin). Parts are simplified
// one by one; where their sum is still over, the whole LOD is simplified again at growing error, which
// keeps the colour and decal seams.
constexpr size_t kTriangleBudget[kLodCount] = {10800, 4100, 1450};

// The error grows before each use: 1.4 times the LOD's own error on the first pass, 1.96 on the
// second, about 14.8 on the eighth. A LOD within its budget is left alone. After eight passes the
// loop gives up, so a stubborn mesh can still be over. Each pass works on the result of the one
// before.
void FitBudget(Model& m) {
  for (int l = 0; l < kLodCount; l++) {
    float error = kLodError[l];
    for (int pass = 0; pass < 8 && m.lods[l].Triangles() > kTriangleBudget[l]; pass++)
      m.lods[l] = Simplify(m.lods[l], error *= 1.4f);
  }
}

// Joints are added again in the order they are read, so parent references keep their meaning. Only
// positions are scaled; a change of size leaves the bind rotations as they are.
Skeleton ScaledSkeleton(const Student& st) {
  const Skeleton sk = StudentSkeleton(st);
  Skeleton out;
  for (const Joint& j : sk.Joints()) out.Add(j.id, j.parent, j.bind_position * kHumanScale, j.bind_rotation);
  return out;
}

}  // namespace

// The order of steps matters. Parts from extra are added before FitBudget, so a hat counts towards
// the triangle budget, and before ScaleModel, so it must be modelled at the unscaled size. The
// skeleton has to be set before the clips, which are made against it. Material names and bone
// chains are left to the caller.
Model DressedHuman(const Student& st, const OutfitSpec& outfit, const std::function<void(Model&)>& extra) {
  Model m;
  AddHead(m, st);
  AddHair(m, st);
  AddDressedBody(m, st, outfit);
  if (extra) extra(m);
  FitBudget(m);
  ScaleModel(m, BodyScale(st) * kHumanScale);
  m.skeleton = ScaledSkeleton(st);
  for (const char* state : kStates) m.clips.push_back(MakeClip(state, *m.skeleton));
  m.texture_png = FacePicture(st, 0).Png();
  return m;
}

// An outfit word that OutfitFor does not know throws from here, before any mesh is built. Finish
// comes last, when the names, the textured material and the chains are all in place.
Model StudentModel(const Student& st, const std::string& model_file) {
  Model m = DressedHuman(st, OutfitFor(st, model_file));
  m.material_names = MaterialNames(st, model_file);
  m.textured_material = kFaceMaterial;
  m.chains = StudentBoneChains(st);
  m.Finish();
  return m;
}

// Built on the first call and never changed after, which lets the recipes below keep references to
// its entries. The same motion may appear under many paths.
const std::vector<ClipFile>& ClipFiles() {
  static const std::vector<ClipFile> files = [] {
    std::vector<ClipFile> out;
    auto add = [&](const std::string& folder, const std::string& file, const std::string& motion) {
      // The clip's own name is what follows the "@": "f02@f02_walk_00" gives "f02_walk_00".
      // Without an "@", find returns npos, npos + 1 wraps to 0, and the whole name is used.
      const std::string clip = file.substr(file.find('@') + 1);
      out.push_back({"Students/" + folder + "/Animations/" + file + ".glb", motion, clip});
    };
    // The walking clips that the home scene loads by path, and the fighting clips kept in folders.
    add("Vaz", "f02@f02_walk_00", "walk");
    add("Roraru", "f01@f01_walk_00", "walk");
    add("Zadaza", "m01@walk_00", "walk");
    add("Zezive", "f05@walk_00", "walk");
    add("Roraru", "f01@f01_punch_21", "punch");
    // The folder and the mark in the file name are independent: Vaz's folder also holds clips
    // marked f01 and m01.
    add("Vaz", "f01@f01_punch_22", "punch2");
    add("Vaz", "f01@f01_special_20", "syouryuu");
    add("Vaz", "f01@f01_special_21", "hadou");
    add("Vaz", "f02@f02_kick_24", "kick2");
    add("Vaz", "m01@kiss_00", "hug");
    add("Vaz", "m01@storepower_20", "charge");
    // The state clips by the names the students' motion sets give them.
    const std::pair<const char*, const char*> vaz[] = {
        {"f02_idle_01", "idle"},   {"f02_idle_20", "kamae"},    {"f02_run_00", "run"},
        {"f02_walk_00", "walk"},   {"f02_damage_20", "damage"}, {"f02_down_20", "dead"},
        {"f02_kick_22", "attack"}, {"f02_jump_20", "jump"},     {"f02_sit_00", "sitdown"},
        {"f02_greet_02", "greet"}, {"f02_kiss_00", "kiss"}};
    const std::pair<const char*, const char*> roraru[] = {
        {"f01_idle_10", "idle"},     {"f01_idle_20", "kamae"}, {"f01_run_00", "run"},
        {"f01_damage_21", "damage"}, {"f01_down_20", "dead"},  {"f01_kick_23", "attack"},
        {"f01_jump_20", "jump"},     {"f01_sit_00", "sitdown"}};
    const std::pair<const char*, const char*> zadaza[] = {
        {"idle_00", "idle"},     {"idle_20", "kamae"},  {"run_00", "run"},
        {"damage_20", "damage"}, {"down_20", "dead"},   {"kick_24", "attack"},
        {"jump_20", "jump"},     {"sit_00", "sitdown"}, {"greet_00", "greet"}};
    const std::pair<const char*, const char*> zezive[] = {
        {"idle_00", "idle"},     {"idle_20", "kamae"},  {"run_00", "run"},
        {"damage_21", "damage"}, {"down_20", "dead"},   {"kick_23", "attack"},
        {"jump_20", "jump"},     {"sit_00", "sitdown"}, {"greet_04", "greet"}};
    // The walk clip was already added above, and a second entry would give two recipes the same
    // path. The std::string makes this a comparison of text and not of pointers. The other three
    // tables list no walk, so they need no such test.
    for (const auto& [clip, motion] : vaz)
      if (std::string(clip) != "f02_walk_00") add("Vaz", std::string("f02@") + clip, motion);
    for (const auto& [clip, motion] : roraru) add("Roraru", std::string("f01@") + clip, motion);
    for (const auto& [clip, motion] : zadaza) add("Zadaza", std::string("m01@") + clip, motion);
    for (const auto& [clip, motion] : zezive) add("Zezive", std::string("f05@") + clip, motion);
    // The shared motions, one file each.
    for (const ClipSpec& c : HumanClips()) out.push_back({"Anime/Human/" + c.name + ".glb", c.name, c.name});
    return out;
  }();
  return files;
}

void AddStudentRecipes(std::vector<Recipe>& table) {
  for (const OutfitModel& o : OutfitModels()) {
    const Student& st = StudentByMark(o.mark);
    // The file name is copied into the function, while the student is held by reference.
    table.push_back(
        {ModelFolder(st) + o.file + ".glb", kVersion, {}, [&st, file = o.file](const RecipeInputs&) {
           return WriteGlb(StudentModel(st, file), file);
         }});
  }
  for (const Student& st : Cast()) {
    // The face number is the middle digit of three: n = 3 gives "f02_face_030_l.png". This pattern
    // holds for one digit only, so kFaceCount must not go above 10.
    for (int n = 0; n < kFaceCount; n++)
      table.push_back({TextureFolder(st) + st.mark + "_face_0" + std::to_string(n) + "0_l.png",
                       kVersion,
                       {},
                       [&st, n](const RecipeInputs&) { return FacePicture(st, n).Png(); }});
    // Face 0 under the second name the game uses for it.
    table.push_back(
        {TextureFolder(st) + st.mark + "_face_00_l.png", kVersion, {}, [&st](const RecipeInputs&) {
           return FacePicture(st, 0).Png();
         }});
  }
  for (const Costume& c : Costumes())
    table.push_back({"PrefabHuman/" + c.file + ".glb", kCostumeVersion, {}, [&c](const RecipeInputs&) {
                       return WriteGlb(CostumeModel(c), c.file);
                     }});
  for (const ClipFile& f : ClipFiles())
    table.push_back({f.path, kVersion, {}, [&f](const RecipeInputs&) {
                       Model m;
                       // Every clip file uses the skeleton of the first cast member, whichever
                       // mark is in its name. The motion selects the movement and f.clip only
                       // names it, so "kick_23" and "kick_24" hold the same "attack" movement.
                       m.skeleton = ScaledSkeleton(Cast()[0]);
                       m.clips.push_back(MakeClip(FindClipSpec(f.motion), f.clip, *m.skeleton));
                       return WriteGlb(m, f.clip);
                     }});
}

}  // namespace bake::students

namespace bake::recipes {

void AddStudents(std::vector<Recipe>& table) {
  students::AddStudentRecipes(table);
  students::AddStudentIcons(table);
  students::AddStudentSheets(table);
}

}  // namespace bake::recipes
