// The 29 animal kinds as data: the game's names and sizes, where the wings hang, and each body.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/animals/body.h"

namespace bake::animals {

// The seven motions every animal has, in the order the clips are baked.
enum Motion { kIdle, kWalk, kRun, kAttack, kDamage, kDead, kJump, kMotionCount };

struct Kind {
  std::string name;                          // the model's file name under Animal/Prefabs/
  std::string clip_key;                      // what the game prefixes the clip names with
  std::string icon;                          // the shop icon under Img/, empty for kinds nobody plays
  float back = 1, width = 0.5f, length = 1;  // metres: the game's back height, the collider's footprint
  // The empty nodes the game hangs the wings on, and the offset it puts them at from the last one.
  std::string chain;
  vec3 wing_position{0}, wing_euler{0};
  float wing_scale = 0.4f;  // the game's scale for the wings on this kind
  // The chain node's own scale, so that the wings suit the body: the game's scale alone draws them as
  // wide as a rabbit on a chick and as small as a bird's on an elephant.
  float wing_fit = 1;
  vec3 wing_lift{0};  // metres from the measured back to where the wings look best (an upright body)
  Body body;
  // Clip name endings where a kind's motion is not called by the usual one.
  std::string run = "_run", damage = "_damage", dead = "_die";
  Motion home_walk = kWalk;  // the clip the home scene loads as the kind's walk
};

const std::vector<Kind>& Kinds();
const Kind* FindKind(const std::string& name);

// "bear_idle", "tucano_bird_fly", "panda_death"...
std::string ClipName(const Kind& kind, Motion motion);

}  // namespace bake::animals
