/*
 * Lets the player recolour the parts of a worn accessory and keeps the colours between sessions.
 * Add opens a panel whose sliders write straight into the material of the selected part, so the
 * accessory itself is the preview. Closing the panel stores the colours through SaveColor, and
 * LoadColor puts them back on an accessory of the same name. The handlers work on one shared
 * Panel, and the save and load sides agree only through the names built by KeyBase.
 */
#include "game/home/slider_manager.h"

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "game/home/edit_manager.h"
#include "game/quests/quest.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/lang.h"
#include "game/shell/scene_objects.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"

namespace SliderManager {
namespace {

// Each part is edited through the first material of its renderer.
template <class Visit>
void ForEachPart(engine::Ref<engine::Object> target, Visit visit) {
  // An empty target has no parts, and renderers without materials are passed over.
  if (!target) return;
  for (auto& renderer : target->GetAllInChildren<engine::render::MeshRenderer>(true))
    if (!renderer->materials.empty()) visit(renderer->materials.front());
}

constexpr std::string_view kPanelTemplate = "Prefab/CanvasColorSetting", kPartButton = "Prefab/BtnCommon";
constexpr float kPartButtonSize = 28, kPartButtonX0 = -34, kPartButtonDx = 50, kPartButtonY = 183;

struct Channel {
  std::string_view slider;
  engine::Color tint;
};
// The order is red, green, blue, matching the indexes used by ShowSelected and ApplySliders.
constexpr Channel kChannels[3] = {
    {"SliderRed", {1, 0, 0, 1}}, {"SliderGreen", {0, 1, 0, 1}}, {"SliderBlue", {0, 0, 1, 1}}};

// One open panel: the parts of its accessory and the sliders that edit the selected one.
struct Panel {
  engine::Ref<engine::Object> object, target;
  std::string targetName;
  std::vector<engine::Ref<engine::render::MeshRenderer>> parts;
  engine::Ref<engine::ui::Slider> sliders[3];
  size_t selected = 0;
  // Keeps the sliders' own change handlers from writing while the panel moves them.
  bool isChangeOff = false;

