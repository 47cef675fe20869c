// The avatar's rig as the player reads it from the baked models: the hand that holds what it is
// given, and the motions an animal plays in place of the human ones it has no clip for.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/loop.h"
#include "engine/render/mesh_renderer.h"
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

// Where the renderer draws a vertex of the skin: its bones' skin matrices, as the vertex shader reads
// them, blended by the vertex's weights.
engine::Vec3 SkinnedVertex(const engine::render::SkinnedMeshRenderer& skin,
                           const std::vector<engine::Vec4>& rows, size_t v) {
  const auto& mesh = *skin.mesh;
  const engine::Vec4 p(mesh.positions[v], 1);
  const engine::Vec4 w = v < mesh.weights.size() ? mesh.weights[v] : engine::Vec4(1, 0, 0, 0);
  engine::Vec3 out(0);
  for (int k = 0; k < 4; k++) {
    const size_t row = size_t(mesh.joints[v][size_t(k)]) * 3;
    if (w[k] <= 0 || row + 2 >= rows.size()) continue;
    out +=
        w[k] * engine::Vec3(glm::dot(rows[row], p), glm::dot(rows[row + 1], p), glm::dot(rows[row + 2], p));
  }
  return out;
}

// The drawn vertices of the model, as the renderer poses them now.
std::vector<engine::Vec3> PosedSkin(engine::Ref<engine::Object> model) {
  std::vector<engine::Vec3> out;
  std::vector<engine::Vec4> rows;
  for (const auto& skin : model->GetAllInChildren<engine::render::SkinnedMeshRenderer>(true)) {
    if (!skin->mesh || !skin->mesh->skinned()) continue;
    skin->SkinRows(rows);
    for (size_t v = 0; v < skin->mesh->positions.size(); v++) out.push_back(SkinnedVertex(*skin, rows, v));
  }
  return out;
}

float DistanceToSkin(const std::vector<engine::Vec3>& skin, engine::Vec3 point) {
  float best = std::numeric_limits<float>::max();
  for (const auto& v : skin) best = std::min(best, glm::length(v - point));
  return best;
}

// How deep point lies inside the box of the drawn vertices round it, along its least covered
// axis: below 0 when it stands off the surface, as a node beside the hand does.
float DepthInSkin(const std::vector<engine::Vec3>& skin, engine::Vec3 point) {
  constexpr float kAround = 0.06f;
  engine::Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const auto& v : skin)
    if (glm::distance(v, point) < kAround) {
      lo = glm::min(lo, v);
      hi = glm::max(hi, v);
    }
  const engine::Vec3 inside = glm::min(point - lo, hi - point);
  return std::min({inside.x, inside.y, inside.z});
}

// The hand is an empty node of the rig near where the hand was modelled; the clips move only the
// skin's bones, so a hand left where it was stands off the body as soon as the arm swings, and our
// rigs have no wrist. What the hand holds must stay in the drawn hand as the arm swings, and stand
// upright, whatever the forearm does.
TEST_F(AvatarTest, WhatTheHandHoldsStaysOnTheSkinnedHandThroughEachGait) {
  constexpr float kOnTheHand = 0.05f;  // metres from the nearest drawn vertex of the body
  constexpr float kInHand = 0.005f;    // metres inside the skin's box round the grip, at least
  constexpr float kUpright = 0.999f;   // cosine between the grip's up and the body's
  const struct {
    std::string path;
    bool human, frogMan, lowPoly;
  } rigs[] = {
      {Data::_VazPrefabP + "f02_blazer_000_l", true, false, false},
      {"PrefabHuman/man-frogman_rig", false, true, true},
      {"PrefabHuman/man-police_Rig", true, false, true},
      {"PrefabHuman/woman-doctor_Rig", true, false, true},
  };
  for (const auto& rig : rigs) {
    Player& p = Load(rig.path, rig.human, rig.frogMan, rig.lowPoly);
    ASSERT_TRUE(Player::_RightHand) << rig.path;
    for (const char* gait : {"idle", "walk", "run", "greet"}) {
      SCOPED_TRACE(rig.path + " " + gait);
      ASSERT_TRUE(p._anime->Play(gait));
      for (float t : {0.2f, 0.35f}) {
        p._anime->Advance(t);
        engine::StartPendingComponents();
        engine::DispatchLate();  // after the animation, as a frame runs them
        const std::vector<engine::Vec3> skin = PosedSkin(Player::_fbx);
        const engine::Vec3 grip = Player::_RightHand->position();
        EXPECT_LT(DistanceToSkin(skin, grip), kOnTheHand);
        EXPECT_GT(DepthInSkin(skin, grip), kInHand);
        const engine::Vec3 up = Player::_RightHand->rotation() * engine::Vec3(0, 1, 0);
        EXPECT_GT(glm::dot(up, Player::_fbx->rotation() * engine::Vec3(0, 1, 0)), kUpright);
      }
    }
  }
}

}  // namespace
