// Characters in a small scene: population around the player, culling into records and back, the
// touch label, and the faults mended over the written behaviour.
#include <gtest/gtest.h>

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "game/npc/animal_manager.h"
#include "game/npc/cafe_pool.h"
#include "game/npc/chara_pop_data.h"
#include "game/npc/faces.h"
#include "game/npc/npc.h"
#include "game/npc/npc_manager.h"
#include "game/npc/outdoor_areas.h"
#include "game/npc/roster.h"
#include "game/npc/serifu.h"
#include "game/player/player.h"
#include "game/shell/stored_settings.h"
#include "tests/game/characters/chara_fixture.h"

namespace {

// Fixture for animals and records: SetUp writes a model for each animal kind, builds the GameRoot
// and empties the static rosters. It leaves AnimalManager::_popPosList alone, so a test that needs
// an exact number of points has to fill or clear that list itself.
class NpcTest : public chara_testing::CharaTest {
 protected:
  void SetUp() override {
    CharaTest::SetUp();
    for (const std::string& kind : AnimalManager::_animalPrefabNameList)
      Write("Animal/Prefabs/" + kind, chara_testing::Model(kind, {kind + "_body"}, {"Root"}));
    Write("Prefab/Attack", "{\"name\": \"Attack\"}");
    auto root = engine::CreateObject("GameRoot");
    engine::CreateObject("Script", root);
    GameManager::_this = root->Add<GameManager::Component>();
    GameManager::_allNPCList.clear();
    GameManager::_allNPCMap.clear();
    GameManager::CharaPopDataList().clear();
    Player::_t = engine::CreateObject("Player");
    Main::_isGame = true;
    // The lines are chosen by the saved day count, so a test that changes "toukouCount" has to
    // call this again.
    Serifu::Init();
  }
  void TearDown() override {
    Main::_isGame = false;
    Player::_t = nullptr;
    GameManager::_allNPCList.clear();
    GameManager::_allNPCMap.clear();
    CharaTest::TearDown();
  }
  // Returns null when characters are switched off, so callers assert before they use it.
  engine::Ref<NPCAnimal> Animal(const char* kind, engine::Vec3 pos, const char* name = "") {
    return NPCAnimal::Add(kind, name, pos, engine::Vec3(0));
  }
  // Skips empty references and characters whose model is gone. Being a set, it shows two
  // characters of the same name as one; compare the roster's size where the number matters.
  static std::set<std::string> LiveNames() {
    std::set<std::string> out;
    for (auto& c : GameManager::_allNPCList)
      if (c && c->_m) out.insert(c->_m->name());
    return out;
  }
};

TEST_F(NpcTest, PopulationFillsNearThePlayerEmptiesBehindAndComesBackTheSame) {
  GameManager::_this->_isOnlyAnimal = true;  // the stand-in content has one student outfit only
  // The third point is only about 6.4 m away, nearer than many a pop, but 5 m up. It is held back
  // for its height and not for its distance.
  AnimalManager::_popPosList = {engine::Vec3(3, 0, 0), engine::Vec3(50, 0, 0), engine::Vec3(4, 5, 0)};
  // The record is made by hand with no character behind it. Its 30 must come back as hit points
  // and its closing 10 as the scale.
  GameManager::CharaPopDataList().emplace_back(engine::Ref<NPC>(), "Jumbo_turtle", "box_turtle",
                                               "ジャンボカメ", engine::Vec3(0, 0, 5), "", true, "", -1, 30,
                                               engine::Color(0, 0, 0, 0), false, 10);
  AnimalManager::CheckShowPopChara(false);
  Seconds(1);
  // The record and the near point; the far point and the one on another floor wait.
  ASSERT_EQ(GameManager::_allNPCList.size(), 2u);
  // A point is used up when it pops, so three become two.
  EXPECT_EQ(AnimalManager::_popPosList.size(), 2u);
  auto turtle = GameManager::FindNPC(engine::Find("Jumbo_turtle"));
  ASSERT_TRUE(turtle);
  EXPECT_FLOAT_EQ(turtle->_m->local_scale().x, 10);
  EXPECT_EQ(turtle->_hp, 30);
  EXPECT_EQ(turtle->_maxHp, 30) << "the gauge must not read 30/10";
  std::set<std::string> before = LiveNames();

  Player::_t->set_local_position(engine::Vec3(100, 0, 0));
  // From x = 100 both animals are more than 90 m away, well over the limit of 30. Both turn into
  // records, also the one that came from a point, whose point no longer exists.
  GameManager::RemoveFarChara(30);
  Frames(2);
  EXPECT_TRUE(GameManager::_allNPCList.empty());
  EXPECT_EQ(GameManager::CharaPopDataList().size(), 2u);

  Player::_t->set_local_position(engine::Vec3(0, 0, 0));
  AnimalManager::CheckShowPopChara(true);
  Seconds(0.5);
  // The animal from the point returns from its record under its old name; a fresh pick could have
  // changed it.
  EXPECT_EQ(LiveNames(), before);
  turtle = GameManager::FindNPC(engine::Find("Jumbo_turtle"));
  ASSERT_TRUE(turtle);
  EXPECT_FLOAT_EQ(turtle->_m->local_scale().x, 10) << "the giant turtle comes back giant";
}

TEST_F(NpcTest, WholeCampusPlansAndPopsWithoutFault) {
  Com::SaveLocalInt("quality", 3);
  // The guard's count runs on from whatever came before, so only the difference tells if this test
  // caused a fault.
  size_t errors = engine::GuardedErrorCount();
  Player::_t->set_local_position(engine::Vec3(0, -1.248f, 30));  // classroom 1-3
  AnimalManager::AddAnimals();
  EXPECT_GT(AnimalManager::_popPosList.size(), 100u);
  Seconds(3);
  EXPECT_FALSE(GameManager::_allNPCList.empty());
  GameManager::RemoveAllChara();
  // Time runs on after the removal so that timers and tweens still pending get their turn; a fault
  // in one of them then shows in the count below.
  Seconds(1);
  EXPECT_EQ(engine::GuardedErrorCount(), errors) << engine::LastGuardedError();
}

TEST_F(NpcTest, RecordKeepsWhatMadeTheCharacter) {
  auto wolf = Animal("bear", engine::Vec3(1, 0, 0));
  ASSERT_TRUE(wolf);
  wolf->_m->set_local_scale(engine::Vec3(3));
  // Scale, flags and colour are changed on the live animal after it was made, so the record can
  // only get them by reading the character and its model, not from the kind.
  wolf->_isRoukaWalker = true;
  wolf->_isMouzyuu = false;
  ASSERT_TRUE(wolf->_smr);
  wolf->_smr->materials.front().color = engine::Color(0.2f, 0.4f, 0.6f, 1);
  CharaPopData d(wolf);
  EXPECT_FLOAT_EQ(d._scale, 3);
  EXPECT_TRUE(d._isRoukaWalker);
  EXPECT_FALSE(d._isMouzyuu);
  // The first animal is still in the scene; this makes a second one from the record alone.
  auto back = CharaPopData::Repop(d);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->_isRoukaWalker);
  EXPECT_FALSE(back->_isMouzyuu) << "the record's flag, not the kind's";
  EXPECT_FLOAT_EQ(back->_m->local_scale().x, 3);
  EXPECT_FLOAT_EQ(back->_smr->materials.front().color.g, 0.4f);
}