  // Gives null for an index past the end, a part that no longer exists or one without materials.
  // The pointer leads into the renderer's own list, so fetch it again for each use.
  engine::render::Material* Material(size_t k) const {
    return k < parts.size() && parts[k] && !parts[k]->materials.empty() ? &parts[k]->materials.front()
                                                                        : nullptr;
  }
  void ShowSelected() {
    const auto* m = Material(selected);
    if (!m) return;
    // Without this guard, a part at (0.2, 0.5, 0.8) with all sliders at 0 would be overwritten
    // with (0.2, 0, 0) as soon as the red slider moved.
    isChangeOff = true;
    const float rgb[3] = {m->color.r, m->color.g, m->color.b};
    for (int c = 0; c < 3; c++)
      if (sliders[c]) sliders[c]->set_value(rgb[c]);
    isChangeOff = false;
  }
  void ApplySliders() {
    auto* m = Material(selected);
    if (isChangeOff || !m) return;
    // The three values are written together with full opacity; a slider missing from the panel
    // counts as 0.
    m->color = {Value(0), Value(1), Value(2), 1};
  }
  float Value(int c) const { return sliders[c] ? sliders[c]->value() : 0; }
};

void AddPartButtons(const std::shared_ptr<Panel>& panel) {
  // With a single part there is nothing to choose between, and index 0 is already selected.
  if (panel->parts.size() < 2) return;
  for (size_t k = 0; k < panel->parts.size(); k++) {
    auto b = Com::AddChild(kPartButton, panel->object);
    if (!b) continue;
    Com::SetTxt("Text", std::to_string(k + 1), b);
    if (auto rect = b->Get<engine::ui::RectTransform>())
      rect->size_delta = {kPartButtonSize, kPartButtonSize};
    // The buttons run in a row from x = -34 in steps of 50, so the first three sit at -34, 16 and
    // 66.
    b->set_local_position({kPartButtonX0 + kPartButtonDx * float(k), kPartButtonY, 0});
    Com::Btn(b, [panel, k] {
      panel->selected = k;
      panel->ShowSelected();
    });
  }
}

// Recolours every part, not just the selected one, then moves the sliders to the selected part's
// new colour.
void Randomise(Panel& panel) {
  for (size_t k = 0; k < panel.parts.size(); k++)
    if (auto* m = panel.Material(k)) {
      const float r = engine::random::Value(), g = engine::random::Value(), b = engine::random::Value();
      m->color = {r, g, b, 1};
    }
  panel.ShowSelected();
}

void Close(const std::shared_ptr<Panel>& panel) {
  if (Com::_this) Com::_this->_isColorSetting = false;
  Com::Show(EditManager::_Header);
  Com::Show(EditManager::_Edit);
  // The parts still under the accessory are what is stored: the panel's own list may name parts the
  // accessory has lost since.
  SaveColor(panel->target, panel->targetName);
  Quest::SaveQuestData("ColorCustomize", 0);
  // Comes last because the running handler and the Panel it owns go away with this object.
  if (panel->object) engine::Destroy(panel->object);
}

}  // namespace

// An accessory "Wing" with material "Feather" gives "Wing_Feather", to which _r, _g and _b are
// added. Parts of one accessory whose materials share a name therefore share one stored colour.
std::string KeyBase(std::string_view targetName, std::string_view materialName) {
  return std::string(targetName) + "_" + std::string(materialName);
}

void Add(engine::Ref<engine::Object> target0) {
  if (!target0) return;
  if (Com::_this) Com::_this->_isColorSetting = true;
  auto panel = std::make_shared<Panel>();
  panel->object = Com::AddChild(kPanelTemplate);
  if (!panel->object) return;
  // The template is drawn in Japanese; its one word follows the language.
  Com::SetTxt("ColorSettingBase/BtnRandom", Lang::Say("ランダム", "随机"), panel->object);
  panel->target = target0;
  // Uses the same test as ForEachPart, so the parts offered for editing are of the kind that gets
  // saved.
  for (auto& r : target0->GetAllInChildren<engine::render::MeshRenderer>(true))
    if (!r->materials.empty()) panel->parts.push_back(r);
  for (int c = 0; c < 3; c++) {
    auto o = Com::FindChild(panel->object, kChannels[c].slider);
    panel->sliders[c] = o ? o->Get<engine::ui::Slider>() : engine::Ref<engine::ui::Slider>{};
  }
  AddPartButtons(panel);
  // The sliders take the part's colour before their handlers are attached, so opening the panel
  // changes nothing on the accessory.
  panel->ShowSelected();
  for (int c = 0; c < 3; c++)
    if (auto& s = panel->sliders[c]) {
      s->fill = s->handle_color = kChannels[c].tint;
      // A plain pointer is enough here: the slider sits in the same panel object as the close
      // button whose handler owns the Panel.
      s->OnChange([p = panel.get()](float) { p->ApplySliders(); });
    }
  // Kept as a copy so that saving uses the name the accessory had when the panel opened.
  panel->targetName = target0->name();
  Com::SetTxt("BtnRandomTxt", Com::_isEn ? "随机" : "ランダム", panel->object);
  Com::Btn(Com::FindChild(panel->object, "BtnRandom"), [p = panel.get()] { Randomise(*p); });
  // The close button's handler owns the panel's state; it dies with the panel object.
  Com::Btn(Com::FindChild(panel->object, "BtnClose"), [panel] { Close(panel); });
}

void LoadColor(engine::Ref<engine::Object> target0) {
  if (!target0) return;
  const std::string name = target0->name();
  auto& store = Com::Storage();
  ForEachPart(target0, [&](engine::render::Material& m) {
    const std::string base = KeyBase(name, m.name);
    // Testing the red entry is enough, since SaveColor writes all three together. A part with
    // nothing stored keeps its material's own colour.
    if (!store.Has(base + "_r")) return;
    m.color = {store.GetFloat(base + "_r"), store.GetFloat(base + "_g"), store.GetFloat(base + "_b"), 1};
  });
}

// The name is passed in rather than read from the target, and must be the one LoadColor will later
// see on the accessory.
void SaveColor(engine::Ref<engine::Object> target, std::string_view targetName) {
  auto& store = Com::Storage();
  ForEachPart(target, [&](engine::render::Material& m) {
    const std::string base = KeyBase(targetName, m.name);
    store.SetFloat(base + "_r", m.color.r);
    store.SetFloat(base + "_g", m.color.g);
    store.SetFloat(base + "_b", m.color.b);
  });
  // One save after the loop commits the colours of all parts together.
  Com::SaveStore();
}

}  // namespace SliderManager
