#include "game/shell/action_buttons.h"

#include <array>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "game/shell/com.h"
#include "game/shell/scene_objects.h"
#include "game/shell/templates.h"
#include "game/world/game_manager.h"

namespace Com {
namespace {

constexpr std::string_view kCanvas = "ActiveCanvas";
constexpr float kRowY = -100, kRowStep = 120, kButtonScale = 0.8f;
// The image is see-through so the world behind stays visible.
constexpr engine::Color kButtonTint{1, 1, 1, 0.6f};
// A long single-line caption widens the image by this much a character, at this height.
constexpr size_t kLongCaption = 7;
constexpr float kWidthPerChar = 22, kWideHeight = 48;
constexpr engine::Vec2 kTwoLineSize{130, 50};
// What the template's caption box leaves of its image, across and down.
constexpr engine::Vec2 kCaptionRim{10, 4};

// A fresh floating button at (x, -100) with its lock hidden and its image tinted.
engine::Ref<engine::Object> MakeFloating(float x) {
  engine::Ref<engine::Object> m = AddChild("Prefab/Btn", engine::Find(kCanvas));
  if (!m) return {};
  m->set_local_position({x, kRowY, 0});
  m->set_local_scale(engine::Vec3(kButtonScale));
  Hide(m->Find("Lock"));
  if (auto img = m->Get<engine::ui::Image>()) img->color = kButtonTint;
  return m;
}

void ResizeImage(const engine::Ref<engine::Object>& m, engine::Vec2 size) {
  if (auto img = m->Get<engine::ui::Image>()) img->preserve_aspect = false;
  if (auto rect = m->Get<engine::ui::RectTransform>()) rect->size_delta = size;
}

void OnClick(const engine::Ref<engine::Object>& m, std::function<void()> fn) {
  if (auto button = m->Get<engine::ui::Button>()) button->AddListener(std::move(fn));
}

}  // namespace

float RowButtonX(int i, int n) { return float(i - n / 2) * kRowStep; }

engine::Ref<engine::Object> AddBtn(std::string_view name, std::function<void()> callBack, float scale,
                                   bool isFirstDelBtn) {
  if (isFirstDelBtn) DeleteAddBtn();
  engine::Ref<engine::Object> m = MakeFloating(0);
  _addBtn = m;
  if (!m) return {};
  engine::Ref<engine::Object> text = m->Find("Text");
  engine::Ref<engine::ui::Text> label = text ? text->Get<engine::ui::Text>() : nullptr;
  if (auto rect = m->Get<engine::ui::RectTransform>()) {
    size_t chars = engine::ui::CharCount(name);
    if (scale != 1)
      ResizeImage(m, rect->size_delta * scale);
    else if (chars > kLongCaption && name.find('\n') == std::string_view::npos)
      ResizeImage(m, {kWidthPerChar * float(chars), kWideHeight});
    // The caption fills the button inside its rim: a box narrower than the image wraps a two-line
    // caption such as "戦車に乗る\n50コイン" into a column of two letters a line.
    if (auto textRect = text ? text->Get<engine::ui::RectTransform>() : nullptr)
      textRect->size_delta = glm::max(rect->size_delta - kCaptionRim, engine::Vec2(0));
  }
  if (label) label->set_text(std::string(name));
  m->set_name("BtnActive");
  OnClick(m, [callBack = std::move(callBack)] {
    if (callBack) callBack();
    if (_addBtn) engine::Destroy(_addBtn);
    _addBtn = nullptr;
  });
  return m;
}

void AddBtn(const std::vector<std::string>& names, std::function<void(int)> callBack, bool isDelBtn) {
  DeleteAddBtn();
  const int n = int(names.size());
  std::array<engine::Ref<engine::Object>*, 4> tracked = {&_addBtn1, &_addBtn2, &_addBtn3, &_addBtn4};
  for (int i = 0; i < n; ++i) {
    engine::Ref<engine::Object> m = MakeFloating(RowButtonX(i, n));
    if (!m) continue;
    SetTxt("Text", names[i], m);
    if (names[i].find('\n') != std::string::npos) ResizeImage(m, kTwoLineSize);
    OnClick(m, [callBack, isDelBtn, i] {
      if (isDelBtn) DeleteAddBtn();
      if (callBack) callBack(i);
    });
    m->set_name("BtnActive" + std::to_string(i + 1));
    if (i < int(tracked.size())) *tracked[i] = m;
  }
}

void DeleteAddBtn() {
  ++_DeleteAddBtnCount;
  for (engine::Ref<engine::Object>* b : {&_addBtn, &_addBtn1, &_addBtn2, &_addBtn3, &_addBtn4}) {
    if (*b) engine::Destroy(*b);
    *b = nullptr;
  }
}

void OnOffUI(engine::Ref<engine::Object> m, std::string_view showBtnName) {
  DeleteAddBtn();
  if (!m) return;
  m->SetActive(!m->active_self());
  if (!m->active_self()) {
    GameManager::ShowAllUI(true);
    GameManager::ShowGameUIBtn();
    return;
  }
  GameManager::HideAllUI(true);
  if (!showBtnName.empty()) GameManager::HideGameUIBtn(showBtnName);
}

}  // namespace Com