TEST_F(NpcTest, TouchedBearCountsFromItsBareName) {
  auto bear = Animal("bear", engine::Vec3(1, 0, 0));
  ASSERT_TRUE(bear);
  bear->CountFirstTouch();
  EXPECT_EQ(bear->_charaName, "くま1匹目");
  bear->CountFirstTouch();
  EXPECT_EQ(bear->_charaName, "くま1匹目") << "one count per character";
  // The record is taken after the count, when the name already reads "くま1匹目". The next count must
  // start again from the bare name and give "くま2匹目", not put a second number behind the first.
  CharaPopData d(bear);
  bear->Destroy();
  auto again = CharaPopData::Repop(d);
  ASSERT_TRUE(again);
  again->CountFirstTouch();
  EXPECT_EQ(again->_charaName, "くま2匹目");
  // In English the number stands in front of the name.
  EXPECT_EQ(NPC::CountedName("Bear", 3, true), "3 Bear");
}

TEST_F(NpcTest, TicksAndAttacksEndWithTheirModel) {
  auto bear = Animal("bear", engine::Vec3(1, 0, 0));
  ASSERT_TRUE(bear);
  Seconds(0.1);
  EXPECT_TRUE(bear->_updateTween.alive());
  // The bear serves as its own target, which is enough to get an attack cube into the static list.
  bear->AttackNPC(bear->_m, bear->_no, bear->_anime);
  ASSERT_EQ(NPC::_attackCubeList.size(), 1u);
  // This second reference is kept so that the cube can still be asked about once the bear, and its
  // field with it, is gone.
  auto cube = bear->_attackCube;
  ASSERT_TRUE(cube);
  GameManager::RemoveAllChara();
  Frames(2);
  EXPECT_FALSE(bear) << "a culled character's component is freed";
  EXPECT_FALSE(cube) << "an attack of a culled character is removed";
  EXPECT_TRUE(NPC::_attackCubeList.empty());
  Seconds(3);  // the attack's own timers find nothing to touch
}

