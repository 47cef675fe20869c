// The dojo's beast master, the named animals, the bosses and the chicken locker, in a small scene.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/npc/animal_manager.h"
#include "game/npc/chara_pop_data.h"
#include "game/npc/npc.h"
#include "game/npc/npc_manager.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/hit_test.h"
#include "game/shell/main.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "tests/game/characters/chara_fixture.h"

namespace {

// Fixture for characters that need a stage: SetUp writes small model files, builds a GameRoot with
// the manager on it and puts the player down as a bare object. GameManager, Player, Main and Com
// keep their state in statics that outlive a test, so SetUp and TearDown both empty the lists.
// Otherwise a character of one test would be counted in the next.
class NamedTest : public chara_testing::CharaTest {
 protected:
  static void SetUpTestSuite() {
    CharaTest::SetUpTestSuite();
    engine::ui::RegisterUiComponents();
  }
  void SetUp() override {
    CharaTest::SetUp();
    for (const std::string& kind : AnimalManager::_animalPrefabNameList)
      Write("Animal/Prefabs/" + kind, chara_testing::Model(kind, {kind + "_body"}, {"Root"}));
    // The first outfit dresses the students of the blow and hug tests, the second the yandere; a
    // test that loads another outfit has to add it here.
    for (const char* outfit : {"f02_uniform_00_l", "f02_schoolwear_010_l"})
      Write(std::string("Students/Vaz/Models/") + outfit,
            chara_testing::Model(outfit, {std::string(outfit) + "_c", "f02_face_00"},
                                 {chara_testing::kStudentArm}));
    Write("Prefab/Attack", "{\"name\": \"Attack\"}");
    // What hangs over a head and the reward's dialog, as the game has them.
    for (const char* ui : {"Fukidasi", "Text", "Gauge", "Dialog"}) {
      // The path is relative, so the tests have to run from the directory that holds content. A
      // file that doesn't open reads as an empty string and is written as such, without an error
      // at this point.
      std::ifstream in(std::string("content/Prefab/") + ui + ".json");
      Write(std::string("Prefab/") + ui, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    auto root = engine::CreateObject("GameRoot");
    engine::CreateObject("Script", root);
    GameManager::_this = root->Add<GameManager::Component>();
    GameManager::_allNPCList.clear();
    GameManager::_allNPCMap.clear();
    GameManager::CharaPopDataList().clear();
    // Both statics share one object, so moving the player through _t moves what _m sees as well.
    Player::_t = Player::_m = engine::CreateObject("Player");
    Main::_isGame = true;
  }
  void TearDown() override {
    Main::_isGame = false;
    Player::_t = Player::_m = nullptr;
    GameManager::_allNPCList.clear();
    GameManager::_allNPCMap.clear();
    // The language goes back too, so a test that ends early with English on can't change the names
    // the next one expects.
    Com::_isEn = false;
    CharaTest::TearDown();
  }
  // The saved "inGameDate" and "beastMasterLv" must be set before this call, as the girl is built
  // from them. The result may be null, so callers assert on it first.
  static engine::Ref<NPCHuman> DojoGirl() {
    AnimalManager::InitDojoNPCs();
    return GameManager::_this->_beastMasterNPC;
  }
  // The helper has the same name as the class it calls. Before :: the compiler looks up only types
  // and namespaces, so the body still reaches the class and doesn't call itself.
  static int Quest(const char* label) { return Quest::LoadQuestDataCount(label); }
  // Gives the first record with that name, or null. The pointer leads into the list itself, so
  // read it before anything pops, culls or clears records.
  static const CharaPopData* Record(std::string_view name) {
    for (const auto& d : GameManager::CharaPopDataList())
      if (d._name == name) return &d;
    return nullptr;
  }
  // The touch relay that filters for the player, as the player's box would start it.
  static void PlayerTouches(engine::Ref<engine::Object> m) {
    // An object may carry several relays; those without a player callback are passed over.
    for (auto& relay : m->GetAll<HitTest>())
      if (relay->_callBack_playerTouch) relay->_callBack_playerTouch(engine::Contact{});
  }
};

TEST_F(NamedTest, DojoGirlWaitsForTheThirdSchoolDayThenFights) {
  struct Case {
    int day, lv;
    bool fights;
    int hp, shells;  // at set-up; shells once the fight has begun (one is thrown at once)
  };
  // Days 2 and 3 lie on either side of the start of the fights. In all three rows the hit points
  // are the level plus 3: level 1 gives 4, level 26 gives 29.
  for (const Case& c : {Case{2, 1, false, 4, 0}, Case{3, 1, true, 4, 5}, Case{9, 26, true, 29, 29}}) {
    Com::SaveLocalInt("inGameDate", c.day);
    Com::SaveLocalInt("beastMasterLv", c.lv);
    auto girl = DojoGirl();
    ASSERT_TRUE(girl);
    EXPECT_TRUE(girl->_isKoteiChara && girl->_isBoss && girl->_isDontMove);
    EXPECT_EQ(girl->_hp, c.hp);
    EXPECT_EQ(girl->_anime_force_label, "karate");
    EXPECT_EQ(girl->_m->name(), "DojoGirl");
    // This one hit both opens the fight and costs a point, so 4 becomes 3 and 29 becomes 28. On
    // day 2 it does neither and the 4 stays.
    girl->SetDamage(1);
    EXPECT_EQ(girl->_isBeastMaster, c.fights) << c.day;
    EXPECT_EQ(girl->_isAttackMode, c.fights) << "a hit on the waiting girl changes nothing";
    EXPECT_EQ(girl->_hp, c.fights ? c.hp - 1 : c.hp);
    EXPECT_EQ(girl->_animalShellCount, c.shells);
    EXPECT_TRUE(GameManager::IsSpared(*girl));
    // The roster is static and the loop builds a new girl each round, so the old one leaves the
    // list before she is destroyed, and two frames pass before the next set-up.
    GameManager::DropFromRoster(girl);
    girl->Destroy();
    Frames(2);
  }
}

TEST_F(NamedTest, BeastMasterWinPaysAndRaisesTheLevel) {
  Com::SaveLocalInt("inGameDate", 3);
  Com::SaveLocalInt("beastMasterLv", 1);
  // The reward is checked as a difference, so the test holds whatever balance is already stored.
  int coins = Com::LoadLocalInt("coin", 0), gems = Com::LoadLocalInt("gem", 0);
  auto girl = DojoGirl();
  ASSERT_TRUE(girl);
  // Level 1 means 4 hit points, so four blows of 1 fell her; the first, which starts the fight,
  // counts among them.
  for (int i = 0; i < 4; i++) girl->SetDamage(1);
  EXPECT_TRUE(girl->_isDead);
  Seconds(1);
  EXPECT_EQ(Com::LoadLocalInt("coin", 0), coins + 100);
  EXPECT_EQ(Com::LoadLocalInt("gem", 0), gems + 1);
  EXPECT_EQ(Com::LoadLocalInt("beastMasterLv", 0), 2);
  EXPECT_EQ(Quest("defeatBeastMaster"), 1);
}

TEST_F(NamedTest, NamedAnimalsWaitAsRecordsInTheLanguageOfTheirDay) {
  // The player keeps the touch actions; its own handlers stay off in this small scene.
  Player::_this = engine::CreateObject("Avatar")->Add<Player>();
  Player::_this->set_enabled(false);
  // English is on only while the records are planned and off again before anything pops. A name
  // chosen at pop time would therefore not come out as "JumboChick".
  Com::_isEn = true;
  auto* gm = GameManager::_this.get();
  gm->InitColorTurtle();
  gm->Init_pinkPenguin();
  gm->Init_koucyouPenguin();
  gm->Init_HiyokoZyanbo();
  Com::_isEn = false;
  const CharaPopData* red = Record("box_turtle_red");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->_charaName, "Red turtle");
  EXPECT_EQ(red->_serifu, "I'm Red turtle");
  EXPECT_EQ(red->_bodyColor, engine::Color(2, 0, 0, 1));
  EXPECT_TRUE(red->_isFreezUntilTouch);
  const CharaPopData* head = Record("koucyouPenguin");
  ASSERT_TRUE(head && head->_mate);
  EXPECT_EQ(head->_hp, 100);
  EXPECT_TRUE(head->_isMouzyuu);
  EXPECT_EQ(head->_charaName, "班主任企鹅");

  // Popped near the player, the jumbo chick is giant and keeps the name it was planned with.
  Player::_t->set_local_position(engine::Vec3(-117, -1.28f, 66));
  AnimalManager::CheckShowPopChara(true);
  Seconds(0.5);
  auto chick = GameManager::FindNPC(engine::Find("HiyokoZyanbo"));
  ASSERT_TRUE(chick);
  EXPECT_FLOAT_EQ(chick->_m->local_scale().x, 10);
  EXPECT_EQ(chick->_charaName, "JumboChick");
  EXPECT_TRUE(chick->_isFreezUntilTouch);

  auto& checks = Player::_this->_checkHitMap;
  ASSERT_TRUE(checks.count("HiyokoZyanbo") && checks.count("box_turtle_green"));
  // The player component is disabled, so the stored action is called by hand in place of a real
  // touch.
  for (int i = 0; i < 2; i++) checks["HiyokoZyanbo"]();
  EXPECT_EQ(Quest("HiyokoZyanbo"), 2) << "every touch counts";
  // TearDown resets _t and _m but not this one.
  Player::_this = nullptr;
}

TEST_F(NamedTest, LockerLetsTenChickensOutAtMostThreeSecondsApart) {
  auto locker = engine::CreateObject("Locker");
  locker->set_local_position(engine::Vec3(-7, -1, 40));  // whole metres: "exactly 1 away" is exact
  engine::CreateObject("LockerEternalHit", locker);
  // Counts by prefab file, not by object name. Empty references can stand in the roster, so each
  // is tested before its field is read.
  auto chickens = [] {
    int n = 0;
    for (auto& c : GameManager::_allNPCList)
      n += c && c->_prefabFileName.find("chicken") != std::string::npos;
    return n;
  };
  Frames(1);
  engine::time::SetScale(1);  // the locker counts game time: no pause notice may stop it here
  Player::_t->set_local_position(locker->local_position() + engine::Vec3(1, 0, 0));  // exactly 1 away
  GameManager::_this->InitEternalRocker();
  Seconds(5);
  EXPECT_EQ(chickens(), 0);
  // Half a metre is inside the limit that exactly 1 m just missed, so the first chicken is due
  // within the next 1.5 s.
  Player::_t->set_local_position(locker->local_position() + engine::Vec3(0.5f, 0, 0));
  Seconds(1.5);
  EXPECT_EQ(chickens(), 1);
  Seconds(1);
  EXPECT_EQ(chickens(), 1) << "the next one waits more than 3 s";
  // With gaps only a little over 3 s, a minute would have room for nearly twenty, so a count of
  // exactly 10 also shows that the locker stops.
  Seconds(60);
  EXPECT_EQ(chickens(), 10);
}

TEST_F(NamedTest, YandereChaseStartsAtTheFirstTouchOnly) {
  // Init_Human_yandere takes no argument, so the model must already stand in the scene under this
  // name.
  auto girl = Com::AddChild("Students/Vaz/Models/f02_schoolwear_010_l", {}, "Human_yandere");
  ASSERT_TRUE(girl);
  GameManager::_this->Init_Human_yandere();
  auto npc = GameManager::_this->_yandereNPC;
  ASSERT_TRUE(npc);
  EXPECT_EQ(npc->_hp, 666);
  EXPECT_TRUE(npc->_isYandere && npc->_isBoss && npc->_isKoteiChara);
  ASSERT_TRUE(npc->_smr);
  EXPECT_EQ(npc->_smr->materials.back().color, engine::Color(5, 0, 5, 1));
  PlayerTouches(girl);
  EXPECT_TRUE(GameManager::_isYandereMode);
  EXPECT_TRUE(npc->_isAttackMode);
  // The flag is cleared and the timer gets a marker value by hand. If the second touch started the
  // chase again, it would disturb them.
  GameManager::_isYandereMode = false;
  npc->_nextActionSec = 42;
  PlayerTouches(girl);
  EXPECT_FALSE(GameManager::_isYandereMode) << "a later touch must not restart the chase";
  EXPECT_EQ(npc->_nextActionSec, 42);
  // Both touches count for the quest, though only the first one starts the chase.
  EXPECT_EQ(Quest("Human_yandere_find"), 2);
}

TEST_F(NamedTest, BubbleAndNameStandOverTheHead) {
  auto bear = NPCAnimal::Add("bear", "", engine::Vec3(10, 0, 5), engine::Vec3(0));
  ASSERT_TRUE(bear && bear->_fukidasi && bear->_foverNameText);
  engine::Ref<engine::Object> bubble = bear->_fukidasi->parent();
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->parent(), bear->_m);
  engine::Vec3 above = bubble->position() - bear->_m->position();
  EXPECT_NEAR(above.x, 0, 1e-3f);
  EXPECT_NEAR(above.z, 0, 1e-3f);
  EXPECT_GT(above.y, 0.3f) << "the bubble's canvas stands above the body, not at the world's origin";
  // The second half moves the body and lets a little time pass: the bubble must then be at (-20,
  // 0, 3) plus offset_fukidasi, so it follows the body and doesn't keep its first place.
  bear->_m->set_position(engine::Vec3(-20, 0, 3));
  Seconds(0.2);
  EXPECT_NEAR(glm::distance(bubble->position(), bear->_m->position() + bear->offset_fukidasi), 0, 1e-3f);
}

TEST_F(NamedTest, EveryBlowOfAStudentHasItsMotion) {
  // Each clip sits behind its own pointer, so its address stays the same when the vector grows and
  // the references handed out remain good.
  std::vector<std::unique_ptr<engine::Clip>> owned;
  auto clip = [&owned](const char* name) {
    owned.push_back(std::make_unique<engine::Clip>());
    owned.back()->name = name;
    return engine::Ref<engine::Clip>(owned.back().get());
  };
  auto& gm = *GameManager::_this;
  gm._anime_punch = clip("punch_21");
  gm._anime_punch2 = clip("punch_22");
  gm._anime_kick2 = clip("kick_24");
  gm._anime_syouryuu = clip("special_20");
  gm._anime_hadou = clip("special_21");
  auto student = NPCManager::AddHuman("Students/Vaz/Models/f02_uniform_00_l", false, engine::Vec3(0),
                                      "Fighter", true, true, "");
  ASSERT_TRUE(student && student->_anime);
  // These are state names, not clip names: "syouryuu", for one, plays the clip called
  // "special_20".
  for (const char* state : {"punch", "punch2", "kick2", "syouryuu", "hadou"})
    EXPECT_TRUE(student->_anime->State(state)) << state;
  // The student goes before the end of the test, because the clips it refers to are freed along
  // with the local vector.
  GameManager::RemoveAllChara();
  Frames(1);
}

TEST_F(NamedTest, HugPartnerIsTheNearestCalmHumanWithinFiveMetres) {
  GameManager::_player = Player::_t;
  auto human = [](const char* name, float x) {
    return NPCManager::AddHuman("Students/Vaz/Models/f02_uniform_00_l", false, engine::Vec3(x, 0, 0), name,
                                true, true, "");
  };
  // All stand on the x axis with the player at the origin, so x is the distance in metres. The
  // yandere at 1 m is the nearest throughout, which shows that she is passed over for her flag and
  // not for her place.
  auto yandere = human("Yandere", 1);
  auto far = human("Far", 5);
  ASSERT_TRUE(yandere && far);
  yandere->_isYandere = true;
  EXPECT_FALSE(GameManager::GetNearHuman()) << "5.0 m is too far, and the yandere is never a partner";
  auto near = human("Near", 4.9f);
  ASSERT_TRUE(near);
  EXPECT_EQ(GameManager::GetNearHuman(), near);
  near->_isAttackMode = true;
  EXPECT_FALSE(GameManager::GetNearHuman());
  // GetNearChara doesn't apply the partner's conditions, so it returns the yandere at 1 m where
  // GetNearHuman finds no one.
  EXPECT_EQ(GameManager::GetNearChara(), yandere->_m);
  GameManager::_player = nullptr;
}

}  // namespace
