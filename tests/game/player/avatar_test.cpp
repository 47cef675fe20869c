// The avatar's rig as the player reads it from the baked models: the hand that holds what it is
// given, and the motions an animal plays in place of the human ones it has no clip for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/characters/data.h"
#include "game/npc/animal_manager.h"
#include "game/player/player.h"
#include "game/shell/com.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

class AvatarTest : public shell_testing::ShellTest {
 protected:
  static void SetUpTestSuite() { engine::render::RegisterRenderTypes(); }
  void SetUp() override {
    ShellTest::SetUp();
    Com::_this = engine::CreateObject("Main")->Add<Com::Component>();
    auto root = engine::CreateObject("Player");
    Player::_this = root->Add<Player>();
    Player::_t = Player::_m = Player::_player = root;
    // The animal clips the game scene preloads, by the names the motion sets look for.
    AnimalManager::_animationClipMap.clear();
    for (const char* animal : {"penguin", "bear"})
      for (const char* motion : {"_idle", "_run", "_walk", "_attack", "_die", "_jump"}) {
        clips_.push_back(std::make_unique<engine::Clip>());
        clips_.back()->name = std::string(animal) + motion;
        AnimalManager::_animationClipMap[clips_.back()->name] =
            engine::Ref<engine::Clip>(clips_.back().get());
      }
  }
  void TearDown() override {
    AnimalManager::_animationClipMap.clear();
    Player::_this = nullptr;
    Player::_fbx = Player::_RightHand = nullptr;
    ShellTest::TearDown();
  }

  // The avatar of that model, with the kind flags its path gives.
  static Player& Load(const std::string& path, bool human, bool frogMan, bool lowPoly) {
    Player& p = *Player::_this;
    p._isHuman = human;
    p._isFrogMan = frogMan;
    p._isHumalLowPoly = lowPoly;
    p.LoadAvatar(path, {}, true);
    return p;
  }
  static engine::Ref<engine::Clip> Clip(const Player& p, const char* state) {
    auto s = p._anime ? p._anime->State(state) : engine::Ref<engine::AnimationState>{};
    return s ? s->clip() : engine::Ref<engine::Clip>{};
  }

  std::vector<std::unique_ptr<engine::Clip>> clips_;  // outlive the animators, as loaded clips do
};

TEST_F(AvatarTest, EachRigHoldsThingsInItsOwnHand) {
  struct Case {
    std::string path;
    bool human, frogMan, lowPoly;
    const char* hand;  // null: no hand, things sit on the shoulders
  } cases[] = {
      {Data::_VazPrefabP + "f02_blazer_000_l", true, false, false, "RightHandIndex2"},
      {"PrefabHuman/man-frogman_rig", false, true, true, "RightHandIndex1"},
      {"PrefabHuman/man-police_Rig", true, false, true, "IndexFinger1_R"},
      {"Animal/Prefabs/penguin", false, false, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Load(c.path, c.human, c.frogMan, c.lowPoly);
    ASSERT_TRUE(Player::_fbx);
    if (!c.hand) {
      EXPECT_FALSE(Player::_RightHand);
      continue;
    }
    ASSERT_TRUE(Player::_RightHand);
    EXPECT_EQ(Player::_RightHand->name(), c.hand);
    EXPECT_TRUE(engine::IsWithin(Player::_RightHand, Player::_fbx));
  }
}

TEST_F(AvatarTest, AnAnimalStandsInForTheHumanMotionsWithItsOwn) {
  struct Case {
    const char* path;
    const char* greetsWith;
  } cases[] = {{"Animal/Prefabs/penguin", "run"}, {"Animal/Prefabs/bear", "attack"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const Player& p = Load(c.path, false, false, false);
    ASSERT_TRUE(Clip(p, "idle"));
    ASSERT_TRUE(Clip(p, "run"));
    EXPECT_EQ(Clip(p, "seiza"), Clip(p, "idle"));
    EXPECT_EQ(Clip(p, "sitdown"), Clip(p, "idle"));
    EXPECT_EQ(Clip(p, "throw"), Clip(p, "run"));
    EXPECT_EQ(Clip(p, "kiss"), Clip(p, "run"));
    EXPECT_EQ(Clip(p, "greet"), Clip(p, c.greetsWith));
    EXPECT_EQ(Clip(p, "followMe"), Clip(p, c.greetsWith));
  }
}

}  // namespace