TEST_F(NpcTest, ACharacterHeldOrInFlightAttacksNoOne) {
  auto bear = Animal("bear", engine::Vec3(1, 0, 0));
  ASSERT_TRUE(bear);
  // The same attack is tried three times and only the player's two item references change between
  // them, so the list can stay empty only because of those.
  Player::_throwItem = bear->_m;
  bear->AttackNPC(bear->_m, bear->_no, bear->_anime);
  EXPECT_TRUE(NPC::_attackCubeList.empty()) << "thrown";
  Player::_throwItem = {};
  Player::_getItem = bear->_m;
  bear->AttackNPC(bear->_m, bear->_no, bear->_anime);
  EXPECT_TRUE(NPC::_attackCubeList.empty()) << "held";
  Player::_getItem = {};
  bear->AttackNPC(bear->_m, bear->_no, bear->_anime);
  EXPECT_EQ(NPC::_attackCubeList.size(), 1u) << "let go";
}

TEST_F(NpcTest, PausedCharactersStartNoTurn) {
  auto bear = Animal("bear", engine::Vec3(1, 0, 0));
  ASSERT_TRUE(bear);
  // A turn already begun when the bear was made would still be alive below, so it is ended first;
  // any live tween after this was started by ChangeSpeed.
  bear->_nowTween.Kill();
  engine::time::SetScale(0);
  bear->ChangeSpeed();
  EXPECT_FALSE(bear->_nowTween.alive());
  engine::time::SetScale(1);
  bear->ChangeSpeed();
  // ChangeSpeed may choose to stand still, with _tx and _tz both 0, and then there is no tween to
  // find; both outcomes pass.
  EXPECT_TRUE(bear->_nowTween.alive() || (bear->_tx == 0 && bear->_tz == 0));
}

TEST_F(NpcTest, NoCharactersModeCreatesNothing) {
  GameManager::_this->_isNoChara = true;
  // NPC components sit on the shared script object, not on the model. Counting them before and
  // after shows that a refused character leaves none behind, which the empty roster alone wouldn't
  // prove.
  size_t components = GameManager::ScriptObject()->GetAll<NPC>().size();
  EXPECT_FALSE(Animal("bear", engine::Vec3(0)));
  EXPECT_FALSE(AnimalManager::AddRadAnimal("Area_Animal_1_", engine::Vec3(0)));
  EXPECT_FALSE(NPCManager::AddHuman("Students/Vaz/Models/f02_blazer_000_l", false, engine::Vec3(0), "", true,
                                    true, ""));
  Frames(1);
  EXPECT_EQ(GameManager::ScriptObject()->GetAll<NPC>().size(), components);
  EXPECT_TRUE(GameManager::_allNPCList.empty());
}

TEST_F(NpcTest, FrontOfTheHighSchoolPlansByQuality) {
  struct Case {
    float q;
    bool onlyAnimal;
    size_t records, points;
  };
  // Records and points add up to the same number in both modes: 5 + 16 = 21 at quality 3 and 1 + 2
  // = 3 at quality 1. In animal-only mode the places of the records are planned as points.
  for (const Case& c :
       {Case{3, false, 5, 16}, Case{1, false, 1, 2}, Case{3, true, 0, 21}, Case{1, true, 0, 3}}) {
    AnimalManager::_q = c.q;
    GameManager::_this->_isOnlyAnimal = c.onlyAnimal;
    // Both lists start empty for every case, otherwise the plans of the earlier cases would be
    // counted too.
    AnimalManager::_popPosList.clear();
    GameManager::CharaPopDataList().clear();
    AnimalManager::InitHighSchoolOutNPCs();
    EXPECT_EQ(GameManager::CharaPopDataList().size(), c.records) << c.q << c.onlyAnimal;
    EXPECT_EQ(AnimalManager::_popPosList.size(), c.points) << c.q << c.onlyAnimal;
  }
}

TEST_F(NpcTest, PoolSwapsItsAnimalsInOnlyHumanMode) {
  for (bool onlyHuman : {false, true}) {
    GameManager::_this->_isOnlyHuman = onlyHuman;
    GameManager::CharaPopDataList().clear();
    AnimalManager::InitPool(false);
    // A multiset, because two records share the name "poolPenguin".
    std::multiset<std::string> names;
    for (const auto& d : GameManager::CharaPopDataList()) names.insert(d._name);
    // Human-only mode loses the two animals checked below but the total falls only by one, from 17
    // to 16, so one other record takes their place.
    EXPECT_EQ(GameManager::CharaPopDataList().size(), onlyHuman ? 16u : 17u);
    EXPECT_EQ(names.count("poolWani"), onlyHuman ? 0u : 1u);
    EXPECT_EQ(names.count("hipo_poolSide"), onlyHuman ? 0u : 1u);
    EXPECT_EQ(names.count("poolPenguin"), 2u);
    EXPECT_EQ(names.count("hipo_poolIn"), 1u);
  }
}

