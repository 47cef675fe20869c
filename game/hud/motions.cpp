// The motions of the motion panel that the avatar strikes alone: a forced clip label that the
// player's animation choice plays until the next motion, copied by the humans fused with the player.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/hud/btn.h"
#include "game/npc/faces.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/anime_txt.h"
#include "game/shell/com.h"
#include "game/world/game_manager.h"

namespace Btn {
namespace {

// Plays the motions the avatar strikes alone. Most go through Single into tInitMotion, which
// refuses unfit avatars, ends rag doll and sitting, sets the player's forced clip label, and has
// AnimeFusionNPC copy it to the fused humans. The label stays until another motion replaces it,
// and an empty one means the normal choice of animation. Crawling also shrinks the colliders, and
// the drunk motion uses the rag doll instead of a clip.
constexpr int kGroupMin = 3;  // fused humans that make a group motion
constexpr float kCrawlShrink = 3, kCapsuleShare = 0.9f;
constexpr const char* kGroupLabels[] = {"dance", "sitdown", "zombie", "handstand"};

void WhiteNotice(const std::string& text) {
  Com::AddAnimeTxt("<color=#FFFFFF>" + text + "</color>", 0.16f, 4, 0, true, false, 0, 0.7f);
}

// The characters fused with the player, in the ride map's order.
std::vector<engine::Ref<NPC>> FusedCharas() {
  std::vector<engine::Ref<NPC>> out;
  if (!Player::_this) return out;
  // List entries with no character in the map are left out, so callers may get fewer characters
  // than the list holds.
  for (const auto& m : Player::_this->_rideList)
    if (auto it = Player::_this->_rideNPCMap.find(m.id());
        m && it != Player::_this->_rideNPCMap.end() && it->second)
      out.push_back(it->second);
  return out;
}

void Single(const char* clip, std::optional<std::string_view> quest) { tInitMotion(clip, true, quest); }

}  // namespace

void StandUp() {
  Player::SetSitDown(false);
  if (Player::_this && Player::_this->_charactorController)
    Player::_this->_charactorController->set_enabled(true);
}

bool IsPoseAvatar() { return Player::_this && (Player::_this->_isHuman || Player::_this->_isFrogMan); }

bool tInitMotion(std::string_view type, bool isHumanOnly, std::optional<std::string_view> questKey) {
  // Refusal comes before any change, so a refused motion leaves the current pose, rag doll and
  // quests as they were.
  if (isHumanOnly && !IsPoseAvatar()) {
    WhiteNotice(Com::_isEn ? "This motion can currently\nonly be set by humans."
                           : "このモーションは今のところ\n人間のみ設定できます");
    return false;
  }
  GameManager::RemoveRagDoll({}, {});
  StandUp();
  // "Idle" becomes the empty label, which also makes AnimeFusionNPC release the fused humans from
  // their forced motion.
  std::string label = type == "Idle" ? std::string() : std::string(type);
  Player::_anime_force_label = label;
  AnimeFusionNPC(label);
  if (questKey) Quest::SaveQuestData(*questKey);
  return true;
}

void AnimeFusionNPC(std::string_view type) {
  int count = 0;
  std::string label(type);
  for (const auto& npc : FusedCharas()) {
    if (!npc || !npc->_isHuman) continue;
    // Counted before the animator is looked at, so a human without one still counts towards the
    // group.
    ++count;
    if (label.empty()) {
      npc->_now_walk_motion.clear();
      npc->_anime_force_label.clear();
      continue;
    }
    if (auto anime = npc->_anime) {
      if (!anime->State(label)) {
        // The clip comes from the cache shared by label, or else from the player's own animator,
        // which then fills the cache for the next character.
        if (!Com::_clipMap[label] && Player::_this && Player::_this->_anime)
          if (auto own = Player::_this->_anime->State(label)) Com::_clipMap[label] = own->clip();
        if (auto clip = Com::_clipMap[label]) anime->AddClip(clip, label);
      }
      npc->_now_walk_motion = npc->_anime_force_label = label;
      anime->CrossFade(label, 0);
    }
  }
  if (count < kGroupMin) return;
  // Four labels have a group quest: three fused humans dancing record "dance_3humans", two record
  // nothing. An empty label matches none.
  for (const char* g : kGroupLabels)
    if (label == g) Quest::SaveQuestData(label + "_3humans");
}

void MotionDefault() {
  // Open to every avatar, unlike the poses, so this call is not refused for an animal either.
  tInitMotion("Idle", false, std::nullopt);
  if (Player::_this) GameManager::SetFace("Idle", *Player::_this);
}

void MotionEat() { Single("eat", "MotionEat"); }
void MotionDrink() { Single("drink", "MotionDrink"); }
void MotionSwim() { Single("swim", "MotionSwim"); }
// The quest key does not follow the clip's name here, so keys cannot be built from the labels.
void MotionZombie() { Single("zombie", "pressZombieBtn"); }
void MotionMummy() { Single("mummy", "MotionMummy"); }
void MotionDance() { Single("dance", "MotionDance"); }
void MotionHandstand() { Single("handstand", "MotionHandstand"); }
void MotionScared() { Single("scared", "MotionScared"); }
void MotionPlane() { Single("plane", "MotionPlane"); }
void MotionSeiza() { Single("seiza", "MotionSeiza"); }
void MotionBansyo() { Single("bansyo", "Motion_bansyo"); }

void MotionSleep() {
  // Success implies that the player exists, because the humans-only check has already looked at
  // it; that is why the reference is used without another test. MotionCrawl relies on the same.
  if (tInitMotion("liedown", true, std::nullopt)) GameManager::SetFace("Sleep", *Player::_this);
}

void MotionCrawl() {
  if (!tInitMotion("crawl", true, "doCrawlWalk")) return;
  Player& p = *Player::_this;
  // Always from the standing values, so crawling twice does not shrink the player twice.
  engine::Vec3 size{p._Collider_size.x, p._Collider_size.y / kCrawlShrink, p._Collider_size.z};
  engine::Vec3 centre{0, p._Collider_center.y / kCrawlShrink, 0};
  if (p._BoxCollider) {
    p._BoxCollider->set_size(size);
    p._BoxCollider->set_center(centre);
  }
  if (p._charactorController) {
    // The capsule gets nine tenths of the lowered box: a standing height of 1.8 gives a box of 0.6
    // and a capsule of 0.54. Its centre shrinks by the same factors, from 0.9 to 0.3 to 0.27.
    p._charactorController->set_height(size.y * kCapsuleShare);
    p._charactorController->set_center({0, centre.y * kCapsuleShare, 0});
  }
}

void MotionDrunk() {
  auto& p = Player::_this;
  // Does not go through tInitMotion, so the forced label stays unchanged and fused humans do not
  // copy it. The test is also narrower: frog men without the human flag and low-poly humans get
  // the notice.
  if (p && p->_isHuman && !p->_isHumalLowPoly) {
    GameManager::SetRagDoll(Player::_fbx, p);
    Quest::SaveQuestData("pressDrunkBtn");
    return;
  }
  WhiteNotice(Com::_isEn ? "This motion is \n notyet this charactor" : "このキャラはまだ未対応です");
}

}  // namespace Btn
