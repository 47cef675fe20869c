// The character base: the attack's states and cube, desks knocked over, hair colours kept.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/avatar.h"
#include "game/shell/templates.h"
#include "game/characters/chara.h"
#include "game/npc/npc.h"
#include "game/shell/hit_test.h"
#include "game/shell/stored_settings.h"
#include "tests/game/characters/chara_fixture.h"

namespace {

class CharaBaseTest : public chara_testing::CharaTest {
 protected:
  // Adds an animator with the four attack states under their names, each with a clip of half a
  // second, to be played by Chara::Attack.
  engine::Ref<engine::Animator> AttackAnimator(engine::Ref<engine::Object> m) {
    auto a = m->Add<engine::Animator>();
    for (const char* s : {"punch", "attack", "punch2", "kick2"}) {
      clips_.push_back(std::make_unique<engine::Clip>());
      clips_.back()->length = 0.5f;
      a->AddClip(engine::Ref<engine::Clip>(clips_.back().get()), s);
    }
    return a;
  }
  // Owns the clips, as the animators get references to them. Each clip has its own allocation, so
  // growing the vector does not move the ones already handed out.
  std::vector<std::unique_ptr<engine::Clip>> clips_;
};

TEST_F(CharaBaseTest, HumansCycleFourAttacksAnimalsAlwaysAttack) {
  auto root = engine::CreateObject("chara");
  auto cube = engine::CreateObject("Attack_Player");
  auto anime = AttackAnimator(root);
  auto human = root->Add<Chara>();
  human->_isHuman = true;
  std::vector<std::string> played;
  // Five blows for four states: the last one must wrap round to "punch".
  for (int i = 0; i < 5; ++i) {
    Chara::Attack(root, root, anime, cube, {}, {}, human, 0.4f);
    played.push_back(anime->current());
  }
  EXPECT_EQ(played, (std::vector<std::string>{"punch", "attack", "punch2", "kick2", "punch"}));

  // A second character on the same object, with _isHuman left as it starts. Its index still goes
  // up to 3 although the state played stays the same.
  auto animal = root->Add<Chara>();
  for (int i = 0; i < 3; ++i) Chara::Attack(root, root, anime, cube, {}, {}, animal, 0.4f);
  EXPECT_EQ(anime->current(), "attack");
  EXPECT_EQ(animal->_attack_index, 3);
}

TEST_F(CharaBaseTest, TheAttackCubeGrowsWithShoulderHeightOverrideAndScale) {
  struct Case {
    bool player;
    float kataY, override, npcScale, size;
  };
  // The sizes follow 0.7 times shoulder height times scale, with 0.7 as the least: height 2 gives
  // 1.4, and height 1 at scale 3 gives 2.1. Height 0 and scale 0.5 both stay at 0.7. The override
  // of 1.5 takes the place of the 1.4, and the player's cube is 1 whatever the height.
  const Case cases[] = {{false, 0, 0, 1, 0.7f}, {false, 2, 0, 1, 1.4f}, {false, 2, 1.5f, 1, 1.5f},
                        {true, 2, 0, 1, 1},     {false, 1, 0, 3, 2.1f}, {false, 1, 0, 0.5f, 0.7f}};
  for (const auto& c : cases) {
    auto root = engine::CreateObject("chara");
    auto cube = engine::CreateObject("Attack_NPC_x");
    auto model = engine::CreateObject("model");
    auto npc = model->Add<NPC>();
    npc->_t = model;
    model->set_local_scale(engine::Vec3(c.npcScale));
    npc->_kataY = c.kataY;
    npc->_isPlayer = c.player;
    // The attack lasts 5 seconds so that the cube cannot reach its end during the short wait
    // below. The animator is left empty, and the player's case passes no NPC in the place where
    // the others pass themselves.
    Chara::Attack(root, root, {}, cube, {}, {}, npc, 5, c.player ? engine::Ref<NPC>() : npc, c.override);
    // The cube is not out at once: it appears a moment after the call, within the 0.15 seconds
    // waited below. Its scale is read after that.
    EXPECT_FALSE(cube->active_self());
    Seconds(0.15);
    EXPECT_TRUE(cube->active_self());
    EXPECT_NEAR(cube->local_scale().x, c.size, 1e-5f) << c.kataY << " " << c.override << " " << c.npcScale;
    // Launched along the model's facing.
    EXPECT_GT(cube->position().z, 0);
  }
}

TEST_F(CharaBaseTest, TheCubeHidesAtItsEndUnlessTheBeastMasterAttacks) {
  for (bool beastMaster : {false, true}) {
    auto root = engine::CreateObject("chara");
    auto cube = engine::CreateObject("Attack_NPC_x");
    auto npc = root->Add<NPC>();
    npc->_isBeastMaster = beastMaster;
    bool ended = false;
    Chara::Attack(
        root, root, AttackAnimator(root), cube, {}, [&] { ended = true; }, npc, 0.3f, npc);
    // Twice the attack's 0.3 seconds, so the end has surely passed. The end callback must come in
    // both cases; the beast master differs only in that the cube stays active.
    Seconds(0.6);
    EXPECT_EQ(cube->active_self(), beastMaster);
    EXPECT_TRUE(ended);
  }
}

// A desk hit frees the desk and counts for the player only; a desk without a body is left alone.
// An attacker that is itself a character (the beast master's animal) keeps its own contact relay.
TEST_F(CharaBaseTest, DeskHitsFreeDesksThatHaveABody) {
  struct Case {
    bool player, body, cubeHasRelay;
    int count;
  };
  // The player with a body is the one case that counts. The second and fourth show that others
  // free the desk without counting, the third that a desk without a body does not count even for
  // the player.
  const Case cases[] = {
      {true, true, false, 1}, {false, true, false, 0}, {true, false, false, 0}, {false, true, true, 0}};
  for (const auto& c : cases) {
    // The count lives in the store that the cases share, so it is cleared for each of them.
    store().Delete("quest_attackDeskCount");
    auto chara = engine::CreateObject("chara")->Add<Chara>();
    chara->_isPlayer = c.player;
    auto cube = engine::CreateObject("Attack_Player");
    int ownContacts = 0;
    // The relay must be on the cube before AddDeskHitTest is called, as that is the situation
    // under test: the earlier callback has to survive the call.
    if (c.cubeHasRelay) Com::AddHitTest(cube, [&ownContacts](const engine::Contact&) { ++ownContacts; });
    chara->AddDeskHitTest(cube);
    auto desk = engine::CreateObject("SchoolDesk 3");
    engine::Contact contact;
    contact.other = desk;
    contact.other_collider = desk->Add<engine::BoxCollider>();
    engine::Ref<engine::Rigidbody> body;
    if (c.body) {
      body = desk->Add<engine::Rigidbody>();
      // Frozen first, so that finding it free afterwards proves the hit did it.
      body->set_constraints(engine::kFreezeAll);
    }
    // The contact is handed to the cube's components directly and no physics step is needed. With
    // a relay already present, its callback must run exactly once and the desk must still be
    // freed.
    for (auto& comp : cube->components()) comp->OnContactBegin(contact);
    EXPECT_EQ(Com::LoadLocalInt("quest_attackDeskCount", 0), c.count);
    EXPECT_EQ(ownContacts, c.cubeHasRelay ? 1 : 0);
    if (c.body) {
      EXPECT_EQ(body->constraints(), engine::kFreezeNone);
    }
  }
}

TEST_F(CharaBaseTest, TheStudentsOwnHairColourIsGivenOnceThenKept) {
  Com::_this->_isRoraru = true;
  const engine::Color roraru = engine::Color::Bytes(248, 64, 64);
  // The first load finds no marker: it gives the student's own red, 248, 64, 64 in bytes, and
  // writes the marker. The second load must give the same colour with the marker in place.
  EXPECT_EQ(Chara::LoadHairColor({}, false), roraru);
  EXPECT_TRUE(store().Has("EndInitHairColorSetting"));
  EXPECT_EQ(Chara::LoadHairColor({}, false), roraru);
  // Once the marker exists, white chosen in the shop stays white.
  Chara::SaveHairColor({1, 1, 1, 1});
  EXPECT_EQ(Chara::LoadHairColor({}, false), engine::Color(1, 1, 1, 1));
  Com::_this->_isHuman = false;
  EXPECT_EQ(Chara::LoadHairColor({}, false), engine::Color(1, 1, 1, 1));
}

TEST_F(CharaBaseTest, HairGoesToTheHairMaterialOfAHumanAndEverywhereOnAnAnimal) {
  auto student = Com::AddChild("Students/Vaz/Models/f02_blazer_000_l");
  const engine::Color blue{0.1f, 0.2f, 0.9f, 1};
  // The call returns the colour it applied. The face material is checked below because it sits on
  // the same renderer and must not be tinted with the hair.
  EXPECT_EQ(Chara::SetHairColor(student, true, blue, "Human"), blue);
  EXPECT_EQ(MaterialOf(student, "f02_hair_00")->color, blue);
  EXPECT_EQ(MaterialOf(student, "f02_face_00")->color, engine::Color(1, 1, 1, 1));

  auto deer = Com::AddChild("Animal/Prefabs/Deer_male");
  Chara::SetHairColor(deer, false, blue);
  EXPECT_EQ(MaterialOf(deer, "deer_body")->color, blue);
}

// The flash fades back to what each material showed before the blow: a tinted outfit keeps its tint,
// also when a second blow lands while the first still fades.
TEST_F(CharaBaseTest, TheDamageFlashFadesBackToTheOutfitsOwnColours) {
  auto student = Com::AddChild("Students/Vaz/Models/f02_blazer_000_l");
  auto chara = student->Add<Chara>();
  chara->_smr = student->GetInChildren<engine::render::SkinnedMeshRenderer>(true);
  // The tint and hair values are exact in binary floating point, so the checks at the end can ask
  // for equality and would notice a colour restored only approximately.
  const engine::Color tint{0.25f, 0.5f, 0.375f, 1}, hair{0.75f, 0.125f, 0.625f, 1}, red{1, 0, 0, 1};
  MaterialOf(student, "f02_blazer_000_l_c")->color = tint;
  MaterialOf(student, "f02_hair_00")->color = hair;
  chara->Flash(red, 0.5f);
  // The second blow comes 0.2 seconds into a fade of 0.5, when the materials are still partly red.
  // Taking those colours as the ones to return to would leave a red cast for good. The full second
  // waited afterwards outlasts both fades.
  Seconds(0.2);
  chara->Flash(red, 0.5f);
  Seconds(1);
  EXPECT_EQ(MaterialOf(student, "f02_blazer_000_l_c")->color, tint);
  EXPECT_EQ(MaterialOf(student, "f02_hair_00")->color, hair);
  EXPECT_EQ(MaterialOf(student, "f02_face_00")->color, engine::Color(1, 1, 1, 1));
}

}  // namespace
