/*
 * Copies pop-up panels from prefabs, writes their message and wires their buttons. ShowDialog and
 * ShowDialog2 run AddChild, WriteMessage and then the button binding, where CloseThen puts the
 * destruction ahead of the caller's callback. ShowDialogFade closes through one shared closure
 * instead, reached by a timer or a press. The flag _isEn picks the wording, and the strings
 * written here for it are Chinese. A path left in _dialogPrefabPath replaces the template of the
 * next ShowDialog only.
 */
#include "game/shell/dialogs.h"

#include <array>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/tween/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/home/edit_manager.h"
#include "game/shell/anime_txt.h"
#include "game/shell/balanced_wrap.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/scene_objects.h"
#include "game/shell/templates.h"
#include "game/shell/number_text.h"

namespace Com {
namespace {

// Bounds both the button slots looked up and the rows of kNamedButtonX, so raising it means adding
// a row and a column there.
constexpr int kMaxNamedButtons = 4;
constexpr float kNamedButtonY = -85.42498f;
constexpr float kFadeSec = 1;
// Where the named buttons stand, by how many there are.
constexpr std::array<std::array<float, 4>, 5> kNamedButtonX = {{
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {-100, 100, 0, 0},
    {-130, 0, 130, 0},
    {-180, -60, 60, 180},
}};
// The unlock notice, as the shops show it.
constexpr float kNoticeOutline = 0.16f, kNoticeSec = 4, kNoticeAlpha = 0.7f;

std::string Sized(std::string_view msg) { return "<size=25>" + std::string(msg) + "</size>"; }

// A message that wraps gets lines alike: its box narrows to the narrowest width that keeps as many.
// One too long for its box shrinks to fit instead (engine::ui::Text::shrink), at the box's width.
void WriteMessage(const engine::Ref<engine::Object>& dialog, std::string_view msg) {
  auto text = dialog->GetInChildren<engine::ui::PlainText>(true);
  if (!text) return;
  text->set_text(Sized(msg));
  auto rect = text->owner().Get<engine::ui::RectTransform>();
  // The text is set before this because the measure reads it back. A message taller than the box
  // leaves here with the full width, which the shrinking relies on.
  if (!rect || WrappedHeight(text->text(), rect->size_delta.x, text->font_size) > rect->size_delta.y) return;
  rect->size_delta.x = BalancedWidth(text->text(), rect->size_delta.x, text->font_size);
}

// The two-button templates carry the Japanese cancel caption; a Chinese player reads their own.
constexpr std::string_view kCancelJp = "キャンセル", kCancelZh = "取消";

void CaptionCancel(const engine::Ref<engine::Object>& dialog) {
  engine::Ref<engine::Object> b = FindChild(dialog, "BtnCancel");
  engine::Ref<engine::ui::Text> caption = b ? b->GetInChildren<engine::ui::Text>(true) : nullptr;
  if (caption && caption->text() == kCancelJp) caption->set_text(std::string(_isEn ? kCancelZh : kCancelJp));
}

// The press closes the dialog at once, before the callback, so the callback may open the next one.
std::function<void()> CloseThen(engine::Ref<engine::Object> dialog, std::function<void()> callBack) {
  // The closure keeps its own copy of the callback and the dialog's reference, so it works after
  // the function that built it has returned. An empty callback makes a button that only closes.
  return [dialog, callBack = std::move(callBack)] {
    engine::DestroyNow(dialog);
    if (callBack) callBack();
  };
}

void BindClose(const engine::Ref<engine::Object>& dialog, std::string_view child,
               std::function<void()> callBack, bool isSE) {
  if (engine::Ref<engine::Object> b = FindChild(dialog, child))
    Btn(b, CloseThen(dialog, std::move(callBack)), isSE);
}

}  // namespace

std::string DialogTemplatePath(bool is2Btn, bool isMini, bool isRewardMovieBtn,
                               const std::optional<std::vector<ActionData>>& callBacks) {
  // The first case that holds wins: callBacks, then the reward offer, then is2Btn. Three callbacks
  // with isMini give "Prefab/DialogMini3"; is2Btn together with isRewardMovieBtn gives
  // "Prefab/DialogRewardMovie". The test on callBacks is for presence, so an empty list gives
  // "Prefab/Dialog0".
  std::string suffix = callBacks          ? std::to_string(callBacks->size())
                       : isRewardMovieBtn ? "RewardMovie"
                       : is2Btn           ? "2"
                                          : "";
  return std::string("Prefab/Dialog") + (isMini ? "Mini" : "") + suffix;
}

engine::Ref<engine::Object> ShowDialog(std::string_view msg, std::function<void()> callBack, bool is2Btn,
                                       std::function<void()> callBack2, bool isMini, bool isRewardMovieBtn,
                                       std::string_view imgInfo,
                                       std::optional<std::vector<ActionData>> callBacks) {
  std::string path = DialogTemplatePath(is2Btn, isMini, isRewardMovieBtn, callBacks);
  // The exchange empties the override as it reads it, so it serves one call, even one whose
  // AddChild then returns nothing.
  if (!_dialogPrefabPath.empty()) path = std::exchange(_dialogPrefabPath, std::string());
  engine::Ref<engine::Object> dialog = AddChild(path);
  if (!dialog) return {};
  WriteMessage(dialog, msg);
  CaptionCancel(dialog);
  // Hidden before imgInfo is looked at, since imgInfo may name this same child, as the help's
  // picture page does.
  Hide(FindChild(dialog, "controllCaptureImg"));
  if (!imgInfo.empty()) Show(FindChild(dialog, imgInfo));

  // With a list, callBack is unused and BtnOK is not bound. Entry 0 goes to "Btn1", entry 1 to
  // "Btn2" and so on, while callBack2 still serves Cancel.
  if (callBacks) {
    for (size_t i = 0; i < callBacks->size(); ++i)
      BindClose(dialog, "Btn" + std::to_string(i + 1), (*callBacks)[i]._callBack, true);
    BindClose(dialog, "BtnCancel", std::move(callBack2), false);
    return dialog;
  }
  BindClose(dialog, "BtnOK", std::move(callBack), false);
  if (isRewardMovieBtn) {
    if (engine::Ref<engine::Object> ok = FindChild(dialog, "BtnOK")) {
      if (auto jp = ok->Find("BtnMovieTxt_jp")) jp->SetActive(!_isEn);
      if (auto en = ok->Find("BtnMovieTxt_en")) en->SetActive(_isEn);
    }
  }
  if (is2Btn || isRewardMovieBtn) BindClose(dialog, "BtnCancel", std::move(callBack2), false);
  return dialog;
}

void ShowDialog2(std::string_view msg, const std::vector<std::string>& btnNames,
                 std::vector<std::function<void()>> callBacks, std::function<void(int)> callBack_Hikisuu) {
  engine::Ref<engine::Object> dialog = AddChild("Prefab/DialogPanelOnly");
  if (!dialog) return;
  WriteMessage(dialog, msg);
  const int n = int(btnNames.size());
  // Runs over the template's slots, not over the names, so that slots beyond the last name are
  // removed: with two names, Btn3 and Btn4 go. A fifth name gets no button.
  for (int i = 0; i < kMaxNamedButtons; ++i) {
    engine::Ref<engine::Object> b = FindChild(dialog, "Btn" + std::to_string(i + 1));
    if (!b) continue;
    if (i >= n) {
      engine::Destroy(b);
      continue;
    }
    SetTxt("Text", btnNames[i], b);
    // callBacks may be shorter than btnNames; a button without an entry just closes the panel,
    // unless callBack_Hikisuu is given.
    std::function<void()> entry = i < int(callBacks.size()) ? callBacks[i] : nullptr;
    Btn(b,
        CloseThen(dialog,
                  [i, callBack_Hikisuu, entry] {
                    if (callBack_Hikisuu)
                      callBack_Hikisuu(i);
                    else if (entry)
                      entry();
                  }),
        false);
    // Three buttons stand at x -130, 0 and 130. A single button, or a list longer than four, keeps
    // the template's places.
    if (n >= 2 && n <= kMaxNamedButtons) b->set_local_position({kNamedButtonX[n][i], kNamedButtonY, 0});
  }
}

void ShowDialogFade(std::string_view msg, std::function<void()> callBack, float showSec, int w, int h) {
  engine::Ref<engine::Object> dialog = AddChild("Prefab/DialogFade");
  if (!dialog) return;
  WriteMessage(dialog, msg);
  // w alone decides, so a caller that gives w gives h with it.
  if (w != -1)
    if (engine::Ref<engine::Object> base = FindChild(dialog, "Base"))
      if (auto rect = base->Get<engine::ui::RectTransform>()) rect->size_delta = {float(w), float(h)};
  // Whichever comes first, the end of the fade or a press, closes it and calls back once.
  auto close = std::make_shared<std::function<void()>>();
  *close = [dialog, callBack = std::move(callBack), done = std::make_shared<bool>(false)] {
    // The timer's path and the press share this flag. It is set before the callback runs, so a
    // second close, even one made from inside the callback, does nothing.
    if (*done) return;
    *done = true;
    engine::Destroy(dialog);
    if (callBack) callBack();
  };
  if (auto fade = dialog->GetInChildren<engine::ui::FadeGroup>(true)) {
    fade->alpha = 0;
    fade->FadeTo(1, kFadeSec);
    // The wait starts together with the fade in, not after it. The default 3 s is 1 s of fading in
    // and 2 s at full strength; 1 s of fading out follows, so the notice closes at 4 s.
    engine::After(dialog, showSec,
                  [fade, close] {
                    if (fade) fade->FadeTo(0, kFadeSec, {.on_complete = [close] { (*close)(); }});
                  },
                  {.clock = engine::Clock::Game});
  } else {
    // Without a fade group the notice stays for the same total time, 3 + 1 = 4 s by default.
    engine::After(dialog, showSec + kFadeSec, [close] { (*close)(); }, {.clock = engine::Clock::Game});
  }
  // Only the panel takes the press: a tap beside a passing notice reaches the button it was meant for.
  if (auto button = dialog->GetInChildren<engine::ui::Button>(true))
    button->AddListener([close] { (*close)(); });
}

std::string UnlockQuestion(std::string_view name, int price, bool isEn) {
  if (isEn) return fmt::format("你想解锁 {} 吗?需 {} 金币?", name, AddComma(price));
  return fmt::format("{}を{}コインでアンロックしますか？", name, AddComma(price));
}

std::string UnlockDoneText(std::string_view name, bool isEn) {
  if (isEn) return fmt::format("<color=#FFFFFF>已解锁</color>\n<color=#FFFF00>{}</color>", name);
  // The white tag is nested in the yellow one, so the name is yellow and the rest white.
  return fmt::format("<color=#FFFF00>{}<color=#FFFFFF>をアンロックしました！</color></color>", name);
}

void ShowDialogUnlock(std::string_view name, int price, std::function<void()> callBack) {
  ShowDialog("<size=22>" + UnlockQuestion(name, price, _isEn) + "</size>", std::move(callBack), true);
}

void ShowDialogUnlockComp(std::string_view name) {
  AddAnimeTxt("<size=22>" + UnlockDoneText(name, _isEn) + "</size>", kNoticeOutline, kNoticeSec, 0, false,
              false, 0, kNoticeAlpha, false);
  if (EditManager::_TxtName)
    if (auto label = EditManager::_TxtName->GetInChildren<engine::ui::Text>(true)) label->set_text("");
}

void ShowLoading() { Show(_LoadPanel); }

}  // namespace Com
