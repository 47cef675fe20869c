/*
 * Computes and applies size changes to a touched thing, and rearranges what the player carries.
 * The helpers in player_resize only turn numbers into captions, scales, layers and positions; the
 * Player methods read live objects, pass the values in and write the results back. Each press of a
 * size button builds the menu again from the object's current state. Both ways of choosing a
 * formation end in SetFormation, which advances the shared counter _formation_i.
 */
#include "game/player/player_resize.h"

#include <array>

#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/placement.h"
#include "game/shell/sound.h"
#include "game/world/game_manager.h"

namespace player_resize {

namespace {

constexpr float kMaxScaleX = 50, kMinScaleX = 0.01f;  // beyond these only the way back is offered
constexpr float kGrowStep = 0.25f, kShrinkFactor = 0.75f;
constexpr int kSmallLayer = 29, kMiddleLayer = 30, kCharacterLayer = 31;
constexpr float kMiddleFrom = 5, kCharacterFrom = 1, kSmallBelow = 0.2f;
constexpr float kSpacing = 0.6f;         // share of a thing's size between neighbours
constexpr float kVerticalSlant = 0.06f;  // m each stacked thing leans back
constexpr float kNoticeSec = 1.2f;
constexpr int kNoticeW = 250, kNoticeH = 50;

struct FormationText {
  const char* jp;
  const char* en;
  const char* label;  // quest label, none for the centre
};
// Rows are indexed by the Formation enum, so both must keep the same order.
constexpr std::array<FormationText, kFormationCount> kTexts = {{
    {" 縦", " Vertical", "formationVertical"},
    {" 横", " side", "formationSide"},
    {" 後ろ", " Back", "formationBack"},
    {" センター", " center", nullptr},
}};

}  // namespace

SizeMenu BuildSizeMenu(float x, bool isCarrying, bool isEn) {
  SizeMenu menu;
  const std::string bigger = isEn ? "变大" : "大きく", smaller = isEn ? "变小" : "小さく";
  // The limits are tested before a step, so a thing at exactly 50 can still grow to 50.25 and only
  // then loses the grow button.
  if (x > kMaxScaleX) {
    menu.labels = {smaller};
    // Index 0 is the shrink button here, so largeIndex must point elsewhere. While carrying,
    // throwIndex is 1 as well, so the press handler has to test throwIndex first.
    menu.largeIndex = 1;
  } else if (x < kMinScaleX) {
    menu.labels = {bigger};
  } else {
    menu.labels = {bigger, smaller};
  }
  if (isCarrying) {
    menu.throwIndex = int(menu.labels.size());
    menu.labels.push_back(isEn ? "投掷" : "投げる");
  }
  return menu;
}

// Growing adds and shrinking multiplies, so one does not undo the other: 1 grows to 1.25, which
// shrinks to 0.9375.
engine::Vec3 Grown(engine::Vec3 s) { return s + engine::Vec3(kGrowStep); }
engine::Vec3 Shrunk(engine::Vec3 s) { return s * kShrinkFactor; }

std::optional<int> LayerAfterGrow(float x) {
  if (x > kMiddleFrom) return kMiddleLayer;
  if (x >= kCharacterFrom) return kCharacterLayer;
  return std::nullopt;
}

// From 5 up the layer stays: 8 shrinks to 6 and keeps it, then 6 shrinks to 4.5 and gets the
// character layer.
std::optional<int> LayerAfterShrink(float x) {
  if (x < kSmallBelow) return kSmallLayer;
  if (x < kMiddleFrom) return kCharacterLayer;
  return std::nullopt;
}

// Returns one place per size, in the same order; SetFormation relies on that to match places to
// things.
std::vector<engine::Vec3> Layout(int i, engine::Vec3 p, const std::vector<engine::Vec3>& sizes) {
  const engine::Vec3 forward{0, 0, 1}, right{1, 0, 0};
  std::vector<engine::Vec3> out;
  float h = 0, d = 0;
  int u = 0;
  for (size_t k = 0; k < sizes.size(); ++k) {
    const engine::Vec3& size = sizes[k];
    switch (i) {
      case kVertical:
        // The sum includes the thing's own height before it is placed: heights 1 and 2 land 0.6
        // and 1.8 above p.
        h += size.y * kSpacing;
        out.push_back(engine::Vec3(p.x, p.y + h, p.z) - forward * (float(k + 1) * kVerticalSlant));
        break;
      case kSide: {
        bool odd = k % 2 == 1;
        // Even k goes left, odd k right, and u rises after each pair. Four things of width 1 land
        // at x offsets -0.6, 0.6, -1.2 and 1.2.
        out.push_back(p - right * (float(u + 1) * (size.x * kSpacing) * (odd ? -1.0f : 1.0f)));
        if (odd) ++u;
        break;
      }
      case kBack:
        d += size.z * kSpacing;
        out.push_back(p - forward * d);
        break;
      default:
        out.push_back(p);
        break;
    }
  }
  return out;
}

std::string FormationNotice(int i, bool isEn) {
  const auto& t = kTexts[size_t(i) % kFormationCount];
  std::string f = " " + std::to_string(i + 1) + "/" + std::to_string(int(kFormationCount));
  return (isEn ? "Formation" : "フォーメーション") + f + (isEn ? t.en : t.jp);
}

}  // namespace player_resize

