// The name panel, and turning the home avatar by a drag.
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_system.h"
#include "game/home/edit_manager.h"
#include "game/shell/com.h"
#include "game/shell/stored_settings.h"

namespace NameSetting {
namespace {

const engine::Vec3 kOkBesideField{129, -33, 0};
const engine::Vec3 kOkAtRest{-84, -111, 0};
constexpr std::string_view kZeroWidthSpace = "\u200B";

engine::Ref<engine::ui::TextField> Field() {
  auto panel = EditManager::_NameSetting;
  return panel ? panel->GetInChildren<engine::ui::TextField>(true) : engine::Ref<engine::ui::TextField>{};
}

void SetTxtNameOn(bool on) {
  if (auto o = EditManager::_TxtName)
    if (auto label = o->Get<engine::ui::Text>()) label->set_enabled(on);
}

void ShowSeiseki(bool on) {
  if (auto h = EditManager::_Header)
    if (auto b = h->Find("BtnSeiseki")) b->SetActive(on);
}

// White space in the Unicode sense, as far as names meet it: ASCII blanks, the ideographic space,
// no-break and the other spaces of U+2000..U+200A, line and paragraph separators.
size_t SpaceAt(std::string_view s, size_t i) {
  // Gives the length in bytes of the space at i, so that callers can step over it whole, or 0 for
  // other characters.
  unsigned char c = s[i];
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  auto is = [&](std::string_view piece) { return s.substr(i, piece.size()) == piece; };
  for (std::string_view sp : {"\u3000", "\u00A0", "\u2028", "\u2029", "\u205F", "\u1680", "\u0085", "\u202F"})
    if (is(sp)) return sp.size();
  // U+2000 to U+200A are the bytes E2 80 80 to E2 80 8A; the zero-width space, E2 80 8B, falls
  // just outside and is not trimmed.
  if (is("\u2000") || s.substr(i, 2) == "\xE2\x80") {
    unsigned char third = i + 2 < s.size() ? s[i + 2] : 0;
    if (s.substr(i, 2) == "\xE2\x80" && third >= 0x80 && third <= 0x8A) return 3;
  }
  return 0;
}

}  // namespace

// For " Ann Lee " begin becomes 1 and last 8, which leaves the seven bytes "Ann Lee" with the
// inner space kept.
std::string AcceptedName(std::string_view typed) {
  size_t begin = 0, end = typed.size();
  while (begin < end) {
    size_t n = SpaceAt(typed, begin);
    if (!n) break;
    begin += n;
  }
  // From the back: find the last character that is not space.
  size_t last = begin;
  // Scans forward because a UTF-8 character's length is read from its first byte; last moves only
  // past non-space characters, so trailing spaces stay outside it.
  for (size_t i = begin; i < end;) {
    size_t n = SpaceAt(typed, i);
    if (n) {
      i += n;
    } else {
      unsigned char c = typed[i];
      size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      i += len;
      // A character cut off at the end of the text may claim more bytes than remain, hence the
      // clamp.
      last = std::min(i, end);
    }
  }
  std::string name(typed.substr(begin, last - begin));
  // SpaceAt does not count this character, so a name made of it alone is turned into an empty one
  // here.
  if (name == kZeroWidthSpace) return {};
  return name;
}

void OnNameSetting() {
  engine::log::Trace("OnNameSetting");
  if (!EditManager::_NameSetting) return;
  if (EditManager::_Btns) EditManager::_Btns->SetActive(false);
  EditManager::_NameSetting->SetActive(true);
  if (EditManager::_Edit) EditManager::_Edit->SetActive(true);
  ShowSeiseki(false);
  // Starts from the stored name, so confirming without typing keeps it.
  if (auto f = Field()) f->set_text(Com::LoadLocal("charaName"));
  if (EditManager::_BtnEditOK) EditManager::_BtnEditOK->set_local_position(kOkBesideField);
  SetTxtNameOn(false);
}

void OnNameSettingOK() {
  if (auto f = Field()) {
    std::string name = AcceptedName(f->text());
    // An empty result leaves the stored name as it was, yet the panel still closes.
    if (!name.empty()) {
      Com::SaveLocal("charaName", name);
      EditManager::UpdateEditHeaderTxt(false);
    }
  }
  if (EditManager::_Edit) EditManager::_Edit->SetActive(false);
  if (EditManager::_NameSetting) EditManager::_NameSetting->SetActive(false);
  if (EditManager::_BtnEditOK) EditManager::_BtnEditOK->set_local_position(kOkAtRest);
  SetTxtNameOn(true);
  ShowSeiseki(true);
  // Brings back the main buttons that OnNameSetting hid.
  EditManager::ShowHome();
}

}  // namespace NameSetting

namespace {
constexpr float kTurnsPerWidth = -720;  // degrees of a drag across the whole screen
constexpr float kAreaShare = 0.5f, kAreaShareSliders = 0.4f;
}  // namespace

void RotateManager::Init(engine::Ref<engine::Object> obj0) {
  obj = obj0;
  engine::Vec2 size = engine::ui::ScreenSize();
  wid = size.x;
  hei = size.y;
}

// A drag of 100 pixels on a width of 800 gives 0.125 * -720 = -90 degrees about the vertical axis,
// applied on top of the start rotation; a width of 0 gives no turn.
engine::Quat RotateManager::Turned(engine::Quat start, float dx, float w) {
  float t = w > 0 ? dx / w : 0;
  return engine::EulerToQuat({0, t * kTurnsPerWidth, 0}) * start;
}

void RotateManager::OnFrame() {
  if (!obj || !engine::input::PointerHeld()) {
    dragging_ = false;
    return;
  }
  engine::Vec2 at = engine::input::PointerPosition();
  float screen = engine::ui::ScreenSize().x;
  bool sliders = Com::_this && Com::_this->_isColorSetting;
  float limit = sliders ? kAreaShareSliders * screen : float(int(screen) / 2);
  // Leaving the area pauses the drag without ending it: dragging_ stays set, and coming back
  // resumes from the same start point.
  if (at.x > limit) return;
  // The second test also starts a drag for a pointer pressed outside the area and then slid into
  // it.
  if (engine::input::PointerPressed() || !dragging_) {
    dragging_ = true;
    sPos = at;
    sRot = obj->rotation();
    return;
  }
  tx = (at.x - sPos.x) / wid;
  // Turns from the rotation saved at the start, not from the last frame's, so rounding errors do
  // not add up.
  obj->set_rotation(Turned(sRot, at.x - sPos.x, wid));
}
