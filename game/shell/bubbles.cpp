#include "game/shell/bubbles.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/shell/balanced_wrap.h"
#include "game/shell/com.h"
#include "game/shell/templates.h"

namespace Com {
namespace {

constexpr size_t kCharsPerStep = 7;
// The bubble's text keeps this far inside its panel, canvas units (both sides together).
constexpr float kBubblePadding = 24;
// A name label is smaller than the notice its template also serves, and sits on its character.
constexpr float kNameSize = 18;
constexpr engine::Vec2 kNameBox{260, 40};
constexpr engine::Color kNameInk{1, 1, 1, 1};
constexpr float kGrowPerStep = 0.25f;
constexpr float kGaugeRise = 80;
// Where ShowFukidasi puts the label: beside and above the model's feet, in metres.
constexpr engine::Vec3 kFukidasiOffset{1, 1.8f, 0};

// A fresh copy of the template (not through the template cache) under parent, kept where it stands.
engine::Ref<engine::Object> FreshCopy(std::string_view path, const engine::Ref<engine::Object>& parent) {
  engine::Ref<engine::Object> m = engine::Instantiate(path);
  if (m && parent) m->SetParent(parent, true);
  return m;
}

// Hung under a model, the canvas follows it on screen.
void FollowModel(const engine::Ref<engine::Object>& m) {
  if (auto canvas = m->Get<engine::ui::Canvas>()) canvas->follow_world = true;
}

}  // namespace

float FukidasiHeightScale(std::string_view msg) {
  size_t chars = engine::ui::CharCount(msg);
  if (chars <= kCharsPerStep) return 1;
  return 1 + kGrowPerStep * float(chars / kCharsPerStep);
}

void UpdateFukidasiSize(std::string_view msg, engine::Ref<engine::Object> panel) {
  if (panel) panel->set_local_scale({1, FukidasiHeightScale(msg), 1});
}

engine::Ref<engine::Object> InitFukidasi(std::string_view msg, engine::Ref<engine::Object> parent,
                                         engine::Color /*outlineColor*/) {
  engine::Ref<engine::Object> m = FreshCopy("Prefab/Fukidasi", parent);
  if (!m) return {};
  FollowModel(m);
  engine::Ref<engine::Object> pos = m->Find("Pos");
  if (!pos) return {};
  SetFukidasiText(pos, msg);
  return pos;
}

void SetFukidasiText(engine::Ref<engine::Object> pos, std::string_view msg) {
  if (!pos) return;
  UpdateFukidasiSize(msg, pos->Find("Panel"));
  engine::Ref<engine::Object> box = pos->Find("Text");
  auto text = box ? box->Get<engine::ui::Text>() : nullptr;
  if (!text) return;
  text->set_text(std::string(msg));
  auto rect = box->Get<engine::ui::RectTransform>();
  engine::Ref<engine::Object> panel = pos->Find("Panel");
  auto panelRect = panel ? panel->Get<engine::ui::RectTransform>() : nullptr;
  if (!rect || !panelRect) return;
  // Measured from the panel, whose width never changes, not from what the last line narrowed it to.
  const float widest = panelRect->size_delta.x - kBubblePadding;
  rect->size_delta.x = BalancedWidth(text->text(), widest, text->font_size);
}

engine::Ref<engine::ui::Text> InitFoverName(std::string_view name, engine::Ref<engine::Object> parent,
                                            engine::Color outlineColor) {
  engine::Ref<engine::Object> m = FreshCopy("Prefab/Text", parent);
  if (!m) return {};
  FollowModel(m);
  m->set_name("TextFoverNameCanvas");
  engine::Ref<engine::Object> box = FindChild(m, "TextName");
  engine::Ref<engine::ui::Text> label = box ? box->GetInChildren<engine::ui::Text>(true) : nullptr;
  if (!label) return {};
  box->set_local_position(engine::Vec3(0));
  if (auto rect = box->Get<engine::ui::RectTransform>()) rect->size_delta = kNameBox;
  label->font_size = kNameSize;
  label->color = kNameInk;
  label->align = engine::ui::HAlign::Center;
  label->valign = engine::ui::VAlign::Middle;
  label->outline_color = outlineColor;
  label->set_text(std::string(name));
  return label;
}

engine::Ref<engine::Object> AddGauge(std::string_view name) { return AddChild("Prefab/Gauge", {}, name); }

std::pair<engine::Ref<engine::ui::Slider>, engine::Ref<engine::ui::Text>> InitGauge(
    std::string_view name, engine::Ref<engine::Object> parent, int x) {
  engine::Ref<engine::Object> m = AddGauge(name);
  if (!m) return {};
  if (parent) m->SetParent(parent, true);
  FollowModel(m);
  engine::Ref<engine::Object> sliderObject = m->Find("Slider");
  if (!sliderObject) return {};
  sliderObject->Translate({float(x), kGaugeRise, 0});
  engine::Ref<engine::ui::Slider> slider = sliderObject->Get<engine::ui::Slider>();
  if (slider) slider->set_value(slider->max_value);
  engine::Ref<engine::Object> text = sliderObject->Find("Text");
  return {slider, text ? text->Get<engine::ui::Text>() : nullptr};
}

void ShowFukidasi(engine::Ref<engine::Object> m) {
  engine::Ref<engine::Object> label = engine::Find("FukidasiText");
  engine::Ref<engine::Camera> cam = _camera ? _camera : engine::Camera::Main();
  if (!m || !label || !cam) return;
  engine::Vec3 screen = cam->WorldToScreen(m->position() + kFukidasiOffset);
  label->set_position({screen.x, screen.y, 0});
}

}  // namespace Com
