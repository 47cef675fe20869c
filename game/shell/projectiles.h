// Things that leave the player's hands: a shot that flies where the camera looks and hurts the first
// character it meets, a fire burst, the blast that hurts and scatters what stands around it, and an
// object placed in the player's right hand.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/props.h"

namespace Com {

// A shot from the template at path (it needs a rigid body): fired from t (the player's root when none)
// by the shooter fbx (the avatar when none), which turns to the camera. It does atk damage to the first
// character it touches and is gone after endSec seconds.
engine::Ref<engine::Object> AddShell(std::string_view path, int atk, float speed, float endSec,
                                     engine::Ref<engine::Object> t = {},
                                     engine::Ref<engine::Object> fbx = {});
// A fire burst at pos, scale times its template, removed after destroySec seconds.
engine::Ref<engine::Object> AddEffectFire(engine::Vec3 pos, float scale, float destroySec);
// The blast at pos: characters within its reach take 1 damage, loose things fly.
void AddExplosionWind(engine::Vec3 pos);
// The object from the template at path, held in the player's right hand.
engine::Ref<engine::Object> AddHand(std::string_view path);

// The blast's reach (m) and push.
inline constexpr float kBlastRadius = 12;
inline constexpr float kBlastForce = 1000;

}  // namespace Com

// Scene content that fires the cannon's burst once, when its object is created.
class EffectManager : public engine::Component {
 public:
  std::string type_name() const override { return "EffectManager"; }
  void Load(const engine::Props&) {}
  void OnCreated() override;
  static void ShootCanon(engine::Ref<engine::Object> p);
};
