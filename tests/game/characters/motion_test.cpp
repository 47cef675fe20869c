// Motion sets bind the ten motion names to the clips of each model family and species; a clip the
// content lacks leaves its state out rather than breaking the character.
#include <memory>

#include "engine/animation/animator.h"
#include "game/characters/motion.h"
#include "game/home/edit_manager.h"
#include "game/npc/animal_manager.h"
#include "game/shell/predata.h"
#include "game/shell/stored_settings.h"
#include "tests/game/characters/chara_fixture.h"

namespace {

using ClipMap = std::map<std::string, engine::Ref<engine::Clip>>;

// Gives the tests empty clip tables. The tables are static members, so clips put there by one test
// would still be there for the next, and would refer to clips that clips_ had already freed.
class MotionTest : public chara_testing::CharaTest {
 protected:
  // The base set-up comes first and the tables are emptied after it, so what it may put there
  // cannot answer a lookup here. The two name lists start empty too, because the load test counts
  // their entries.
  void SetUp() override {
    CharaTest::SetUp();
    Com::_animationClipMap.clear();
    Com::_animationClipArray.clear();
    Com::_clipMap.clear();
    Motion::_boyAnimeMap.clear();
    AnimalManager::_animationClipMap.clear();
    AnimalManager::_animationClipList.clear();
    Com::_fbxNameArray.clear();
    Com::_fbxNameArray_schoolUniform.clear();
    EditManager::_clothBtnArray.reset();
  }

  // Makes a named clip owned by clips_ and hands out a Ref to it. The clip sits behind a
  // unique_ptr, so when the vector grows the pointers move and the clip stays at its address.
  engine::Ref<engine::Clip> Make(const std::string& name) {
    clips_.push_back(std::make_unique<engine::Clip>());
    clips_.back()->name = name;
    return engine::Ref<engine::Clip>(clips_.back().get());
  }
  void Put(ClipMap& map, std::initializer_list<const char*> names) {
    for (const char* n : names) map[n] = Make(n);
  }