TEST_F(NpcTest, FallenYandereStartsNoChase) {
  auto girl = Animal("bear", engine::Vec3(1, 0, 0));
  ASSERT_TRUE(girl);
  // A bear with the flag set stands in for the girl. With 1 hit point the first blow is also the
  // last, so the chase gets no chance to start before she falls.
  girl->_isYandere = true;
  girl->_hp = 1;
  girl->SetDamage(1);
  EXPECT_TRUE(girl->_isDead);
  EXPECT_FALSE(GameManager::_isYandereMode);
  girl->SetDamage(1);
  EXPECT_FALSE(GameManager::_isYandereMode) << "hitting her when fallen starts no boss music";
}

TEST_F(NpcTest, FaceTabLeavesAModelWithoutAFace) {
  // The avatar is a bare object with no face model, so ChangeFace has nothing to change and must
  // leave the label as it was.
  Player::_this = engine::CreateObject("Avatar")->Add<Player>();
  auto txt = engine::CreateObject("FaceText")->Add<engine::ui::Text>();
  txt->set_text("unchanged");
  GameManager::ChangeFace(false, txt, 1);
  EXPECT_EQ(txt->text(), "unchanged");
  Player::_this = nullptr;
  EXPECT_EQ(GameManager::FaceTexturePath("Vaz", "f02", "5"), "Students/Vaz/Textures/f02_face_050_l");
}

TEST_F(NpcTest, CapSparesFixedBossesAndHeld) {
  auto fixed = Animal("bear", engine::Vec3(90, 0, 0), "Shop");
  auto boss = Animal("bear", engine::Vec3(80, 0, 0), "Boss");
  auto held = Animal("bear", engine::Vec3(70, 0, 0), "Held");
  auto plain = Animal("bear", engine::Vec3(10, 0, 0), "Plain");
  ASSERT_TRUE(fixed && boss && held && plain);
  fixed->_isKoteiChara = true;
  boss->_isBoss = true;
  Player::_getItem = held->_m;
  // The cap is 1, yet three stay, since they are spared even when that leaves the roster over the
  // cap. The plain bear goes although it is the nearest at 10 m, so distance doesn't protect it.
  GameManager::RemoveMaxFarChara(1);
  Player::_getItem = nullptr;
  EXPECT_EQ(LiveNames(), (std::set<std::string>{"Shop", "Boss", "Held"}));
}

TEST_F(NpcTest, SerifuGrowsOnTheFourthDayAndKindLinesRunOut) {
  // The two days lie on either side of the change. Init must also replace the old table, since
  // adding to it would give far more than 222 on the second round.
  for (int day : {3, 4}) {
    Com::SaveLocalInt("toukouCount", day);
    Serifu::Init();
    EXPECT_EQ(Serifu::_serifuArray.size(), day >= 4 ? 222u : 221u);
  }
  int boyLines = 0;
  std::set<std::string> boy(Serifu::_serifuArray_boy.begin(), Serifu::_serifuArray_boy.end());
  for (int i = 0; i < 5000; i++) boyLines += boy.count(Serifu::GetRandomSerifu(false, true)) ? 1 : 0;
  EXPECT_GE(boyLines, 31);  // a general line may equal none of them; 31 at most come from the boy table
  // After 5000 draws the index still stands at 31, so the boy lines are not started over once they
  // have run out.
  EXPECT_EQ(Serifu::_i_boy, 31);
}

TEST_F(NpcTest, HumanNamesCarryTheClassAndWrapAround) {
  // The index is static, so it is set back to make the pick independent of names drawn earlier.
  NPCHuman::_nameIndex_m = 0;
  std::string first = NPCHuman::GetRandomHumanName(true, 1, 3);
  // This one name may come without a class in front. For the others the class numbers 1 and 3 must
  // open the name as "1-3 "; rfind from position 0 matches only at the very start.
  if (first != "じぇふ") {
    EXPECT_EQ(first.rfind("1-3 ", 0), 0u) << first;
  }
  std::string noClass = NPCHuman::GetRandomHumanName(false, 6, 1);
  EXPECT_EQ(noClass.find('-'), std::string::npos) << noClass;
}

}  // namespace