namespace {

bool IsCarrying() { return Player::_this && !Player::_this->_rideList.empty(); }

void Resize(engine::Ref<engine::Object> m0, engine::Vec3 s, bool grow) {
  engine::Vec3 next = grow ? player_resize::Grown(s) : player_resize::Shrunk(s);
  m0->set_local_scale(next);
  // Only the x scale picks the layer.
  auto layer = grow ? player_resize::LayerAfterGrow(next.x) : player_resize::LayerAfterShrink(next.x);
  if (layer) GameManager::SetLayer(m0, *layer);
}

}  // namespace

void Player::AddSizeBtn(engine::Ref<engine::Object> m0) {
  if (!m0) return;
  engine::Vec3 s = m0->local_scale();
  auto menu = player_resize::BuildSizeMenu(s.x, IsCarrying(), Com::_isEn);
  Com::AddBtn(
      menu.labels,
      [m0, s, menu](int i) {
        if (!m0) return;
        if (i == menu.throwIndex)
          GetAndThrow(true);
        else
          Resize(m0, s, i == menu.largeIndex);
        Sound::SndSE("SE_pon");
        // Reads scale and carrying state afresh, since s and menu in this handler date from before
        // the press.
        AddSizeBtn(m0);
      },
      true);
}

void Player::SetFormation(int i, bool isRenban) {
  using namespace player_resize;
  if (isRenban) {
    // With isRenban the argument is ignored and the counter decides; a counter of 4 wraps to
    // kVertical.
    i = _formation_i;
    if (i > kCentre) _formation_i = i = kVertical;
  }
  if (i < 0 || i >= kFormationCount || !_this || !_t || !_fbx) return;
  engine::Vec3 p = _fbx->position();
  // Laid out facing +z; the carried things are the avatar's children, so they turn back with it.
  engine::Vec3 rootAngles = _t->euler(), modelAngles = _fbx->euler();
  _t->set_euler(engine::Vec3(0));
  _fbx->set_euler(engine::Vec3(0));
  Sound::SndSE("SE_pon");
  // Empty entries are skipped in both lists together, so index k means the same thing in carried,
  // sizes and places.
  std::vector<engine::Ref<engine::Object>> carried;
  std::vector<engine::Vec3> sizes;
  for (auto& o : _this->_rideList)
    if (o) {
      carried.push_back(o);
      sizes.push_back({Com::GetW(o), Com::GetH(o), Com::GetZ(o)});
    }
  auto places = Layout(i, p, sizes);
  for (size_t k = 0; k < carried.size(); ++k) carried[k]->set_position(places[k]);
  // A formation of nothing lays nothing out, so it counts for no quest.
  if (const char* label = kTexts[size_t(i)].label; label && !carried.empty()) Quest::SaveQuestData(label, 0);
  // The root goes first, because turning it also turns what hangs below; the model's saved angles
  // must be set last.
  _t->set_euler(rootAngles);
  _fbx->set_euler(modelAngles);
  Com::ShowDialogFade("<size=17>" + FormationNotice(i, Com::_isEn) + "</size>", {}, kNoticeSec, kNoticeW,
                      kNoticeH);
  _formation_i += 1;
}

void Player::ShowFormation() {
  // The buttons in the dialog's order, and the formation each lays out.
  static constexpr std::array<int, 4> kOrder = {player_resize::kCentre, player_resize::kSide,
                                                player_resize::kVertical, player_resize::kBack};
  // Must follow the order of kOrder: button 1, Side, lays out kOrder[1].
  std::vector<std::string> names = Com::_isEn
                                       ? std::vector<std::string>{"Center", "Side", "Vertical", "Back"}
                                       : std::vector<std::string>{"まんなか", "よこ", "たて", "うしろ"};
  Com::ShowDialog2(Com::_isEn ? "Formation" : "ならび方", names, {},
                   [](int b) { SetFormation(kOrder[size_t(b) % kOrder.size()], false); });
}