  std::vector<std::unique_ptr<engine::Clip>> clips_;  // outlive the animators, as loaded clips do
};

// Both the girls' and the boy's table hold an idle_00, as separate clips, so comparing the clip
// itself shows which table answered, where comparing names would not.
TEST_F(MotionTest, EachFamilyAndSpeciesGetsItsOwnClips) {
  Put(Com::_animationClipMap, {"f02_idle_01", "f02_greet_02", "f02_kick_22", "idle_00", "kick_23"});
  Put(Motion::_boyAnimeMap, {"idle_00", "kick_24"});
  Put(Com::_clipMap, {"greet"});
  Put(AnimalManager::_animationClipMap,
      {"deer_idle", "deer_run", "indian_elephant_walk", "indian_elephant_run", "wildboar_idle",
       "panda_damaged", "panda_death", "box_turtle_hide"});
  struct Case {
    const char* type;
    const char* state;
    ClipMap* map;
    const char* clip;
  };
  // Folder and letter case do not matter: Students/Vaz/Models/F02_Blazer_000_L and
  // f02_blazer_000_l both find f02 clips. A state need not use the clip of its own name: the
  // elephant runs on its walk clip and jumps on its run clip, and man-police_Rig takes a girls'
  // clip while woman-police_Rig takes the boy's.
  const Case cases[] = {
      {"Students/Vaz/Models/F02_Blazer_000_L", "greet", &Com::_animationClipMap, "f02_greet_02"},
      {"f02_blazer_000_l", "attack", &Com::_animationClipMap, "f02_kick_22"},
      {"f01_blazer_000_l", "greet", &Com::_clipMap, "greet"},
      {"f05_blazer_030_l", "idle", &Com::_animationClipMap, "idle_00"},
      {"f05_blazer_030_l", "attack", &Com::_animationClipMap, "kick_23"},
      // The boy's short names repeat the girls'; his own clips answer.
      {"m01_blazer_000_l", "idle", &Motion::_boyAnimeMap, "idle_00"},
      {"m01_blazer_000_l", "attack", &Motion::_boyAnimeMap, "kick_24"},
      {"Deer_male", "idle", &AnimalManager::_animationClipMap, "deer_idle"},
      {"deer_male", "attack", &AnimalManager::_animationClipMap, "deer_run"},
      {"indian_elephant", "run", &AnimalManager::_animationClipMap, "indian_elephant_walk"},
      {"indian_elephant", "walk", &AnimalManager::_animationClipMap, "indian_elephant_walk"},
      {"indian_elephant", "jump", &AnimalManager::_animationClipMap, "indian_elephant_run"},
      {"wild_boar", "idle", &AnimalManager::_animationClipMap, "wildboar_idle"},
      {"panda", "damage", &AnimalManager::_animationClipMap, "panda_damaged"},
      {"panda", "dead", &AnimalManager::_animationClipMap, "panda_death"},
      {"box_turtle", "damage", &AnimalManager::_animationClipMap, "box_turtle_hide"},
      {"man-police_Rig", "idle", &Com::_animationClipMap, "f02_idle_01"},
      {"woman-police_Rig", "idle", &Motion::_boyAnimeMap, "idle_00"},
  };
  for (const auto& c : cases) {
    auto a = Motion::SetPlayerMotion(engine::CreateObject("model"), c.type);
    ASSERT_TRUE(a);
    auto s = a->State(c.state);
    ASSERT_TRUE(s) << c.type << " " << c.state;
    EXPECT_EQ(s->clip(), c.map->at(c.clip)) << c.type << " " << c.state;
  }
}

TEST_F(MotionTest, AnimalsNeitherSitNorGreetAndUnknownModelsGetNoStates) {
  const char* names[] = {"bear_idle", "bear_run", "bear_walk", "bear_die", "bear_attack"};
  for (const char* n : names) AnimalManager::_animationClipMap[n] = Make(n);
  auto bear = Motion::SetPlayerMotion(engine::CreateObject("bear"), "bear");
  // Five clips fill these eight states, so some clips serve more than one state.
  for (const char* s : {"idle", "kamae", "run", "walk", "damage", "dead", "attack", "jump"})
    EXPECT_TRUE(bear->State(s)) << s;
  EXPECT_FALSE(bear->State("sitdown"));
  EXPECT_FALSE(bear->State("greet"));

  // A model that matches no family or species still gets an animator, just one without an idle
  // state.
  auto lamp = Motion::SetPlayerMotion(engine::CreateObject("lamp"), "lamp");
  ASSERT_TRUE(lamp);
  EXPECT_FALSE(lamp->State("idle"));
}

TEST_F(MotionTest, AMissingClipLeavesOnlyItsStateOut) {
  Put(AnimalManager::_animationClipMap,
      {"panda_idle", "panda_walk", "panda_damaged", "panda_death", "panda_jump"});
  auto a = Motion::SetPlayerMotion(engine::CreateObject("panda"), "panda");
  EXPECT_TRUE(a->State("idle"));
  EXPECT_FALSE(a->State("attack"));
  // Playing idle first gives current() a known value that the refused cross-fade must leave alone.
  a->Play("idle");
  a->CrossFade("attack", 0);  // asked for every attack: it changes nothing
  EXPECT_EQ(a->current(), "idle");
}

TEST_F(MotionTest, StudentClipsLoadOncePerProcessAnimalClipsEveryScene) {
  auto script = engine::CreateObject("Script");
  auto pre = script->Add<Predata>();
  // f01_idle_10 is made twice, once for each student array, so the four student clips carry three
  // names and the two copies can be told apart by Ref.
  pre->_animeVazArray = {Make("f02_walk_00"), Make("f02_sit_00"), Make("f01_idle_10")};
  pre->_animeRoraruArray = {Make("f01_idle_10")};
  pre->_animalAnimationClipArray = {Make("Bear_Idle")};

  Loader::LoadCharaMotionData();
  EXPECT_EQ(Com::_fbxNameArray.size(), 227u);
  EXPECT_EQ(Com::_fbxNameArray_schoolUniform.size(), 50u);
  EXPECT_EQ(Com::_fbxNameArray.front(), "Students/Zadaza/Models/m01_blazer_000_l");
  // Vaz's copy of a clip Roraru already brought is skipped.
  EXPECT_EQ(Com::_animationClipArray.size(), 3u);
  EXPECT_EQ(Com::_animationClipMap.at("f01_idle_10"), pre->_animeRoraruArray[0]);
  EXPECT_EQ(Com::_animeWalk, pre->_animeVazArray[0]);
  EXPECT_EQ(Com::_clipMap.at("sitdown"), pre->_animeVazArray[1]);

  // A second load must add nothing; had it appended the names again, the list would hold 454.
  Loader::LoadCharaMotionData();
  EXPECT_EQ(Com::_fbxNameArray.size(), 227u);

  Loader::LoadAnimalMotionData();
  ASSERT_TRUE(AnimalManager::_animationClipMap.count("bear_idle"));
  // The lower-case name is written back to the clip itself and not just used as the key, so
  // Bear_Idle in the Predata array now reads bear_idle.
  EXPECT_EQ(pre->_animalAnimationClipArray[0]->name, "bear_idle");
  EXPECT_EQ(AnimalManager::_animationClipList.size(), 1u);
}

}  // namespace
