/*
 * Turns a press on an icon into a student, an animal or a piece of furniture near the player, and
 * takes the price once the thing exists. GameManager::ShowAddCharaPanel opens the panel and, the
 * first time, has BuildGrid make one button for each entry of the AddEntries table. A button runs
 * PressEntry, which goes on to AddEntryNow directly or by way of the reward banner; AddEntryNow
 * makes room, calls PlaceEntry and charges on success. The callbacks keep references into the
 * table, so its entries must stay where they are for the whole run.
 */
#include "game/props/furniture.h"
#include "game/campus/add_chara_panel.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/campus/shop.h"
#include "game/characters/data.h"
#include "game/npc/npc.h"
#include "game/npc/npc_manager.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/online/reward_videos.h"
#include "game/shell/action_buttons.h"
#include "game/shell/anime_txt.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/placement.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/world/game_manager.h"

namespace Campus {
namespace {

// A row starts at -359 and its eleventh icon stands at -359 + 10 * 71 = 351; the next would be at
// 422, past kGridRight, and wraps.
constexpr float kGridLeft = -359, kGridTop = 66, kGridStep = 71, kGridRight = 359;
constexpr float kIconScale = 0.55f;
// Scaled by 0.55 an icon covers 55 units, which leaves a gap of 16 in a grid step of 71.
constexpr float kIconSize = 100;  // before the icon's scale
const engine::Color kIconTint{1, 1, 1, 0.8f};
constexpr int kMaxCharacters = 40;  // beyond this the farthest character makes room
constexpr const char* kPanelPath = "/GameRoot/UI/AddCharaPanel/";

// Leaves the object and quest fields empty: PlaceEntry reads those for furniture alone.
AddEntry Student(const char* key, const char* icon, const std::string& path) {
  return {key, icon, EntryKind::Student, path, "", ""};
}
// The kind defaults to the key; pass it where the two differ, as "deer" does with "deer_male".
AddEntry Animal(const char* key, const char* icon, const char* kind = nullptr) {
  return {key, icon, EntryKind::Animal, kind ? kind : key, "", ""};
}

// What the panel adds lands on its feet, on the floor or on what it drops onto: a ladder 4.5 m tall on
// a foot 0.1 deep, or a desk whose weight lies behind its legs, would topple from any edge, and a
// toppled ladder is no ladder to climb. It still turns, slides and falls; a throw or a heavy push
// frees it whole.
void StandUpright(const engine::Ref<engine::Object>& piece) {
  // Adds to the constraints the body already has instead of replacing them, and leaves the Y axis
  // free so the piece can still be turned on the spot.
  if (auto body = piece->Get<engine::Rigidbody>())
    body->set_constraints(body->constraints() | engine::kFreezeRotationX | engine::kFreezeRotationZ);
}

// Puts the entry beside the player; false when nothing could be made (characters switched off).
bool PlaceEntry(const AddEntry& e) {
  auto pt = Player::_t;
  // Without a player there is no spot to place anything, and false keeps AddEntryNow from
  // charging.
  if (!pt) return false;
  engine::Vec3 at = pt->local_position();
  using engine::random::Float;
  if (e.kind == EntryKind::Furniture) {
    // Dropped from one unit above the player's position, up to one unit aside on X and Z, so
    // pieces added in a row don't all start at the same point.
    auto piece = Com::AddChild(e.tmpl, {}, e.object, at + engine::Vec3(Float(-1, 1), 1, Float(-1, 1)));
    if (!piece) return false;
    StandUpright(piece);
    GameManager::UpdateDeskChairCache(piece);
    Quest::SaveQuestData(e.quest);
    return true;
  }
  engine::Ref<NPC> added;
  // Both kinds of character are created first and moved afterwards: animals get a random offset
  // like furniture, students stand one unit above the player's position.
  if (e.kind == EntryKind::Animal) {
    auto animal = NPCAnimal::Add(e.tmpl, "", at, engine::Vec3(0));
    if (animal && animal->_t)
      animal->_t->set_local_position(at + engine::Vec3(Float(-1, 1), Float(0.5f, 1), Float(-1, 1)));
    added = animal;
  } else {
    // Lowered just for the AddHuman call. Keep any early return out of these lines, or the flag
    // would stay false for the rest of the game.
    GameManager::_isOKRandomHumanType = false;
    auto human = NPCManager::AddHuman(e.tmpl, true, engine::Vec3(0), "", true, true, "");
    GameManager::_isOKRandomHumanType = true;
    if (human && human->_t) human->_t->set_local_position(at + engine::Vec3(0, 1, 0));
    added = human;
  }
  if (!added) return false;
  Sound::VO_greet(added);
  return true;
}

// Characters switched off: the panel makes none, and charges nothing for them.
bool IsNoCharaFor(const AddEntry& e) {
  // With no GameManager yet the answer is false, so the entry is treated as allowed.
  return e.kind != EntryKind::Furniture && GameManager::_this && GameManager::_this->_isNoChara;
}

// The coins go last, after PlaceEntry has succeeded, so a failed placement costs nothing. Room is
// made before placing, so the newcomer can't be the one removed. The purse isn't checked here:
// PressEntry decides whether this is reached by coins or through the banner.
void AddEntryNow(const AddEntry& e) {
  if (IsNoCharaFor(e)) return;
  Sound::SndSE("SE_pon");
  GameManager::_mouzyuuCheckTime = float(engine::time::Game());
  Quest::SaveQuestData("addChara");
  GameManager::RemoveMaxFarChara(kMaxCharacters);
  if (!PlaceEntry(e)) return;
  Com::AddLocal("coin", -kAddCharaPrice);
  // The stored balance has already changed; the coin display and the rising text follow 0.3
  // seconds later.
  AfterInScene(0.3f, [] {
    GameManager::UpdateCoinTxt();
    Com::AddAnimeTxt(
        "<color=#FFFF00><size=20>" +
            Pick("<color=#FFFFFF>10コイン</color>で追加しました！", "加上<color=#FFFFFF>10 金币!</color>") +
            "</size></color>",
        0.16f, 4, 0, false, false, 0, 0.7f, false);
  });
}

// Counts every press, including those that end in the dialog for too few coins. The entry is
// captured by reference in the nested callbacks, which run long after this returns; that works
// because it lives in the static table.
void PressEntry(const AddEntry& e) {
  Com::AddLocal("AddCharaCount", 1);
  if (CanPay(kAddCharaPrice)) return AddEntryNow(e);
  Com::ShowDialog(
      Pick("コインが足りません\n10コイン必要です", "金币不够\n需要10个金币"),
      [&e] { Com::ShowRewardBanner([&e] { AddEntryNow(e); }, true, false); }, false, {}, false, true);
}

// Hides the panel without destroying it, so the grid stays built for the next opening.
void ClosePanel() {
  GameManager::_isUI = false;
  Com::Hide(GameManager::_AddCharaPanel);
  // Back to the mini bar it was opened from; the coins and the home button come back too.
  Com::Show(GameManager::_MiniBtns);
  Com::Show(GameManager::_CanvasController);
  Com::Show(GameManager::_UI_Param);
}

// Adds a fresh set of buttons on each call, so ShowAddCharaPanel guards it with a flag. The close
// button is wired before the grid's parent is looked up and doesn't depend on it.
void BuildGrid() {
  Com::Btn(std::string(kPanelPath) + "BtnPanel/BtnCloseAddPanel", ClosePanel, true);
  auto parent = engine::Find(std::string(kPanelPath) + "BtnPanel");
  if (!parent) return;
  const auto& entries = AddEntries();
  for (int i = 0; i < int(entries.size()); i++) {
    const AddEntry& e = entries[i];
    auto m = engine::CreateObject("BtnAdd_" + e.key, parent);
    auto rect = m->Add<engine::ui::RectTransform>();
    rect->size_delta = {kIconSize, kIconSize};
    m->set_local_scale(engine::Vec3(kIconScale));
    engine::Vec2 p = AddGridPosition(i);
    m->set_local_position({p.x, p.y, 0});
    auto img = Com::SetTexture(m, "Img/Icon" + e.icon + ".png");
    // A missing picture skips the tint, but the entry still gets its button.
    if (img) {
      img->color = kIconTint;
      img->preserve_aspect = true;
    }
    auto btn = m->Add<engine::ui::Button>();
    // Refers to the element in the static vector; binding to a local copy of the entry would leave
    // the callback with a dangling reference.
    btn->AddListener([&e] { PressEntry(e); });
  }
}

}  // namespace

// Built on the first call, so the Data path prefixes are read then and not during static
// initialisation. An entry's index is its grid cell: inserting one in the middle shifts all that
// follow. The icon is named apart from the key, as with "wildboar" and "Inosisi".
const std::vector<AddEntry>& AddEntries() {
  static const std::vector<AddEntry> entries = {
      Student("Vaz", "GirlVaz", Data::_VazPrefabP + "f02_blazer_000_l"),
      Student("Boy", "Boy", Data::_ZadazaPrefabP + "m01_blazer_000_l"),
      Student("Roraru", "GirlRoraru", Data::_RoraruPrefabP + "f01_blazer_000_l"),
      Student("Zezive", "GirlZezive", Data::_ZezivePrefabP + "f05_blazer_000_l"),
      Animal("bear", "Bear"),
      Animal("deer", "Deer", "deer_male"),
      Animal("pig", "Pig"),
      Animal("wildboar", "Inosisi", "wild_boar"),
      Animal("cape_buffalo", "Buffalo"),
      Animal("cattle", "Cow"),
      Animal("horse", "Hourse"),
      Animal("zebra", "Zebura"),
      Animal("goat", "Yagi"),
      Animal("sheep", "Hituzi"),
      Animal("rabbit", "Rabbit"),
      Animal("wolf", "Wolf"),
      Animal("leopard", "Leopard"),
      Animal("tiger", "Tiger"),
      Animal("comodo_dragon", "Ootokage"),
      Animal("crocodile", "Wani"),
      Animal("box_turtle", "Turtle"),
      Animal("penguin", "Penguin"),
      Animal("swan_goose", "Ahiru"),
      Animal("tucano_bird", "Oohasi"),
      Animal("chicken", "Niwatori"),
      Animal("chick", "Hiyoko"),
      Animal("camel", "Camel"),
      Animal("rhinoceros", "Rhino"),
      Animal("indian_elephant", "Elephant"),
      Animal("hipo", "Hipo"),
      Animal("racoon", "Racoon"),
      {"desk", "Desk", EntryKind::Furniture, "Prefab/SchoolDesk", "AddedDesk", "addDesk"},
      {"chair", "Chair", EntryKind::Furniture, "Prefab/SchoolChair", "AddedChair", "addChair"},
      {"hasigo", "Hasigo", EntryKind::Furniture, "Prefab/Hasigo", "AddedHasigo", "addHasigo"},
      Animal("panda", "Panda"),
  };
  return entries;
}

// Walks i steps from the top left corner. Entry 10 ends the first row at (351, 66), entry 11
// starts the second at (-359, -5), and the last, 34, stands at (-288, -147).
engine::Vec2 AddGridPosition(int i) {
  float x = kGridLeft, y = kGridTop;
  for (int k = 0; k < i; k++) {
    x += kGridStep;
    if (x >= kGridRight) {
      x = kGridLeft;
      y -= kGridStep;
    }
  }
  return {x, y};
}

}  // namespace Campus

namespace GameManager {

// Sets the title on each opening, so it follows the language in use, while the buttons are made
// once; a second BuildGrid would stack another set on top of them.
void ShowAddCharaPanel() {
  Com::DeleteAddBtn();
  Player::WalkEnd();
  _isUI = true;
  Com::Show(_AddCharaPanel);
  if (auto title = _AddCharaPanel ? _AddCharaPanel->Find("Title") : engine::Ref<engine::Object>{})
    if (auto text = title->GetInChildren<engine::ui::Text>(true))
      text->set_text(Campus::Pick("10コインで好きなキャラクター追加", "你可以用10个金币添加你最喜欢的角色"));
  HideAllUI(true);
  if (_isInit_ShowAddCharaPanel) return;
  _isInit_ShowAddCharaPanel = true;
  Campus::BuildGrid();
}

}  // namespace GameManager
