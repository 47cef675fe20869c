/*
 * Gives a model's animator its clips under common state names such as "idle" or "run", whatever
 * the clips are called in the content. SetPlayerMotion turns the model type into a lower-case key,
 * picks a student set or an animal row by it, and adds one clip per state. The Loader functions
 * fill the clip maps it draws on, the boy's, the girls' and the animals', from the arrays
 * preloaded in the scene. They have to run first: a clip not found is logged and its state is left
 * out.
 */
#include "game/characters/motion.h"

#include <array>
#include <set>

#include "engine/core/log.h"
#include "game/characters/data.h"
#include "game/characters/text_match.h"
#include "game/home/edit_manager.h"
#include "game/npc/animal_manager.h"
#include "game/shell/com.h"
#include "game/shell/predata.h"

namespace Motion {

namespace {

using ClipMap = std::map<std::string, engine::Ref<engine::Clip>>;

constexpr int kStateCount = 10;
// Animals have clips for the first eight states alone, so "sitdown" and "greet" must stay at the
// end of kStates.
constexpr int kAnimalStateCount = 8;
// The position is the link to the clip tables: reordering these names means reordering every row
// below.
constexpr std::array<const char*, kStateCount> kStates = {"idle", "kamae",  "run",  "walk",    "damage",
                                                          "dead", "attack", "jump", "sitdown", "greet"};

// Says which map a set is looked up in. The boy needs his own because his clips share names with
// the "f05" set, "idle_00" and "run_00" among them, and in one map the later clip would replace
// the other.
enum class Clips { Girls, Boy };

// The clips of one student family, whose code is searched for in the model type. A null clip
// stands for the shared greeting in Com::_clipMap.
struct StudentSet {
  const char* family;
  Clips map;
  std::array<const char*, kStateCount> clips;  // in the order of kStates
};

// clang-format off
constexpr StudentSet kStudentSets[] = {
    {"f02", Clips::Girls, {"f02_idle_01", "f02_idle_20", "f02_run_00", "f02_walk_00", "f02_damage_20", "f02_down_20", "f02_kick_22", "f02_jump_20", "f02_sit_00", "f02_greet_02"}},
    {"f01", Clips::Girls, {"f01_idle_10", "f01_idle_20", "f01_run_00", "f01_walk_00", "f01_damage_21", "f01_down_20", "f01_kick_23", "f01_jump_20", "f01_sit_00", nullptr}},
    {"f05", Clips::Girls, {"idle_00", "idle_20", "run_00", "walk_00", "damage_21", "down_20", "kick_23", "jump_20", "sit_00", "greet_04"}},
    {"m01", Clips::Boy, {"idle_00", "idle_20", "run_00", "walk_00", "damage_20", "down_20", "kick_24", "jump_20", "sit_00", "greet_00"}},
};
// clang-format on
// Roraru greets with the scene's general greeting.
constexpr const char* kSharedGreet = "greet";

// Contains lets one row serve longer keys: "wild_boar" meets "boar". Equals keeps apart keys that
// lie within each other, such as "chick" and "chicken".
enum class Test { Equals, Contains };

// For the key "bear", "_run" becomes "bear_run"; a text without the leading "_" is taken as the
// whole clip name. That suits rows whose clips are not named after the key, as "wildboar_run" for
// "wild_boar".
struct AnimalSet {
  Test test;
  const char* text;
  // idle, kamae, run, walk, damage, dead, attack, jump. A leading "_" is a suffix of the key.
  std::array<const char*, kAnimalStateCount> clips;
};

// clang-format off
constexpr AnimalSet kAnimalSets[] = {
    {Test::Equals, "bear", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "box_turtle", {"_idle", "_idle", "_walk", "_walk", "_hide", "_die", "_attack", "_walk"}},
    {Test::Equals, "camel", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "cape_buffalo", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "cattle", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "chick", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "chicken", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "comodo_dragon", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "crocodile", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Contains, "deer", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_run", "_run"}},
    {Test::Equals, "pig", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_run", "_run"}},
    {Test::Equals, "sheep", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "goat", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "horse", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_run", "_run"}},
    {Test::Contains, "elephant", {"indian_elephant_idle", "indian_elephant_idle", "indian_elephant_walk", "indian_elephant_walk", "indian_elephant_die", "indian_elephant_die", "indian_elephant_attack", "indian_elephant_run"}},
    {Test::Equals, "leopard", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "penguin", {"_idle", "_idle", "_run", "_run", "_die", "_die", "_attack", "_jump"}},
    {Test::Contains, "rhino", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "swan_goose", {"_idle", "_idle", "_run", "_run", "_die", "_die", "_run", "_run"}},
    {Test::Equals, "tiger", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "tucano_bird", {"_idle", "_idle", "_fly", "_walk", "_die", "_die", "_attack", "_fly"}},
    {Test::Contains, "boar", {"wildboar_idle", "wildboar_idle", "wildboar_run", "wildboar_walk", "wildboar_die", "wildboar_die", "wildboar_attack", "wildboar_run"}},
    {Test::Equals, "rabbit", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "wolf", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_run"}},
    {Test::Equals, "zebra", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_attack", "_jump"}},
    {Test::Equals, "hipo", {"_idle", "_idle", "_walk", "_walk", "_damage", "_die", "_attack", "_jump"}},
    {Test::Equals, "racoon", {"_idle", "_idle", "_walk", "_walk", "_damage", "_die", "_attack", "_jump"}},
    {Test::Equals, "giraffe", {"_idle", "_idle", "_run", "_walk", "_die", "_die", "_run", "_run"}},
    {Test::Equals, "panda", {"_idle", "_idle", "_walk", "_walk", "_damaged", "_death", "_attack", "_jump"}},
};
// clang-format on

using chara_text::Has;
using chara_text::Lower;

// Male deer use the clips of the plain deer: "Deer_Male" becomes "deer_male", then "deer", and the
// clip name is "deer_idle".
std::string MotionKey(std::string_view type) {
  std::string key = Lower(type);
  constexpr std::string_view kDeerMale = "deer_male", kDeer = "deer";
  // The search goes on behind the four letters just put in, not behind the nine taken out, so no
  // text is skipped.
  for (size_t at = key.find(kDeerMale); at != std::string::npos; at = key.find(kDeerMale, at + kDeer.size()))
    key.replace(at, kDeerMale.size(), kDeer);
  return key;
}

// Null means that the key is no student's. The result points at a literal, so it may outlive the
// key.
const char* FamilyOf(const std::string& key) {
  for (const char* f : {"f01", "m01", "f02", "f05"})
    if (Has(key, f)) return f;
  return nullptr;
}

// A clip the content should have but lacks is said once; the state is left out.
engine::Ref<engine::Clip> Lookup(const ClipMap& map, const std::string& name) {
  // An entry holding no clip counts as missing, so the animator is not handed an empty one.
  if (auto it = map.find(name); it != map.end() && it->second) return it->second;
  // Shared by all maps and kept for the life of the process, so a name is reported once even if
  // two maps lack it.
  static std::set<std::string> told;
  if (told.insert(name).second)
    engine::log::Warn("motion clip \"{}\" is missing; its state is left out", name);
  return {};
}

void AddState(engine::Animator& a, const ClipMap& map, const std::string& clipName, const char* state) {
  if (auto clip = Lookup(map, clipName)) a.AddClip(clip, state);
}

void AddStudentSet(engine::Animator& a, const StudentSet& set) {
  const ClipMap& map = set.map == Clips::Boy ? _boyAnimeMap : Com::_animationClipMap;
  // The boy's rig takes its fighting stance first.
  std::array<int, kStateCount> order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // The order becomes 1, 0, 2 and so on, so "kamae" is added before "idle". Clip and state are
  // read with the same index, so the pairs stay right.
  if (set.map == Clips::Boy) std::swap(order[0], order[1]);
  for (int i : order) {
    // Just "f01" has a null, in the "greet" place.
    if (set.clips[i])
      AddState(a, map, set.clips[i], kStates[i]);
    else
      AddState(a, Com::_clipMap, kSharedGreet, kStates[i]);
  }
}

// The families asked for here all have a row; the first set is a fallback for a new code added to
// FamilyOf but not to the table.
const StudentSet& StudentSetOf(std::string_view family) {
  for (const auto& s : kStudentSets)
    if (family == s.family) return s;
  return kStudentSets[0];
}

bool Matches(const AnimalSet& row, const std::string& key) {
  return row.test == Test::Equals ? key == row.text : Has(key, row.text);
}

void AddAnimalSet(engine::Animator& a, const AnimalSet& row, const std::string& key) {
  for (int i = 0; i < kAnimalStateCount; ++i) {
    // The result must be lower case like the keys of the animals' map: key and table texts both
    // are.
    const std::string clip = row.clips[i][0] == '_' ? key + row.clips[i] : row.clips[i];
    AddState(a, AnimalManager::_animationClipMap, clip, kStates[i]);
  }
}

}  // namespace

// Returns none if it gets neither a model nor an animator. When the caller passes an animator, the
// model is not looked at and the clips go to that animator.
engine::Ref<engine::Animator> SetPlayerMotion(engine::Ref<engine::Object> m, std::string_view type,
                                              engine::Ref<engine::Animator> a) {
  const std::string key = MotionKey(type);
  if (!a) {
    if (!m) return {};
    // A model keeps one animator: a second one would fight the first over the bones.
    a = m->Get<engine::Animator>();
    if (!a) a = m->Add<engine::Animator>();
  }
  // Students are tried before the animals, and a key with a family code goes no further.
  if (const char* family = FamilyOf(key)) {
    AddStudentSet(*a, StudentSetOf(family));
    return a;
  }
  for (const auto& row : kAnimalSets) {
    if (Matches(row, key)) {
      AddAnimalSet(*a, row, key);
      return a;
    }
  }
  // The low-poly humans borrow the students' sets.
  if (Has(key, "woman-"))
    AddStudentSet(*a, StudentSetOf("m01"));
  else if (Has(key, "man-"))
    AddStudentSet(*a, StudentSetOf("f02"));
  // "woman-" had to be tested before "man-", which it contains. A key that no branch knows gets
  // its animator back with nothing added.
  return a;
}

}  // namespace Motion

namespace Loader {

namespace {

// A plain pointer into the current scene, null when the scene has no such object or component. Use
// it within the call and do not keep it across a scene change.
Predata* ScenePredata() {
  auto script = engine::Find("Script");
  if (!script) return nullptr;
  auto pre = script->Get<Predata>();
  return pre ? pre.get() : nullptr;
}

// A school uniform goes on both lists. The rows are appended, so a second pass would double them;
// the caller's check of _clothBtnArray prevents that.
void AddOutfitPaths(const ClothDataArray& rows) {
  for (const auto& row : rows) {
    Com::_fbxNameArray.push_back(row->_fbxPath);
    if (row->_isSchoolUniform) Com::_fbxNameArray_schoolUniform.push_back(row->_fbxPath);
  }
}

// The array takes every clip, while the map keeps the last one of a name. A filled array also
// tells LoadCharaMotionData that the clips were taken.
void AddGirlClip(const engine::Ref<engine::Clip>& clip) {
  Com::_animationClipArray.push_back(clip);
  Com::_animationClipMap[clip->name] = clip;
}

// Vaz's clips that other code plays by field.
void RecordVazClip(const engine::Ref<engine::Clip>& clip) {
  struct Named {
    const char* name;
    engine::Ref<engine::Clip>* field;
  };
  // Pairs a clip name with the address of the field to fill, so one loop serves them all. A name
  // not listed changes no field.
  const Named named[] = {{"f02_walk_00", &Com::_animeWalk},   {"f02_run_00", &Com::_animeRun},
                         {"f02_idle_01", &Com::_animeIdle},   {"f02_idle_20", &Com::_animeKamae},
                         {"f02_kick_22", &Com::_animeAttack}, {"f02_damage_20", &Com::_animeDamage},
                         {"f02_down_20", &Com::_animeDead},   {"f02_kiss_00", &Com::_animeKiss},
                         {"f02_greet_02", &Com::_animeGreet}};
  for (const auto& n : named)
    if (clip->name == n.name) *n.field = clip;
  // Filed under the state name, not the clip name, in the map that also serves the shared "greet".
  if (clip->name == "f02_sit_00") Com::_clipMap["sitdown"] = clip;
}

}  // namespace

// Two halves with separate guards: the outfit lists are built on the first call, the clips on the
// first call in a scene that has them.
void LoadCharaMotionData() {
  // The button array doubles as the mark that this block has run. The catalogue must be built by
  // then, since the array's size and the outfit paths are read from it here and not again.
  if (!EditManager::_clothBtnArray) {
    Com::_animeHug = engine::LoadClip(Data::_VazAnimeP + "m01@kiss_00");
    Motion::_boyAnimeMap = {};
    EditManager::_clothBtnArray.emplace(Data::_clothDataArray_vaz.size());
    AddOutfitPaths(Data::_clothDataArray_man);
    AddOutfitPaths(Data::_clothDataArray_vaz);
    AddOutfitPaths(Data::_clothDataArray_girl2);
    AddOutfitPaths(Data::_clothDataArray_girl3);
  }
  // The home scene asks first, for the outfit lists, but only the game scene preloads the student
  // clips: they are taken, once per process, from the first scene that holds them.
  Predata* pre = ScenePredata();
  // One filled container is enough to stop. If the scene's arrays were empty, both stay empty and
  // the next call tries again.
  if (!pre || !Com::_animationClipArray.empty() || !Motion::_boyAnimeMap.empty()) return;
  for (const auto& clip : pre->_animeZadazaArray)
    if (clip) Motion::_boyAnimeMap[clip->name] = clip;
  for (const auto* list : {&pre->_animeRoraruArray, &pre->_animeZeziveArray})
    for (const auto& clip : *list)
      if (clip) AddGirlClip(clip);
  for (const auto& clip : pre->_animeVazArray) {
    // Vaz comes last and yields: a clip name already brought by Roraru or Zezive keeps their clip,
    // and the skipped one fills no field either.
    if (!clip || Com::_animationClipMap.count(clip->name)) continue;
    AddGirlClip(clip);
    RecordVazClip(clip);
  }
}

void LoadAnimalMotionData() {
  Predata* pre = ScenePredata();
  if (!pre) return;
  for (const auto& clip : pre->_animalAnimationClipArray) {
    if (!clip) continue;
    // Renames the clip itself, so list and map agree. SetPlayerMotion asks with lower-case names:
    // a clip "Bear_Idle" is found for the type "Bear" because both end as "bear_idle".
    clip->name = chara_text::Lower(clip->name);
    AnimalManager::_animationClipMap[clip->name] = clip;
    AnimalManager::_animationClipList.push_back(clip);
  }
}

}  // namespace Loader
