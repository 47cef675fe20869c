// Motion sets: every character plays its motions by ten names ("idle", "kamae", "run", "walk",
// "damage", "dead", "attack", "jump", and for humans "sitdown" and "greet"). These bind the names to
// the clips that suit a model: one set per student model family, one row per animal species.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/object.h"

namespace Motion {

// The boy student's clips by name (his short clip names repeat the girls', so they live apart).
inline std::map<std::string, engine::Ref<engine::Clip>> _boyAnimeMap;

// Adds the motion states that suit `type` (a model file name or path) to `a`, or to a new animator on
// m when a is none, and returns it. A name that fits no set gets no states; a clip the set names but
// the content lacks leaves that state out.
engine::Ref<engine::Animator> SetPlayerMotion(engine::Ref<engine::Object> m, std::string_view type,
                                              engine::Ref<engine::Animator> a = {});

}  // namespace Motion

namespace Loader {

// Fills the student clip maps, the named clips and the outfit path lists from the scene's preloaded
// content; once per process.
void LoadCharaMotionData();
// Fills the animal clip map and list from the scene's preloaded animal clips; at every game scene.
void LoadAnimalMotionData();

}  // namespace Loader
