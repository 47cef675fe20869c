/*
 * Linear scans that pick what lies near a point, and turns that make objects face a target. The
 * two single-result searches offer each usable candidate to a Nearest tracker and return its
 * handle, empty when nothing qualifies; GetNearCharas filters the roster instead of ranking it.
 * LookAt takes its angle from YawTowards. Nothing is kept between calls.
 */
#include "game/shell/nearest.h"

#include <cmath>
#include <limits>

#include "engine/tween/tween.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/world/game_manager.h"

namespace Com {
namespace {

constexpr float kTurnSec = 0.4f;

// The best candidate so far: one replaces it only when strictly closer and strictly inside the limit.
template <class T>
struct Nearest {
  float limit;
  // Starting at the largest float lets the limit alone decide whether the first candidate is
  // accepted.
  float best = std::numeric_limits<float>::max();
  T found{};
  void Offer(const T& candidate, float distance) {
    if (distance < best && distance < limit) {
      best = distance;
      found = candidate;
    }
  }
};

}  // namespace

engine::Ref<engine::Object> GetNearGameObject(const std::vector<engine::Ref<engine::Object>>& list,
                                              engine::Ref<engine::Object> t0, float distance0) {
  engine::Ref<engine::Object> from = t0 ? t0 : Player::_t;
  if (!from) return {};
  Nearest<engine::Ref<engine::Object>> n{distance0};
  for (const engine::Ref<engine::Object>& m : list)
    if (m) n.Offer(m, glm::distance(m->position(), from->position()));
  return n.found;
}

engine::Ref<NPC> GetNearChara(float maxDistance) {
  if (!Player::_t) return {};
  Nearest<engine::Ref<NPC>> n{maxDistance};
  for (const engine::Ref<NPC>& c : GameManager::_allNPCList)
    if (c && c->_m) n.Offer(c, glm::distance(c->_m->position(), Player::_t->position()));
  return n.found;
}

std::vector<engine::Ref<NPC>> GetNearCharas(int range) {
  std::vector<engine::Ref<NPC>> out;
  if (!Player::_t) return out;
  for (const engine::Ref<NPC>& c : GameManager::_allNPCList)
    if (c && c->_t && glm::distance(c->_t->local_position(), Player::_t->local_position()) < float(range))
      out.push_back(c);
  return out;
}

float YawTowards(engine::Vec3 from, engine::Vec3 to) {
  engine::Vec3 d = to - from;
  // A target straight above, below or at the same point has no horizontal direction, so the yaw is
  // 0.
  if (d.x == 0 && d.z == 0) return 0;
  // Yaw 0 faces +z and 90 faces +x.
  float yaw = std::atan2(d.x, d.z) * engine::kRadToDeg;
  // atan2 gives -180 to 180: for d = (-1, 0, 0) the yaw is -90, returned as 270.
  return yaw < 0 ? yaw + 360 : yaw;
}

void LookAt(engine::Vec3 target, engine::Ref<engine::Object> t, bool /*isAnime*/) {
  if (!t) return;
  // Pitch and roll are 0 in the goal rotation, so t ends upright whatever the target's height.
  engine::Rotate(t, {0, YawTowards(t->position(), target), 0}, kTurnSec);
}

void LookAtArray(engine::Ref<engine::Object> target, const std::vector<engine::Ref<engine::Object>>& list) {
  if (!target) return;
  for (const engine::Ref<engine::Object>& m : list)
    if (m) m->LookAt(target->position());
}

}  // namespace Com
