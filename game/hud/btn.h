// The game screen's buttons.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}
class NPC;

namespace Btn {

// The motion panel's labels by motion key; absent until the panel is built.
inline std::optional<std::map<std::string, engine::Ref<engine::ui::Text>>> _motionBtnTexts;

// Gives every fixed button of the game screen its action; once per game scene.
void InitGameBtn();

// ---- The settings panel of both scenes and the shared links (settings_panel.cpp)
// Wires the panel whose buttons lie under parentPath (a scene path ending in "/"); once per scene.
void InitSettingBtn(std::string parentPath);
// The developer buttons of the panel (adverts' test mode only).
void AddSettingTestButtons();
void onTwitter();
void onYouTube();
void onInsta();
void onLineAt();
void onRate();
void onNotice();
// Shares a capture of the screen; for a scene button to be bound to.
void OnShare();
// Percent encoding for a mail link: UTF-8 bytes, "%20" for a blank.
std::string MailEncode(std::string_view text);
// The problem report's body: seven fields in a fixed order, missing ones empty.
std::string BugReportBody(std::string_view uid, std::string_view firstBootDate, int coin,
                          std::string_view charaName, std::string_view device, std::string_view os,
                          std::string_view appVer);
// The mail link of the problem report, from the store, the device and the report address setting.
std::string BugReportUrl();

// ---- The motion panel (motion_panel.cpp)
// Builds the 21 motion buttons on the mini bar's motion page; once per game scene.
void InitMotionBtn();
// A grid of "Prefab/BtnCommon" under p, `row` a line, named btnLabel + 1...; a click passes the row's
// key to callBack. Returns the labels by key.
std::map<std::string, engine::Ref<engine::ui::Text>> AddBtnPanel(
    engine::Ref<engine::Object> p, std::string_view btnLabel,
    std::span<const std::array<std::string_view, 3>> names, std::function<void(const std::string&)> callBack,
    int row);
// Calls the motion of a key of the table; an unknown key does nothing.
void DispatchMotion(const std::string& key);
// The common start of a motion: type is a clip label ("Idle" for none); false when refused.
bool tInitMotion(std::string_view type, bool isHumanOnly, std::optional<std::string_view> questKey);
// Fused humans play type (empty: their normal choice again); three or more record a group label.
void AnimeFusionNPC(std::string_view type);
// Stands the player up; off a chair its capsule comes back so that it can walk again.
void StandUp();
// The avatar is a human or the frog man, who can strike every pose.
bool IsPoseAvatar();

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
