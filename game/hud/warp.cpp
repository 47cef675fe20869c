/*
 * Moves the player to a chosen or random place and builds the grid of buttons that offers those
 * places. Show makes the buttons from the label table and gives them one shared action; a press
 * runs WarpTo at once or, for a locked place, after OfferUnlock has taken the coins. WarpTo turns
 * the key into a position and angles through FindTarget and TargetAngles, moves the player, closes
 * the panel with Hide and renews the characters. _btns holds the buttons from Show until Hide
 * destroys them.
 */
#include "game/hud/warp.h"

#include <array>
#include <functional>
#include <memory>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/npc/animal_manager.h"
#include "game/npc/roster.h"
#include "game/online/reward_videos.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/anime_txt.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/lang.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/world/game_manager.h"

namespace Warp {
namespace {

constexpr int kFirstPlaceIndex = 15;  // the random button and the classrooms face yaw 48
constexpr float kClassroomYaw = 48;
constexpr int kFirstRowEnd = 8, kSecondRowEnd = 16, kWideRowLength = 7;
constexpr float kNarrowLeft = -355, kNarrowStep = 88, kWideLeft = -345, kWideStep = 115;
constexpr float kTop = 170, kRowStep = 45;
constexpr float kNarrowWidth = 0.8f;
constexpr int kNarrowCount = 14;
constexpr engine::Color kGreenTint{0.5f, 1, 0.5f, 1};
// The shared button template is a dialog button; the grid's pitch (88 by 45) wants a smaller one,
// with a gap between neighbours even at the narrow buttons' 0.8 scale. The label keeps clear of the
// rounded ends, and the padlock sits on the corner, above the label's letters.
constexpr engine::Vec2 kButtonSize{106, 40}, kTextSize{94, 36};
constexpr engine::Vec3 kLockPos{50, 17, 0}, kLockScale{0.6f, 0.6f, 1};
constexpr const char* kRandomKey = "RANDOM";
constexpr const char* kAkibaKey = "秋叶原";
constexpr const char* kAkibaStandIn = "1-1";

// A label: a fixed pair, or a place name of the current language (a Lang static) with optional sizes.
struct LabelRow {
  const char* key;
  const char* jp = nullptr;
  const char* en = nullptr;
  // Points at the Lang text instead of copying it: the table is built once, and Label reads the
  // string as it stands when the buttons are made.
  const std::string* name = nullptr;
  int sizeJp = 0, sizeEn = 0;
};

// The order of the rows is part of the layout. A row's index fixes its grid slot, its width and
// its fallback yaw, and row 0 must stay the random button, so a row put in early shifts those
// after it. Places and Vehicles are matched by key, so their own order is free.
const std::vector<LabelRow>& LabelRows() {
  using namespace Lang;
  static const std::vector<LabelRow> rows = {
      {"RANDOM", "ランダム", "随机"},
      {"1-1", "1-1", "1-1"},
      {"1-2", "1-2", "1-2"},
      {"1-3", "1-3", "1-3"},
      {"1-4", "1-4", "1-4"},
      {"1-5", "1-5", "1-5"},
      {"2-1", "2-1", "2-1"},
      {"2-2", "2-2", "2-2"},
      {"2-3", "2-3", "2-3"},
      {"2-4", "2-4", "2-4"},
      {"2-5", "2-5", "2-5"},
      {"3-1", "3-1", "3-1"},
      {"3-2", "3-2", "3-2"},
      {"3-3", "3-3", "3-3"},
      {"3-4", "3-4", "3-4"},
      {"3-5", "音楽室", "<size=20>音乐室</size>"},
      {"WAREHOUSE", nullptr, nullptr, &_WAREHOUSE, 22, 18},
      {"TEACHERS_ROOM", "職員室", "<size=20>教师室</size>"},
      {"HEAD_TEACHER_ROOM", nullptr, nullptr, &_HEAD_TEACHER_ROOM, 22, 18},
      {"HIGH_SCHOOL_ROOF_TOP", nullptr, nullptr, &_HIGH_SCHOOL_ROOF_TOP, 22, 18},
      {"HIGH_SCHOOL_ENTRANCE", nullptr, nullptr, &_HIGH_SCHOOL_ENTRANCE, 22, 18},
      {"秋叶原", nullptr, nullptr, &_AKIHABARA, 22, 20},
      {"MY_HOME", nullptr, nullptr, &_MY_HOME},
      {"MY_ROOM", nullptr, nullptr, &_MY_ROOM},
      {"UNIVERCITY_MAIN_GATE", nullptr, nullptr, &_UNIVERCITY_MAIN_GATE, 22, 18},
      {"UNIVERCITY_ENTRANCE", nullptr, nullptr, &_UNIVERCITY_ENTRANCE, 22, 18},
      {"GROUND", nullptr, nullptr, &_GROUND, 20, 20},
      {"GYM", nullptr, nullptr, &_GYM},
      {"CAFETERIA", nullptr, nullptr, &_CAFETERIA},
      {"KITCHEN", nullptr, nullptr, &_KITCHEN},
      {"PC_ROOM", nullptr, nullptr, &_PC_ROOM, 20, 20},
      {"SCIENCE_ROOM", nullptr, nullptr, &_SCIENCE_ROOM, 22, 17},
      {"CRAFT_ROOM", nullptr, nullptr, &_CRAFT_ROOM, 22, 18},
      {"SOCIAL_ROOM", nullptr, nullptr, &_SOCIAL_ROOM, 22, 18},
      {"MENS_CHANGING_ROOM", nullptr, nullptr, &_MENS_CHANGING_ROOM, 20, 18},
      {"WOMENS_CHANGING_ROOM", nullptr, nullptr, &_WOMENS_CHANGING_ROOM, 20, 17},
      {"GYM_WAREHOUSE", nullptr, nullptr, &_GYM_WAREHOUSE, 22, 18},
      {"THEATER_ROOM", nullptr, nullptr, &_THEATER_ROOM, 22, 18},
      {"1ST_LECTURE_ROOM", nullptr, nullptr, &_1ST_LECTURE_ROOM, 22, 18},
      {"2ND_LECTURE_ROOM", nullptr, nullptr, &_2ND_LECTURE_ROOM, 22, 18},
      {"DIRECTORS_ROOM", nullptr, nullptr, &_DIRECTORS_ROOM, 22, 18},
      {"STUDENT_COUNCIL_ROOM", nullptr, nullptr, &_STUDENT_COUNCIL_ROOM, 22, 18},
      {"STUDENT_DIVISION", nullptr, nullptr, &_STUDENT_DIVISION, 22, 18},
      {"MENS_TOILET", nullptr, nullptr, &_MENS_TOILET, 20, 18},
      {"WOMENS_TOILET", nullptr, nullptr, &_WOMENS_TOILET, 20, 18},
      {"UNIVERSITY_ROOF_TOP", nullptr, nullptr, &_UNIVERSITY_ROOF_TOP, 22, 18},
      {"POOL", nullptr, nullptr, &_PLACE_POOL, 22, 22},
      {"DOJO", nullptr, nullptr, &_PLACE_DOJO, 22, 22},
      {"MAID_CAFE", nullptr, nullptr, &_MAID_CAFE, 18, 18},
      {"CONBINI", nullptr, nullptr, &_CONBINI, 22, 18},
      {"TAPIOCA_STORE", nullptr, nullptr, &_TAPIOCA_STORE, 20, 18},
      {"GAS_STATION", nullptr, nullptr, &_GAS_STATION, 20, 18},
      {"PATOCAR", nullptr, nullptr, &_PATO_CAR, 22, 18},
      {"HERI", nullptr, nullptr, &_HERI, 22, 18},
      {"SCHOOLBUS", nullptr, nullptr, &_SCHOOL_BUS, 18, 18},
      {"AMBULANCE", nullptr, nullptr, &_AMBULANCE, 22, 18},
      {"AICAR", nullptr, nullptr, &_AI_CAR, 22, 20},
      {"SCOOTER", nullptr, nullptr, &_SCOOTER, 20, 20},
      {"TANK", nullptr, nullptr, &_TANK, 22, 20},
  };
  return rows;
}

struct Place {
  const char* key;
  engine::Vec3 pos;
  // Empty when the place has no direction of its own; TargetAngles then falls back on the button's
  // index.
  std::optional<float> yaw;
};

constexpr float kFloor1 = -1.248f, kFloor2 = 1.752f, kFloor3 = 4.752f;
// The pairs are x and z: the y member holds the world z, and the height comes from the floor.
constexpr std::array<engine::Vec2, 5> kClassroomXZ{{{-5.236309f, -1.921381f},
                                                    {-5.423972f, 10.27079f},
                                                    {-5.124691f, 29.16822f},
                                                    {-5.124691f, 41.4296f},
                                                    {-5.124691f, 54.09738f}}};

const std::vector<Place>& Places() {
  static const std::vector<Place> places = [] {
    std::vector<Place> p;
    const std::array<float, 3> floors{kFloor1, kFloor2, kFloor3};
    static const char* kRooms[3][5] = {{"1-1", "1-2", "1-3", "1-4", "1-5"},
                                       {"2-1", "2-2", "2-3", "2-4", "2-5"},
                                       {"3-1", "3-2", "3-3", "3-4", "3-5"}};
    // The classrooms of the three floors lie above one another, 3 apart in height, so 15 places
    // come from 5 pairs and 3 heights: f 2 and r 1 give 3-2 at x -5.42, y 4.752, z 10.27.
    for (int f = 0; f < 3; ++f)
      for (int r = 0; r < 5; ++r)
        p.push_back(
            {kRooms[f][r], {kClassroomXZ[size_t(r)].x, floors[size_t(f)], kClassroomXZ[size_t(r)].y}, {}});
    const std::vector<Place> rest = {
        {"WAREHOUSE", {-5.5f, kFloor1, 70}, {}},
        {"TEACHERS_ROOM", {-5.5f, kFloor2, 70}, {}},
        {"HEAD_TEACHER_ROOM", {-5.5f, kFloor3, 70}, {}},
        {"HIGH_SCHOOL_ROOF_TOP", {-3.787602f, 7.742f, 74.03909f}, 172.0f},
        {"秋叶原", {-75.47024f, -1.191724f, -110.0745f}, 148.0f},
        {"HIGH_SCHOOL_ENTRANCE", {-29.341f, -1.3f, 26.89204f}, 86.54f},
        {"MY_HOME", {-180, -1.3f, 28}, -85.76f},
        {"MY_ROOM", {-200, 2.837382f, 28}, -86.48f},
        {"UNIVERCITY_MAIN_GATE", {-122, -1.3f, 62}, 0.0f},
        {"UNIVERCITY_ENTRANCE", {-121, -1.3f, 118}, {}},
        {"UNIVERSITY_ROOF_TOP", {-68.65f, 7.176f, 83.53105f}, {}},
        {"GROUND", {-64.65f, -1.3f, 148.33f}, -48.641f},
        {"CAFETERIA", {-135.1948f, -0.8f, 128.887f}, -90.0f},
        {"KITCHEN", {-134.6f, -0.8f, 119.75f}, -155.84f},
        {"PC_ROOM", {-103.7f, -0.8f, 132.8f}, -45.0f},
        {"SCIENCE_ROOM", {-92.7f, -0.8f, 133.43f}, -45.0f},
        {"CRAFT_ROOM", {-80.83f, -0.8f, 133.33f}, -55.0f},
        {"SOCIAL_ROOM", {-68.12f, -0.8f, 133.26f}, -45.0f},
        {"MENS_CHANGING_ROOM", {-73.3403f, -0.8f, 124.181f}, -70.0f},
        {"WOMENS_CHANGING_ROOM", {-72.92306f, -0.8f, 120}, -70.0f},
        {"GYM_WAREHOUSE", {-72.76876f, -0.8f, 116.6873f}, -70.0f},
        {"GYM", {-83.51997f, -0.8f, 82.86747f}, 37.522f},
        {"THEATER_ROOM", {-135.7842f, 2.76f, 129.396f}, -90.0f},
        {"1ST_LECTURE_ROOM", {-104.14f, 2.76f, 133.55f}, -16.18f},
        {"2ND_LECTURE_ROOM", {-68, 2.76f, 133.55f}, -57.8f},
        {"DIRECTORS_ROOM", {-91.91f, 2.76f, 133.51f}, 11.0f},
        {"STUDENT_COUNCIL_ROOM", {-95.45f, 2.76f, 133.8f}, -66.5f},
        {"STUDENT_DIVISION", {-79.89648f, 2.76f, 133.0295f}, -39.0f},
        {"MENS_TOILET", {-73.04f, 2.76f, 124.13f}, -92.0f},
        {"WOMENS_TOILET", {-72.8f, 2.76f, 119.35f}, -96.0f},
        {"POOL", {-21.19693f, 1.015016f, 102.3276f}, 26.304f},
        {"DOJO", {-64.95174f, -1.299998f, 22.89396f}, -169.101f},
        {"MAID_CAFE", {-85.19554f, -1.299998f, 25.04322f}, -157.91f},
        {"CONBINI", {-112.9337f, -1.299998f, 32.36953f}, -157.91f},
        {"TAPIOCA_STORE", {-126.1f, -1.299998f, 27.6f}, -177.91f},
        {"GAS_STATION", {-136, -1.299998f, 29.8f}, -164.91f},
    };
    p.insert(p.end(), rest.begin(), rest.end());
    return p;
  }();
  return places;
}

// object is the name searched for in the scene, and fallback the spot used when it is not there;
// height is added in both cases. A missing Ambulance gives y -0.4 + 1 = 0.6.
struct Vehicle {
  const char* key;
  const char* object;
  engine::Vec3 fallback;
  float height;
};

const std::vector<Vehicle>& Vehicles() {
  static const std::vector<Vehicle> v = {
      {"PATOCAR", "PatoCar", {-67.19998f, 3, 59.18f}, 2},
      {"HERI", "Helicopter", {-145.8f, 3, 46.3f}, 1},
      {"SCHOOLBUS", "SchoolBus", {-24.48f, 3, 40.29f}, 1},
      {"AMBULANCE", "Ambulance", {15.94f, -0.4f, 35.9f}, 1},
      {"AICAR", "NormalCar", {-25.8f, 3, 35.5f}, 1},
      {"SCOOTER", "Gentuki", {-25.8f, 2, 35.5f}, 1},
      {"TANK", "TankSensya", {-25.6f, 3, 13}, 2},
  };
  return v;
}

// Sizes a template button for the grid; m must not be null. At the 0.8 scale set later, the width
// of 106 shrinks to 84.8, just inside the pitch of 88, and the height of 40 fits the row step of
// 45.
void FitToGrid(engine::Ref<engine::Object> m) {
  if (auto rect = m->Get<engine::ui::RectTransform>()) rect->size_delta = kButtonSize;
  if (auto t = m->Find("Text")) {
    if (auto rect = t->Get<engine::ui::RectTransform>()) rect->size_delta = kTextSize;
    // Long place names stay on one line inside the button instead of breaking mid-word.
    if (auto text = t->Get<engine::ui::Text>()) text->fit = true;
  }
  if (auto lock = m->Find("Lock")) {
    lock->set_local_position(kLockPos);
    lock->set_local_scale(kLockScale);
  }
}

std::string Label(const LabelRow& r) {
  if (!r.name) return Com::_isEn ? r.en : r.jp;
  int size = Com::_isEn ? r.sizeEn : r.sizeJp;
  if (size == 0) return *r.name;
  return "<size=" + std::to_string(size) + ">" + *r.name + "</size>";
}

bool IsGreen(std::string_view key) {
  for (const char* k : {"RANDOM", "HIGH_SCHOOL_ENTRANCE", "秋叶原", "MY_HOME", "UNIVERCITY_MAIN_GATE"})
    if (key == k) return true;
  return false;
}

// The unlock of POOL is stored as "1" under warpBtnPOOL, so renaming a key in the tables loses
// what players have unlocked.
std::string UnlockKey(std::string_view key) { return "warpBtn" + std::string(key); }
bool IsUnlocked(std::string_view key) { return Com::LoadLocal(UnlockKey(key)) == "1"; }
bool IsAkibaHidden() { return Com::Storage().GetBool("hideAkiba", false); }

void Notice(const std::string& color, const std::string& text) {
  Com::AddAnimeTxt("<color=" + color + ">" + text + " </color>", 0.16f, 4, 0, true, false, 0, 0.7f, false);
}

// One warp: the player moves, the roster around it is made again, and a rising text names the label.
void WarpTo(std::string key, int index, const std::string& label, bool isRandomForce,
            const std::vector<std::string>& keys) {
  // A forced random start is left out of this game's count but still adds to warpCount and
  // _nowWarpCount.
  if (!isRandomForce) ++GameManager::_NowGameWarpCount;
  Quest::SaveQuestData("warp", 0);
  Sound::SndSE("SE_pon", 1, false);
  Player::_preGetItem = {};
  Com::AddLocal("warpCount", 1);
  ++_nowWarpCount;
  if (Player::_player) Player::_player->set_local_euler({0, 0, 0});
  if (key == kRandomKey) {
    // The draw starts at 1 because entry 0 is the random button itself. It ignores locks, so a
    // random warp can land at a place not yet unlocked.
    key = keys[size_t(engine::random::Int(1, kButtonCount))];
    if (key == kAkibaKey && IsAkibaHidden()) key = kAkibaStandIn;
  }
  // key is now the place drawn, but index is still that of the pressed button. After a random
  // press it is 0, so a drawn place without a yaw of its own gets 48.
  engine::Vec3 angles = TargetAngles(key, index);
  engine::Vec3 pos{0};
  if (auto t = FindTarget(key)) pos = t->pos;
  if (Player::_this) Player::_this->Warp(pos);
  if (Player::_player) Player::_player->set_local_euler(angles);
  Hide();
  GameManager::RemoveAllChara();
  AnimalManager::CheckShowPopChara(true);
  Notice("#FFFFFF", Com::_isEn ? "Warp to " + label + "!" : label + "にワープしました！");
}

// The payment happens in the confirm action, which may run after b is gone and so holds copies of
// its key and label.
void OfferUnlock(const WarpButton& b, std::function<void()> warp, engine::Ref<engine::Object> lock) {
  int price = kUnlockPrice;
  std::string msg =
      Com::_isEn ? "你想要解锁区域移动到 " + b.label + " 吗?需 " + std::to_string(price) + " 金币?"
                 : b.label + "へのワープ能力を\n" + std::to_string(price) + "コインでアンロックしますか？";
  std::string key = b.key, label = b.label;
  Com::ShowDialog(
      msg,
      [key, label, price, warp, lock] {
        int coin = Com::LoadLocalInt("coin", 0);
        // The balance is read at confirmation, not when the question appears. With 30 coins and a
        // price of 50, say, the error gets 20; a balance equal to the price is enough.
        if (coin - price < 0) return Com::ShowCoinError(price - coin);
        {
          // The payment and the unlock are saved within one SaveTogether scope, which ends before
          // the warp starts.
          Com::SaveTogether together;
          Com::AddLocal("coin", -price);
          Com::SaveLocal(UnlockKey(key), "1");
        }
        Notice("#FFFF00", Com::_isEn ? "Unlocked " + label + "的区域移动!"
                                     : "「" + label + "へのワープ能力」をアンロックしてワープしました！");
        if (lock) lock->SetActive(false);
        warp();
      },
      true);
}

// Buttons 14 to 16 have the full width of 106, which would overlap at a pitch of 88, so they are
// pushed right by growing amounts. Their columns 5, 6 and 7 give 85, 173 and 261, which become 97,
// 209 and 320: steps of 112 and 111. Button 13, at -3, is narrow, so a step of 100 is enough
// there.
engine::Vec2 GridPos(int i, int column, int row) {
  float x = i < 17 ? kNarrowLeft + kNarrowStep * float(column) : kWideLeft + kWideStep * float(column);
  if (i == 14) x += 12;
  if (i == 15) x += 36;
  if (i == 16) x += 59;
  return {x, kTop - kRowStep * float(row)};
}

}  // namespace

std::vector<WarpButton> Buttons() {
  std::vector<WarpButton> out;
  int column = 0, row = 0;
  const auto& rows = LabelRows();
  for (int i = 0; i < int(rows.size()); ++i) {
    const LabelRow& r = rows[size_t(i)];
    out.push_back(
        {r.key, Label(r), GridPos(i, column, row), i < kNarrowCount ? kNarrowWidth : 1.0f, IsGreen(r.key)});
    // Index 8 closes row 0 and index 16 closes row 1, giving rows of nine and eight. From 17 on, a
    // row closes when i - 16 is a multiple of 7: at 23, 30 and so on.
    if (i == kFirstRowEnd || i == kSecondRowEnd) {
      ++row;
      column = 0;
    } else {
      ++column;
      if (i > kSecondRowEnd && (i - kSecondRowEnd) % kWideRowLength == 0) {
        ++row;
        column = 0;
      }
    }
  }
  return out;
}

// Fixed places are tried before vehicles. A vehicle is looked up in the scene at each call, so the
// target follows it wherever it stands now. The random key is in neither table, so WarpTo has to
// swap it for a real one first.
std::optional<Target> FindTarget(std::string_view key) {
  for (const Place& p : Places())
    if (key == p.key) return Target{p.pos, p.yaw};
  for (const Vehicle& v : Vehicles()) {
    if (key != v.key) continue;
    engine::Ref<engine::Object> m = engine::Find(v.object);
    engine::Vec3 base = m ? m->position() : v.fallback;
    return Target{base + engine::Vec3(0, v.height, 0), std::nullopt};
  }
  return std::nullopt;
}

engine::Vec3 TargetAngles(std::string_view key, int index) {
  // Index 3, classroom 1-3, has no yaw of its own and gets 48; index 17, TEACHERS_ROOM, gets 0;
  // MY_HOME takes its -85.76 whatever the index.
  engine::Vec3 angles{0, index <= kFirstPlaceIndex ? kClassroomYaw : 0, 0};
  for (const Place& p : Places())
    if (key == p.key && p.yaw) angles = {0, *p.yaw, 0};
  return angles;
}

void Show(bool isRandomForce, bool isHideWarp) {
  engine::time::SetScale(1);
  std::vector<WarpButton> buttons = Buttons();
  std::vector<std::string> keys;
  for (const auto& b : buttons) keys.push_back(b.key);
  // Copies the keys because the buttons hold this action after Show has returned.
  auto warp = [keys, isRandomForce](const std::string& key, int index, const std::string& label) {
    WarpTo(key, index, label, isRandomForce, keys);
  };
  if (isRandomForce) {
    // The forced warp comes first and ends in Hide; with isHideWarp false the panel then opens at
    // the new place.
    warp(kRandomKey, 0, Com::_isEn ? "Randomly place" : "ランダムスタート地点");
    if (isHideWarp) return Hide();
  }
  Com::ShowFooterBanner();
  Com::DeleteAddBtn();
  GameManager::_isUI = true;
  auto& panel = GameManager::_Warp;
  engine::Ref<engine::Object> content =
      panel ? panel->Find("Scroll View/Viewport/Content") : engine::Ref<engine::Object>{};
  Com::OnOffUI(panel, "");
  GameManager::HideAllUI(true);
  GameManager::HideGameUIBtn("");
  Com::Hide(GameManager::_UI_Param);
  Com::Hide(GameManager::_HeaderBasePanel);
  Com::Show(GameManager::_UI_Param);
  Com::Show(panel);
  if (isInit) return;
  if (content)
    for (const auto& c : content->children()) engine::DestroyNow(c);
  int locked = 0;
  for (int i = 0; i < int(buttons.size()); ++i) {
    const WarpButton b = buttons[size_t(i)];
    bool isLocked = i != 0 && !IsUnlocked(b.key);
    if (isLocked) ++locked;
    // The action is made before the button that carries the padlock exists, so it gets this shared
    // holder, which is filled in after AddBtn.
    auto lockRef = std::make_shared<engine::Ref<engine::Object>>();
    auto press = [b, i, isLocked, warp, lockRef] {
      // Looked up again at the press: isLocked dates from building the panel, and the place may
      // have been bought since.
      bool stillLocked = isLocked && !IsUnlocked(b.key);
      if (!stillLocked) return warp(b.key, i, b.label);
      OfferUnlock(
          b, [warp, b, i] { warp(b.key, i, b.label); }, *lockRef);
    };
    engine::Ref<engine::ui::Button> btn = Com::AddBtn(content, b.label, press, b.pos.x, b.pos.y, false);
    if (!btn) continue;
    engine::Ref<engine::Object> m = btn->object();
    // Named by destination, so that a script or a test finds the one it means.
    m->set_name("Warp_" + b.key);
    // A hidden place is still built and counted, so the other buttons keep their slots and its own
    // slot stays empty.
    if (b.key == kAkibaKey && IsAkibaHidden()) m->SetActive(false);
    _btns.push_back(m);
    FitToGrid(m);
    m->set_local_scale({b.width, 1, 1});
    *lockRef = m->Find("Lock");
    if (*lockRef) (*lockRef)->SetActive(isLocked);
    if (b.green)
      if (auto img = m->Get<engine::ui::Image>()) img->color = kGreenTint;
  }
  // True while nothing has been bought, since the random button does not count as locked; one
  // unlock is enough to end the hint.
  if (locked == kButtonCount - 1) Com::ShowDialog("<size=22>ワープ先はコインでアンロックできます</size>");
}

void Hide() {
  for (auto& m : _btns)
    if (m) engine::Destroy(m);
  _btns.clear();
  Com::OnOffUI(GameManager::_Warp, "BtnWarp");
  Com::Show(GameManager::_UI_Param);
  Com::Show(GameManager::_HeaderBasePanel);
  GameManager::_isUI = false;
  Com::HideBanner();
}

}  // namespace Warp
