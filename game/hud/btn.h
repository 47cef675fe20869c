// The game screen's buttons.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace engine::ui {
class Text;
}
class NPC;

namespace Btn {

// The motion panel's labels by motion key; absent until the panel is built.
inline std::optional<std::map<std::string, engine::Ref<engine::ui::Text>>> _motionBtnTexts;

// Gives every fixed button of the game screen its action; once per game scene.
void InitGameBtn();

// Wires the settings panel whose path from the root is parentPath, in either scene (settings.cpp).
void InitSettingBtn(std::string_view parentPath);
// The link actions that the settings panel, the home screen and game over share (settings.cpp).
inline std::function<void()> onTwitter, onYouTube, onInsta, onLineAt, onRate, onNotice;

// The motions of the motion panel (motions.cpp): the avatar plays one, fused humans copy it.
void MotionDefault();
void MotionEat();
void MotionDrink();
void MotionSwim();
void MotionZombie();
void MotionMummy();
void MotionDance();
void MotionHandstand();
void MotionScared();
void MotionPlane();
void MotionSeiza();
void MotionBansyo();
void MotionSleep();
void MotionCrawl();
void MotionDrunk();

// The motions done together with characters nearby (motions_together.cpp); targetNpc none greets
// everyone close.
void MotionGreet(engine::Ref<NPC> targetNpc = {});
void MotionGreetNPC(engine::Ref<NPC> npc);
void MotionFollow();
void MotionHug();
void MotionKiss();
void MotionHandshake();
void MotionSitDown();

}  // namespace Btn
